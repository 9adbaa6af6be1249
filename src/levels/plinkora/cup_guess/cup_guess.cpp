/*
 * Sizes a boundary for the camera from the largest layout, then lays out the first round's cups in
 * centred rows. OnStart scales the quad before the camera adjusts to it, and only then starts
 * PlayRound, which takes cups from the pool, locks them and places them by CupPosition. Presses
 * are handled by the cups themselves, so a locked cup neither flashes nor raises its event.
 */
#include "levels/plinkora/cup_guess/cup_guess.h"

#include <algorithm>

#include "engine/scene/describe.h"
#include "utilities/object_pool.h"

namespace kk::Plinkora::Levels::GuessCup {

KK_CLASS(CupToGuess, Component, onSelect, colorSelect, spriteRenderer, durationTweenColor,
         easeTweenColor, colorInteractable, colorNotInteractable)
    .Property("IsInteractable", &CupToGuess::IsInteractable, &CupToGuess::SetInteractable);
KK_RECORD(LevelGuessCup::IntRange, min, max);
KK_RECORD(LevelGuessCup::RoundPlayConfig, numCupEachRow, shuffleSpeedMultiplier);
KK_CLASS(LevelGuessCup, LevelBase, cupSize, spacing, margin, extrudedBoundarySizeScale,
         boundaryQuad, cameraMatchWorldBound, positionOffset, roundPlayConfigs, lastRoundConfig,
         prefabCup, __previewRoundIndexEditor, audioSource, guessObjects, delayBetweenCupAppear,
         cupInitPositionX, durationAppearCup, easeAppearCup, sfxAppearCup, pitchRangeAppearCup,
         hapticAppearCup, durationLiftUpCup, easeLiftUpCup, durationPutDownCup, easePutDownCup,
         delayFirstShuffle, numShuffleEachRound, delayBetweenShuffle, durationShuffle,
         easeMoveStraightOnShuffle, easeMovePependicularOnShuffle, waitAfterLastShuffle, sfxShuffle,
         pitchRangeShuffle, hapticShuffle, sfxSelect, hapticSelect);

void CupToGuess::SetInteractable(bool interactable) {
  spriteRenderer->color = interactable ? colorInteractable : colorNotInteractable;
  _isInteractable = interactable;
}

void CupToGuess::OnPointerDown() {
  if (!_isInteractable) return;
  // A fade still running from an earlier press would go on writing the colour over the new tint.
  _tweenColor.Kill();
  spriteRenderer->color = colorSelect;
  _tweenColor =
      tween::Color(spriteRenderer, colors::kWhite, durationTweenColor).Ease(easeTweenColor);
  onSelect(this);
}

// Rows and columns are maximised separately, so the result can exceed every single round. Rounds
// of {4} and {2, 2, 2} with an empty last round give 4 columns by 3 rows; with the default sizes
// that is 4 + 3 + 2 = 9 wide and 3 + 2 + 2 = 7 high, scaled to 9 by 10.5.
Vec2 LevelGuessCup::BoundarySize() const {
  int maxRows = 0;
  int maxCols = 0;
  const auto measure = [&](const RoundPlayConfig& config) {
    maxRows = std::max(maxRows, static_cast<int>(config.numCupEachRow.size()));
    for (const int count : config.numCupEachRow) maxCols = std::max(maxCols, count);
  };
  for (const RoundPlayConfig& config : roundPlayConfigs) measure(config);
  measure(lastRoundConfig);

  const Vec2 cells(static_cast<float>(maxCols), static_cast<float>(maxRows));
  const Vec2 gaps(static_cast<float>(maxCols - 1), static_cast<float>(maxRows - 1));
  return (cupSize * cells + spacing * gaps + 2.f * margin) * extrudedBoundarySizeScale;
}

// Each row is centred by its own count. Three cups of width 1 with spacing 1 make a row 5 wide, so
// around an offset of 0 their centres lie at -2, 0 and 2.
Vec3 LevelGuessCup::CupPosition(int row, int column, int count, int rows) const {
  const float totalHeight = cupSize.y * rows + spacing.y * (rows - 1);
  const float rowWidth = cupSize.x * count + spacing.x * (count - 1);
  const float x =
      positionOffset.x + cupSize.x / 2 + (cupSize.x + spacing.x) * column - rowWidth / 2;
  const float y =
      positionOffset.y + cupSize.y / 2 + (cupSize.y + spacing.y) * row - totalHeight / 2;
  // The height serves as depth too, so each row has a z of its own.
  return {x, y, y};
}

void LevelGuessCup::OnStart() {
  LevelBase::OnStart();
  const Vec2 size = BoundarySize();
  boundaryQuad->SetPosition(Vec3());
  boundaryQuad->SetLocalScale(Vec3(size.x, size.y, 1));
  cameraMatchWorldBound->AdjustCamera();

  _currentRoundIndex = 0;
  if (roundPlayConfigs.empty()) return;  // nothing to lay out
  Start(PlayRound(roundPlayConfigs[0]));
}

Routine LevelGuessCup::PlayRound(RoundPlayConfig config) {
  const int rows = static_cast<int>(config.numCupEachRow.size());
  cupEachRows.assign(rows, {});
  const auto pool = ObjectPoolDictArray::Instance();
  for (int i = 0; i < rows; ++i) {
    const int count = config.numCupEachRow[i];
    for (int j = 0; j < count; ++j) {
      const Ref<CupToGuess> cup = pool->GetGameObject(prefabCup);
      cup->SetInteractable(false);
      cupEachRows[i].push_back(cup);
      cup->object()->SetPosition(CupPosition(i, j, count, rows));
    }
  }
  co_await NextFrame();
}

}  // namespace kk::Plinkora::Levels::GuessCup

/*
 * Letting go of a brick hands its position, angle and size to the level, which answers with a cell
 * or with nothing. Given a cell, the brick turns kinematic, marks itself as laid and slides in;
 * the end of that slide has the level check for the win. A won level freezes its bricks, raises
 * the characters and sets off the end of the game. The level's start has to come before any drag,
 * since it gives the bricks their level and their drag handlers.
 */
#include "levels/plinkora/brick_wall/brick_wall.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "toolkit/renderers.h"

namespace kk::Plinkora::Levels::PlaceBrick {

KK_CLASS(Brick, Component, dragable, boxCollider, spriteBrick, spriteBorder, colorDynamic,
         colorKinematic, colorStatic, durationTweenAnim, easeTweenAnim);
KK_CLASS(LevelPlaceBrick, LevelBase, spacing, brickContainer, sfxBrickSatify,
         sfxBrickSatifyVolumeScale, randomPitchBrickSatify, hapticBrickSatify, numBrickCol,
         numBrickRow, satifyDeltaAngleAllow, satifyRadius, audioSource, charactersEndGame,
         delayCharacterAppear, sfxCharacterAppears, randomPitchCharacterAppears,
         distanceAppearCharacter, durationAppearCharacter, easeAppearCharacter, delayEndGame);

namespace {

// Halves go to the even neighbour, as the default rounding mode does.
int RoundHalfToEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

Vec2 Brick::Size() const {
  // The edge radius is added after scaling, once for each side: a 1 by 0.5 collider at scale 2
  // with radius 0.05 measures 2.1 by 1.1.
  const Vec2 scale(object()->Scale());
  return boxCollider->Size() * scale + 2 * boxCollider->edgeRadius;
}

void Brick::Setup(Ref<LevelPlaceBrick> level) {
  _levelControl = level;
  dragable->OnStartDrag.Add(this, &Brick::OnDragStart);
  dragable->OnEndDrag.Add(this, &Brick::OnDragEnd);
  _isInSatifyPosition = false;
  SetDynamic();
  spriteBrick->color = colorDynamic;
  QxExtensionMethods::SetAlpha(spriteBorder, 0);
}

void Brick::SetDynamic() { dragable->Rb()->SetKinematic(false); }

void Brick::OnDragStart() {
  // Cleared at once, so that a win check set off by another brick does not count the one in hand.
  _isInSatifyPosition = false;
  SetDynamic();
  // A snap still under way would go on pulling the brick towards its cell during the drag.
  _tweenAnim.Kill();
  _tweenAnim =
      tween::Sequence(this)
          .Append(tween::Color(spriteBrick, colorDynamic, durationTweenAnim).Ease(easeTweenAnim))
          .Join(tween::Fade(spriteBorder, 0, durationTweenAnim).Ease(easeTweenAnim));
}

void Brick::OnDragEnd() {
  const Ref<Rigidbody2D> body = dragable->Rb();
  const auto cell = _levelControl->CheckBrickSatify(body->Position(), object()->Angle(), Size());
  if (!cell) {
    _isInSatifyPosition = false;
    SetDynamic();
    return;
  }

  // The brick counts as laid before its slide has run, so a check set off by another brick may
  // already include it.
  _isInSatifyPosition = true;
  body->SetKinematic(true);
  body->Stop();
  _tweenAnim.Kill();
  const auto eased = [this](Tween tween) { return tween.Ease(easeTweenAnim); };
  _tweenAnim = tween::Sequence(this)
                   .Append(eased(tween::Color(spriteBrick, colorKinematic, durationTweenAnim)))
                   .Join(eased(tween::Fade(spriteBorder, 1, durationTweenAnim)))
                   .Join(eased(tween::Move(object(), Vec3(cell->position, 0), durationTweenAnim)))
                   .Join(eased(tween::Rotate(object(), {0, 0, cell->angle}, durationTweenAnim)))
                   .OnComplete([this] { _levelControl->CheckEndGame(); });
}

void Brick::SetStatic() {
  dragable->isPreventDrag.AddModifier(this);
  dragable->Rb()->SetKinematic(true);
  // A brick may still be sliding when the win comes. Completing the tween, rather than killing it,
  // puts the brick in its cell before the last colour change takes over.
  _tweenAnim.Complete();
  _tweenAnim = tween::Color(spriteBrick, colorStatic, durationTweenAnim).Ease(easeTweenAnim);
}

void LevelPlaceBrick::OnStart() {
  LevelBase::OnStart();
  _bricks = FindAll<Brick>();
  for (const Ref<Brick> brick : _bricks) brick->Setup(this);
  for (const Ref<Object> character : charactersEndGame) character->SetActive(false);
  _isEndGame = false;
}

Vec2 LevelPlaceBrick::CellCentre(int row, int column, Vec2 brickSize) const {
  // For a 1 by 0.5 brick and gaps of 0.1 the pitch is 1.1 by 0.6, so row 1, column 2 lies 0.55 +
  // 2.2 = 2.75 right of the container and 0.6 above it.
  const Vec2 pitch = Pitch(brickSize);
  const float offset = row % 2 == 1 ? pitch.x / 2 : 0;  // running bond
  return brickContainer->Position2D() + Vec2(offset + pitch.x * column, pitch.y * row);
}

std::optional<BrickCell> LevelPlaceBrick::CheckBrickSatify(Vec2 position, float angle,
                                                           Vec2 brickSize) {
  const Vec2 pitch = Pitch(brickSize);
  const Vec2 container = brickContainer->Position2D();
  // The row is found first because the column depends on that row's shift. With a pitch of 1.1 by
  // 0.6, a brick 2.8 right and 0.62 up gives row 1, then (2.8 - 0.55) / 1.1, which rounds to
  // column 2.
  const int row = RoundHalfToEven((position.y - container.y) / pitch.y);
  // A negative odd row leaves -1 here and gets no shift, which makes no difference, as it is
  // turned down below.
  const float offset = row % 2 == 1 ? pitch.x / 2 : 0;
  const int column = RoundHalfToEven((position.x - container.x - offset) / pitch.x);
  if (row < 0 || column < 0 || row >= numBrickRow || column >= numBrickCol) return {};

  const Vec2 centre = CellCentre(row, column, brickSize);
  if (!(Distance(position, centre) < satifyRadius)) return {};

  float flat = 0;
  // A brick lying the other way up settles at 180 instead of being spun half round. With a limit
  // of 1 degree, 179.4 snaps to 180 and 1.5 is refused.
  if (std::abs(DeltaAngle(angle, 0)) < satifyDeltaAngleAllow) {
    flat = 0;
  } else if (std::abs(DeltaAngle(angle, 180)) < satifyDeltaAngleAllow) {
    flat = 180;
  } else {
    return {};
  }

  if (audioSource)
    PlayPitched(audioSource, sfxBrickSatify, randomPitchBrickSatify, sfxBrickSatifyVolumeScale);
  haptics::Play(hapticBrickSatify);
  return BrickCell{centre, flat};
}

void LevelPlaceBrick::CheckEndGame() {
  if (_isEndGame) return;
  // The win asks that each brick be laid; the number of cells plays no part.
  for (const Ref<Brick> brick : _bricks) {
    if (!brick->IsInSatifyPosition()) return;
  }
  // Set before the bricks are frozen, because completing a slide there can lead back into this
  // method.
  _isEndGame = true;
  for (const Ref<Brick> brick : _bricks) brick->SetStatic();
  for (size_t i = 0; i < charactersEndGame.size(); ++i) ShowCharacter(i);
  EndGameAfter(this, delayEndGame);
}

void LevelPlaceBrick::ShowCharacter(size_t index) {
  const Ref<Object> character = charactersEndGame[index];
  // The place set in the scene is the target, so it is read before the character is lowered.
  // Lowering comes before showing, or the character could be seen at its goal first.
  const Vec3 target = character->Position();
  character->SetPosition(target - Vec3(0, distanceAppearCharacter, 0));
  character->SetActive(true);
  // A character without a delay of its own starts at once: with three characters and delays of 0
  // and 0.5, the third waits 0.
  const float delay = index < delayCharacterAppear.size() ? delayCharacterAppear[index] : 0;
  tween::Move(character, target, durationAppearCharacter)
      .Ease(easeAppearCharacter)
      .Delay(delay)
      .OnComplete([this] {
        if (sfxCharacterAppears.empty() || !audioSource) return;
        const int pick = Random().Range(0, static_cast<int>(sfxCharacterAppears.size()));
        PlayPitched(audioSource, sfxCharacterAppears[pick], randomPitchCharacterAppears);
      });
}

}  // namespace kk::Plinkora::Levels::PlaceBrick

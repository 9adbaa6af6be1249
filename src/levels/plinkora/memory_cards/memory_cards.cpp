/*
 * Deals pairs of faces onto a grid, takes presses two cards at a time and sends a paw to swap
 * neighbours every few turns. A press goes from FlipCard through onCardClicked to the level, which
 * turns the card; the end of the second flip runs CheckPair, which settles the pair and counts a
 * turn unless the table is empty. _cards holds what is still to be won and _cardsMatrix which card
 * is in which cell, so a collected card leaves the first but keeps its cell in the second.
 */
#include "levels/plinkora/memory_cards/memory_cards.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "engine/scene/time.h"
#include "utilities/component_extension.h"
#include "utilities/random_utility.h"

namespace kk::Plinkora::Levels::FlipMemory {

KK_RECORD(IntPair, x, y);
KK_RECORD(CardFace, sprite, bgrColor, scaleInCard);
KK_RECORD(FlipCard::CardBehaviourConfig, audioSource, cardEulerAngleHide, cardEulerAngleShow,
          durationFlipShow, durationFlipHide, easeFlip, sfxFlipShow, pitchRangeFlipShow,
          hapticFlipShow, sfxFlipHide, pitchRangeFlipHide, hapticFlipHide, delayDisappear,
          durationDisappear, easeDisappear, sfxCollect, pitchRangeCollect, hapticCollect);
KK_CLASS(FlipCard, Component, bgrRenderer, spriteRenderer, collider2D, vfxCollect, flipPart,
         onCardClicked);
KK_CLASS(CardSides, Component, front, back);
KK_CLASS(LevelFlipMemory, LevelBase, cardTypeConfigs, numCardTypeUse, prefabCard,
         cardBehaviourConfig, mapSize, spacing, margin, extrudedBoundarySizeScale, boundaryQuad,
         cameraMatchWorldBound, randomTurnMakeCatShuffleCards, positionXCatHandOutsideScreen,
         catHandLeft, catHandRight, durationCatHandAppear, easeCatHandAppear, delayMoveCard,
         durationMoveCard, easeMoveCard, delayCatHandDisappear, durationCatHandDisappear,
         easeCatHandDisappear, sfxCatAppear, sfxCatShuffleCards, hapticCatShuffleCards, audioSource,
         delayFailMatch, sfxMatchSuccess, sfxMatchSuccessVolumeScale, sfxMatchSuccessPitchRange,
         hapticMatchSuccess, sfxMatchFail, sfxMatchFailPitchRange, hapticMatchFail, delayEndLevel);

// --- FlipCard ---

Ref<Object> FlipCard::Turned() const { return flipPart ? flipPart : Ref<Object>(object()); }

// Must run before any flip: Turn and Disappear read the behaviour stored here, and pairs are
// compared by the face stored here.
void FlipCard::SetUp(const CardTypeConfig& face, const CardBehaviourConfig& behaviour) {
  _imageConfig = face;
  _cardBehaviourConfig = behaviour;
  spriteRenderer->sprite = face.sprite;
  bgrRenderer->color = face.bgrColor;
  spriteRenderer->object()->SetLocalScale(face.scaleInCard);
  Turned()->SetLocalRotation(FromEuler(behaviour.cardEulerAngleHide));
  collider2D->SetEnabled(true);
}

void FlipCard::Turn(Vec3 angle, float seconds, AudioClip clip, Vec2 pitchRange, HapticType haptic,
                    std::function<void()> onComplete) {
  // Drops a flip still under way, so that two tweens do not pull the same rotation to different
  // angles.
  _tweenFlip.Kill();
  PlayPitched(_cardBehaviourConfig.audioSource, clip, pitchRange);
  haptics::Play(haptic);
  _tweenFlip = tween::LocalRotate(Turned(), angle, seconds).Ease(_cardBehaviourConfig.easeFlip);
  if (onComplete) _tweenFlip.OnComplete(std::move(onComplete));
}

void FlipCard::FlipShow(std::function<void()> onComplete) {
  const CardBehaviourConfig& c = _cardBehaviourConfig;
  Turn(c.cardEulerAngleShow, c.durationFlipShow, c.sfxFlipShow, c.pitchRangeFlipShow,
       c.hapticFlipShow, std::move(onComplete));
}

void FlipCard::FlipHide() {
  const CardBehaviourConfig& c = _cardBehaviourConfig;
  Turn(c.cardEulerAngleHide, c.durationFlipHide, c.sfxFlipHide, c.pitchRangeFlipHide,
       c.hapticFlipHide, {});
}

void FlipCard::Disappear() {
  const CardBehaviourConfig& config = _cardBehaviourConfig;
  // Off at once, since the card stays in sight through the delay and must not take another press.
  // With the default half second each for delay and shrink it is gone after 1 second, just as the
  // default delayEndLevel runs out after the last match.
  collider2D->SetEnabled(false);
  if (vfxCollect) vfxCollect->Play();
  const Ref<FlipCard> self = this;
  ComponentExtension::WaitToDo(
      this,
      [self] {
        const CardBehaviourConfig& config = self->_cardBehaviourConfig;
        PlayPitched(config.audioSource, config.sfxCollect, config.pitchRangeCollect);
        haptics::Play(config.hapticCollect);
        tween::Scale(self->object(), 0.f, config.durationDisappear).Ease(config.easeDisappear);
      },
      config.delayDisappear);
}

void FlipCard::OnPointerDown() { onCardClicked(this); }

// --- CardSides ---

// The camera looks along +z, and a sprite's face looks back along -z.
bool CardSides::FrontShows() const { return object()->Forward().z >= 0; }

void CardSides::OnLateUpdate() {
  const bool front_ = FrontShows();
  if (front && front->IsActive() != front_) front->SetActive(front_);
  if (back && back->IsActive() == front_) back->SetActive(!front_);
}

// --- LevelFlipMemory ---

Vec2 LevelFlipMemory::GridSize() const {
  // Gaps lie only between cells: 4 columns of size 1 with spacing 0.1 make 4 + 3 * 0.1 = 4.3.
  const Vec2 cells(static_cast<float>(mapSize.x), static_cast<float>(mapSize.y));
  return cells * cardSize + (cells - 1.f) * spacing;
}

Vec3 LevelFlipMemory::CellPosition(int x, int y) const {
  const Vec2 grid = GridSize();
  // Centres the grid on the origin; the half card turns a cell's corner into its centre. In a grid
  // 4.3 wide, column 0 sits at -2.15 + 0.5 = -1.65 and column 3 at 3.3 - 1.65 = 1.65.
  return {(cardSize + spacing.x) * x - grid.x / 2 + cardSize / 2,
          (cardSize + spacing.y) * y - grid.y / 2 + cardSize / 2, 0};
}

std::vector<IntPair> LevelFlipMemory::Neighbours(IntPair cell) const {
  const int columns = static_cast<int>(_cardsMatrix.size());
  const int rows = columns > 0 ? static_cast<int>(_cardsMatrix[0].size()) : 0;
  std::vector<IntPair> cells;
  for (const IntPair step : {IntPair{-1, 0}, IntPair{1, 0}, IntPair{0, -1}, IntPair{0, 1}}) {
    const IntPair next{cell.x + step.x, cell.y + step.y};
    if (next.x >= 0 && next.x < columns && next.y >= 0 && next.y < rows) cells.push_back(next);
  }
  return cells;
}

std::vector<int> LevelFlipMemory::FaceOfEachCard(int count, int faces) {
  std::vector<int> places;
  int p = 0;
  for (int k = 0; k < count; ++k) {
    places.push_back(p);
    // Moves on after each second card, so 5 cards with 2 faces give 0, 0, 1, 1, 0. The remainder
    // needs `faces` above 0, which OnStart checks before the call.
    if (k % 2 == 1) p = (p + 1) % faces;
  }
  return places;
}

int LevelFlipMemory::DrawTurnsToCat() const {
  const auto [low, high] = randomTurnMakeCatShuffleCards;
  // The ends may come in either order. The 1 is added because Range leaves out its upper end: 2
  // and 4 become Range(2, 5), which draws 2, 3 or 4.
  return Random().Range(std::min(low, high), std::max(low, high) + 1);
}

void LevelFlipMemory::OnStart() {
  LevelBase::OnStart();
  const Vec2 grid = GridSize();
  const Vec2 bounds = (grid + 2.f * margin) * extrudedBoundarySizeScale;
  boundaryQuad->SetPosition(Vec3());
  boundaryQuad->SetLocalScale(Vec3(bounds, 1));
  cameraMatchWorldBound->AdjustCamera();

  const int columns = std::max(mapSize.x, 0), rows = std::max(mapSize.y, 0);
  const int count = columns * rows;
  // Caps numCardTypeUse at the number of configs. With no faces, or a mapSize side of 0 or less,
  // nothing is dealt.
  const int faces = std::min(static_cast<int>(cardTypeConfigs.size()), numCardTypeUse);
  if (count == 0 || faces <= 0) {
    log::Error("LevelFlipMemory: no cells or no faces to deal");
    return;
  }
  // This shuffle scatters the pairs, which lie side by side in _cards; faceOrder, drawn over all
  // configs, lets the faces in use differ from game to game.
  const std::vector<int> cells = RandomUtility::GetShuffledIndexArray(count);
  const std::vector<int> faceOrder =
      RandomUtility::GetShuffledIndexArray(static_cast<int>(cardTypeConfigs.size()));

  for (const int p : FaceOfEachCard(count, faces)) {
    const Ref<FlipCard> card = Instantiate(prefabCard);
    _cards.push_back(card);
    card->SetUp(cardTypeConfigs[faceOrder[p]], cardBehaviourConfig);
    card->onCardClicked.Add(this, &LevelFlipMemory::OnCardClicked);
  }

  _cardsMatrix.assign(columns, std::vector<Ref<FlipCard>>(rows));
  for (int x = 0; x < columns; ++x) {
    for (int y = 0; y < rows; ++y) {
      // Each index is in `cells` once, so no card is dealt twice: with 4 columns, cell (1, 2)
      // takes the card at cells[9].
      const Ref<FlipCard> card = _cards[cells[y * columns + x]];
      _cardsMatrix[x][y] = card;
      card->object()->SetPosition(CellPosition(x, y));
    }
  }
  _remainedTurnMakeCatShuffleCards = DrawTurnsToCat();
}

void LevelFlipMemory::OnCardClicked(Ref<FlipCard> card) {
  if (Time::Scale() == 0) return;
  if (!_firstCard) {
    _firstCard = card;
    card->FlipShow();
    return;
  }
  // _secondCard stays set until the pair is settled, so a third card, or the first one pressed
  // again, is ignored meanwhile.
  if (_secondCard || card == _firstCard) return;
  _secondCard = card;
  // Only the second flip reports back. The first began earlier with the same duration, so both
  // faces are up when CheckPair runs.
  card->FlipShow([this] { CheckPair(); });
}

void LevelFlipMemory::CheckPair() {
  const Ref<FlipCard> first = _firstCard, second = _secondCard;
  if (!first || !second) return;

  // Compares faces, not cards, so any two of four cards that share a face make a pair. On a
  // mismatch the slots are emptied only after delayFailMatch, which keeps further presses out
  // until both cards turn back.
  if (!(first->ImageConfig() == second->ImageConfig())) {
    ComponentExtension::WaitToDo(
        this,
        [this, first, second] {
          PlayPitched(audioSource, sfxMatchFail, sfxMatchFailPitchRange);
          haptics::Play(hapticMatchFail);
          first->FlipHide();
          second->FlipHide();
          _firstCard = {};
          _secondCard = {};
          CountTurn();
        },
        delayFailMatch);
    return;
  }

  PlayPitched(audioSource, sfxMatchSuccess, sfxMatchSuccessPitchRange, sfxMatchSuccessVolumeScale);
  haptics::Play(hapticMatchSuccess);
  for (const Ref<FlipCard> card : {first, second}) {
    std::erase(_cards, card);
    card->Disappear();
  }
  if (_cards.size() == 1) {  // the odd one out of a grid with an odd number of cells
    _cards.front()->Disappear();
    _cards.clear();
  }
  // Freed without waiting for the shrink, so the next card can be turned while this pair is still
  // going.
  _firstCard = {};
  _secondCard = {};
  if (_cards.empty()) {
    _isEndGame = true;
    EndGameAfter(this, delayEndLevel);
  } else {
    CountTurn();
  }
}

void LevelFlipMemory::CountTurn() {
  // Turns made during a visit are not counted, so a second routine cannot start while the first is
  // still moving cards. With 3 drawn, the third counted turn starts the visit.
  if (IsCatVisiting()) return;
  if (--_remainedTurnMakeCatShuffleCards > 0) return;
  _remainedTurnMakeCatShuffleCards = DrawTurnsToCat();
  _catShuffleCardsRoutine = Start(CatShuffleCards());
}

Routine LevelFlipMemory::CatShuffleCards() {
  if (_cards.empty()) co_return;
  // Drawn from the cards still in play, while the neighbour may be a collected one: the card then
  // slides into a cell that looks empty.
  const Ref<FlipCard> card = _cards[Random().Range(0, static_cast<int>(_cards.size()))];
  int cx = -1, cy = -1;
  for (int x = 0; x < static_cast<int>(_cardsMatrix.size()); ++x) {
    for (int y = 0; y < static_cast<int>(_cardsMatrix[x].size()); ++y) {
      if (_cardsMatrix[x][y] == card) cx = x, cy = y;
    }
  }
  if (cx < 0) co_return;
  const std::vector<IntPair> neighbours = Neighbours({cx, cy});
  if (neighbours.empty()) co_return;  // a grid of one cell
  const IntPair cell = neighbours[Random().Range(0, static_cast<int>(neighbours.size()))];
  const Ref<FlipCard> other = _cardsMatrix[cell.x][cell.y];
  // The matrix changes before the paw moves, so it already holds the outcome during both waits
  // below.
  std::swap(_cardsMatrix[cx][cy], _cardsMatrix[cell.x][cell.y]);

  const Vec3 from = card->object()->Position(), to = other->object()->Position();
  const bool right = (from.x + to.x) / 2 > 0;
  const Ref<Object> paw = right ? catHandRight : catHandLeft;
  const float outside = right ? positionXCatHandOutsideScreen : -positionXCatHandOutsideScreen;
  paw->SetPosition(Vec3(outside, from.y, 0));
  audioSource->PlayOneShot(sfxCatAppear);
  tween::Move(paw, Vec3(from.x, from.y, 0), durationCatHandAppear).Ease(easeCatHandAppear);
  co_await Seconds(durationCatHandAppear + delayMoveCard);

  audioSource->PlayOneShot(sfxCatShuffleCards);
  haptics::Play(hapticCatShuffleCards);
  tween::Move(paw, Vec3(to.x, to.y, 0), durationMoveCard).Ease(easeMoveCard);
  tween::Move(card->object(), to, durationMoveCard).Ease(easeMoveCard);
  tween::Move(other->object(), from, durationMoveCard).Ease(easeMoveCard);
  co_await Seconds(durationMoveCard + delayCatHandDisappear);

  // `other` now lies at `from`, so the paw leaves at the height it came in. This move is not
  // awaited: the routine ends as it starts, and turns count again.
  tween::Move(paw, Vec3(outside, other->object()->Position().y, 0), durationCatHandDisappear)
      .Ease(easeCatHandDisappear);
}

// Works from mapSize, so it needs no dealt cards.
void LevelFlipMemory::OnDrawGuides() {
  const Vec2 grid = GridSize();
  guides::SetColor(colors::kWhite);
  guides::WireBox(Vec3(), Vec3(grid + 2.f * margin, 0));
  for (int x = 0; x < mapSize.x; ++x) {
    for (int y = 0; y < mapSize.y; ++y) guides::WireBox(CellPosition(x, y), Vec3(1, 1, 0));
  }
}

}  // namespace kk::Plinkora::Levels::FlipMemory

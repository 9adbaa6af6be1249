#include "playtest/solver.h"

#include <algorithm>
#include <optional>

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "levels/plinkora/memory_cards/memory_cards.h"

namespace kk::Plinkora::Levels::FlipMemory {
namespace {

// What a player has seen: the picture of each card that has been face up, remembered for that
// card as the eye follows it round the table, the paw's swaps included.
struct Memory {
  Ref<const LevelFlipMemory> level;
  int frame = 0;  // when it last looked: a new game starts its frames again
  std::vector<std::pair<Ref<const Object>, Sprite>> seen;

  std::optional<Sprite> Of(Ref<const FlipCard> card) const {
    for (const auto& [object, sprite] : seen) {
      if (object == card->object()) return sprite;
    }
    return std::nullopt;
  }
};
Memory memory;

bool FaceShows(Ref<const FlipCard> card) {
  return card->spriteRenderer->object()->IsActive() && card->object()->LocalScale().x > 0.5f;
}

void Look() {
  for (const Ref<const FlipCard> card : memory.level->_cards) {
    if (!FaceShows(card) || memory.Of(card)) continue;
    memory.seen.emplace_back(card->object(), card->spriteRenderer->sprite);
  }
}

// A paw is in view while any of it is on the table.
bool PawInView() {
  const Rect view = Camera::Main()->ViewRect().Expanded(0.6f);
  return std::ranges::any_of(
      std::array{memory.level->catHandLeft, memory.level->catHandRight},
      [&](Ref<const Object> paw) { return view.Contains(paw->Position2D()); });
}

// Watches until `done`, looking all the while.
void WatchUntil(Hand& hand, const std::function<bool()>& done) {
  hand.WaitUntil(
      [&] {
        Look();
        return done();
      },
      6);
}

// The cards that lie face down on the table, `besides` left out.
std::vector<Ref<const FlipCard>> Hidden(Ref<const FlipCard> besides) {
  std::vector<Ref<const FlipCard>> cards;
  for (const Ref<const FlipCard> card : memory.level->_cards) {
    if (card != besides && !FaceShows(card)) cards.push_back(card);
  }
  return cards;
}

// Turns a card whose twin is remembered, else one never seen, else any.
Ref<const FlipCard> Choose(Hand& hand, Ref<const FlipCard> first) {
  const auto hidden = Hidden(first);
  if (hidden.empty()) return {};
  if (first) {
    const auto face = memory.Of(first);
    for (const auto card : hidden) {
      if (face && memory.Of(card) == face) return card;
    }
  } else {
    for (const auto a : hidden) {
      for (const auto b : hidden) {
        if (a != b && memory.Of(a) && memory.Of(a) == memory.Of(b)) return a;
      }
    }
  }
  std::vector<Ref<const FlipCard>> unseen;
  for (const auto card : hidden) {
    if (!memory.Of(card)) unseen.push_back(card);
  }
  const auto& from = unseen.empty() ? hidden : unseen;
  return from[hand.Chance().Range(0, static_cast<int>(from.size()))];
}

void Solve(Hand& hand) {
  const auto level = See<LevelFlipMemory>();
  if (memory.level != level || Time::Frame() < memory.frame) memory = {level, Time::Frame(), {}};
  memory.frame = Time::Frame();
  Look();

  if (PawInView()) return WatchUntil(hand, [] { return !PawInView(); });
  if (level->_firstCard && level->_secondCard) {  // a pair is up: see how it ends
    return WatchUntil(hand, [level] { return !level->_secondCard; });
  }
  const Ref<const FlipCard> first = level->_firstCard;
  if (first && !FaceShows(first)) return WatchUntil(hand, [first] { return FaceShows(first); });

  const Ref<const FlipCard> card = Choose(hand, first);
  if (!card) return hand.Wait(0.3f);
  hand.Tap(card);
  WatchUntil(hand, [card] { return FaceShows(card); });
}

}  // namespace

KK_SOLVER("Level71", Solve);

}  // namespace kk::Plinkora::Levels::FlipMemory

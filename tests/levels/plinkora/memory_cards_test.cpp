#include "levels/plinkora/memory_cards/memory_cards.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "levels/level_test.h"
#include "support/scene_test.h"

namespace kk::Plinkora::Levels::FlipMemory {
namespace {

class FlipMemory : public test::LevelTest {
 protected:
  Hand& Start(uint64_t seed = 1) {
    Hand& hand = Play("Level71", seed);
    level = Find<LevelFlipMemory>("Stage");
    return hand;
  }
  static bool FaceUp(Ref<FlipCard> card) {
    return card->spriteRenderer->object()->IsActive() &&
           !card->flipPart->Get<CardSides>()->back->IsActive();
  }
  // Two cards of one face, or of two faces.
  std::pair<Ref<FlipCard>, Ref<FlipCard>> Pair(bool same) const {
    for (const Ref<FlipCard> a : level->_cards) {
      for (const Ref<FlipCard> b : level->_cards) {
        if (a != b && (a->ImageConfig() == b->ImageConfig()) == same) return {a, b};
      }
    }
    return {};
  }
  Vec2 CellOf(Ref<FlipCard> card) const {
    for (int x = 0; x < level->mapSize.x; ++x) {
      for (int y = 0; y < level->mapSize.y; ++y) {
        if (level->_cardsMatrix[x][y] == card) return {x, y};
      }
    }
    return {-1, -1};
  }

  Ref<LevelFlipMemory> level;
};

// The grid is centred, the playing area frames it, every card lies face down in its own cell,
// and each face is dealt to exactly two cards.
TEST_F(FlipMemory, TheCardsAreDealtInPairsFaceDownOnACentredGrid) {
  Start();
  const Vec2 grid = level->GridSize();
  const Vec2 bounds = (grid + 2.f * level->margin) * level->extrudedBoundarySizeScale;
  EXPECT_FLOAT_EQ(level->boundaryQuad->LocalScale().x, bounds.x);
  EXPECT_FLOAT_EQ(level->boundaryQuad->LocalScale().y, bounds.y);
  const Ref<Camera> camera = Camera::Main();
  EXPECT_GE(camera->orthographicSize * 2 * camera->Aspect() + 1e-4f, bounds.x);
  EXPECT_GE(camera->orthographicSize * 2 + 1e-4f, bounds.y);
  EXPECT_FLOAT_EQ(level->CellPosition(0, 0).x, -level->CellPosition(level->mapSize.x - 1, 0).x);
  EXPECT_FLOAT_EQ(level->CellPosition(0, 0).y, -level->CellPosition(0, level->mapSize.y - 1).y);

  ASSERT_EQ(static_cast<int>(level->_cards.size()), level->mapSize.x * level->mapSize.y);
  std::map<const void*, int> perFace;
  for (int x = 0; x < level->mapSize.x; ++x) {
    for (int y = 0; y < level->mapSize.y; ++y) {
      const Ref<FlipCard> card = level->_cardsMatrix[x][y];
      EXPECT_EQ(Vec2(card->object()->Position()), Vec2(level->CellPosition(x, y))) << x << y;
      EXPECT_FALSE(FaceUp(card)) << x << y;
      EXPECT_TRUE(card->collider2D->Enabled());
      EXPECT_EQ(card->bgrRenderer->color, card->ImageConfig().bgrColor);
      ++perFace[card->ImageConfig().sprite.get()];
    }
  }
  for (const auto& [face, count] : perFace) EXPECT_EQ(count, 2);
  EXPECT_EQ(perFace.size(), level->cardTypeConfigs.size());
  EXPECT_GE(level->_remainedTurnMakeCatShuffleCards, 2);
  EXPECT_LE(level->_remainedTurnMakeCatShuffleCards, 4);
}

// Faces go two cards at a time, and come round again once the faces to use run out.
TEST_F(FlipMemory, FacesRepeatOnlyWhenTheGridNeedsMorePairs) {
  struct Case {
    int count, faces;
    std::vector<int> places;
  };
  const Case cases[] = {
      {6, 3, {0, 0, 1, 1, 2, 2}},
      {8, 2, {0, 0, 1, 1, 0, 0, 1, 1}},
      {5, 4, {0, 0, 1, 1, 2}},  // an odd one out
      {4, 1, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LevelFlipMemory::FaceOfEachCard(c.count, c.faces), c.places) << c.count << c.faces;
  }
}

TEST_F(FlipMemory, NeighboursAreLeftRightBelowAboveWithinTheGrid) {
  Start();
  ASSERT_EQ(level->mapSize.x, 3);
  ASSERT_EQ(level->mapSize.y, 4);
  const auto cells = [&](IntPair cell) {
    std::vector<std::pair<int, int>> out;
    for (const IntPair n : level->Neighbours(cell)) out.emplace_back(n.x, n.y);
    return out;
  };
  using V = std::vector<std::pair<int, int>>;
  EXPECT_EQ(cells({0, 0}), (V{{1, 0}, {0, 1}}));
  EXPECT_EQ(cells({2, 3}), (V{{1, 3}, {2, 2}}));
  EXPECT_EQ(cells({1, 2}), (V{{0, 2}, {2, 2}, {1, 1}, {1, 3}}));
  EXPECT_EQ(cells({0, 3}), (V{{1, 3}, {0, 2}}));
}

// Presses that must do nothing: the first card again, a third card, and any card in a pause.
TEST_F(FlipMemory, PressesOutsideATurnAreIgnored) {
  Hand& hand = Start();
  const auto [a, b] = Pair(false);
  const Ref<FlipCard> c = *std::ranges::find_if(
      level->_cards, [&](Ref<FlipCard> card) { return card != a && card != b; });

  Time::SetScale(0);
  hand.Tap(a);
  EXPECT_FALSE(level->_firstCard);
  Time::SetScale(1);
  hand.Wait(0.4f);
  EXPECT_FALSE(FaceUp(a));

  hand.Tap(a);
  hand.Wait(0.4f);
  hand.Tap(a);  // again
  EXPECT_EQ(level->_firstCard, a);
  EXPECT_FALSE(level->_secondCard);
  hand.Tap(b);
  hand.Tap(c);  // a third
  EXPECT_EQ(level->_secondCard, b);
  hand.Wait(0.2f);
  EXPECT_FALSE(FaceUp(c));
}

// A pair that differs is shown for a moment and turned back; a pair that matches is collected.
TEST_F(FlipMemory, AMismatchTurnsBackAndAMatchIsCollected) {
  Hand& hand = Start();
  level->_remainedTurnMakeCatShuffleCards = 10;  // no cat in this test
  const auto [a, b] = Pair(false);
  hand.Tap(a);
  hand.Tap(b);
  hand.Wait(level->cardBehaviourConfig.durationFlipShow + 0.1f);
  EXPECT_TRUE(FaceUp(a));
  EXPECT_TRUE(FaceUp(b));
  hand.Wait(level->delayFailMatch + level->cardBehaviourConfig.durationFlipHide);
  EXPECT_FALSE(FaceUp(a));
  EXPECT_FALSE(FaceUp(b));
  EXPECT_FALSE(level->_firstCard);
  EXPECT_FALSE(level->_secondCard);
  EXPECT_EQ(level->_remainedTurnMakeCatShuffleCards, 9);
  EXPECT_EQ(level->_cards.size(), 12u);

  const auto [c, d] = Pair(true);
  hand.Tap(c);
  hand.Tap(d);
  hand.Wait(level->cardBehaviourConfig.durationFlipShow + 0.1f);
  EXPECT_EQ(level->_cards.size(), 10u);
  EXPECT_FALSE(c->collider2D->Enabled());
  EXPECT_EQ(level->_remainedTurnMakeCatShuffleCards, 8);
  hand.Wait(level->cardBehaviourConfig.delayDisappear +
            level->cardBehaviourConfig.durationDisappear);
  EXPECT_NEAR(c->object()->LocalScale().x, 0, 1e-4f);
  EXPECT_NEAR(d->object()->LocalScale().x, 0, 1e-4f);
  EXPECT_FALSE(IsEnding());
}

// The paw comes once the drawn number of turns, 2 to 4 with both ends, have been counted.
TEST_F(FlipMemory, TheCatComesAfterTwoToFourTurns) {
  std::set<int> drawn;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    Start(seed);
    drawn.insert(level->_remainedTurnMakeCatShuffleCards);
  }
  EXPECT_EQ(drawn, (std::set<int>{2, 3, 4}));

  Hand& hand = Start();
  level->_remainedTurnMakeCatShuffleCards = 2;
  for (const bool visits : {false, true}) {
    const auto [a, b] = Pair(false);
    hand.Tap(a);
    hand.Tap(b);
    ASSERT_TRUE(hand.WaitUntil([&] { return !level->_secondCard; }, 2));
    EXPECT_EQ(level->IsCatVisiting(), visits);
  }
}

// The cat swaps one card with a neighbour, in the grid and on the table, with the paw on the side
// of the pair (the left one when they straddle the middle), and turns that end during its visit
// are not counted.
TEST_F(FlipMemory, TheCatSwapsACardWithANeighbour) {
  int straddling = 0;
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    Hand& hand = Start(seed);
    std::vector<Vec2> before;  // in the order of the cards, which no match changes here
    for (const Ref<FlipCard> card : level->_cards) before.push_back(CellOf(card));
    level->_remainedTurnMakeCatShuffleCards = 1;
    const auto [a, b] = Pair(false);
    hand.Tap(a);
    hand.Tap(b);
    ASSERT_TRUE(hand.WaitUntil([&] { return level->IsCatVisiting(); }, 2)) << seed;
    EXPECT_GE(level->_remainedTurnMakeCatShuffleCards, 2);
    EXPECT_LE(level->_remainedTurnMakeCatShuffleCards, 4);
    const int drawn = level->_remainedTurnMakeCatShuffleCards;

    const auto [c, d] = Pair(false);  // a turn that ends while the paw is out
    hand.Tap(c);
    hand.Tap(d);
    Ref<Object> paw;
    size_t carried = 0;  // the card the paw reaches for
    ASSERT_TRUE(hand.WaitUntil(
        [&] {
          for (const Ref<Object> p : {level->catHandLeft, level->catHandRight}) {
            for (size_t i = 0; i < level->_cards.size(); ++i) {
              if (Distance(p->Position2D(), level->_cards[i]->object()->Position2D()) < 0.05f) {
                paw = p, carried = i;
                return true;
              }
            }
          }
          return false;
        },
        1))
        << seed;
    ASSERT_TRUE(hand.WaitUntil([&] { return !level->IsCatVisiting(); }, 3));
    EXPECT_EQ(level->_remainedTurnMakeCatShuffleCards, drawn) << seed;
    hand.Wait(level->durationCatHandDisappear + 0.05f);  // the paw leaves after the visit

    std::vector<size_t> moved;
    for (size_t i = 0; i < level->_cards.size(); ++i) {
      const Ref<FlipCard> card = level->_cards[i];
      const Vec2 cell = CellOf(card);
      EXPECT_EQ(Vec2(card->object()->Position()),
                Vec2(level->CellPosition(static_cast<int>(cell.x), static_cast<int>(cell.y))));
      if (cell != before[i]) moved.push_back(i);
    }
    ASSERT_EQ(moved.size(), 2u) << seed;
    EXPECT_EQ(CellOf(level->_cards[moved[0]]), before[moved[1]]);
    const Vec2 step = before[moved[0]] - before[moved[1]];
    EXPECT_FLOAT_EQ(std::abs(step.x) + std::abs(step.y), 1) << seed;

    const auto at = [&](Vec2 cell) {
      return level->CellPosition(static_cast<int>(cell.x), static_cast<int>(cell.y));
    };
    const float middle = (at(before[moved[0]]).x + at(before[moved[1]]).x) / 2;
    if (middle == 0) ++straddling;
    EXPECT_EQ(paw, middle > 0 ? level->catHandRight : level->catHandLeft) << seed;
    EXPECT_TRUE(carried == moved[0] || carried == moved[1]) << seed;
    const float side = middle > 0 ? 1.f : -1.f;
    EXPECT_NEAR(paw->Position().x, side * level->positionXCatHandOutsideScreen, 1e-3f) << seed;
    EXPECT_NEAR(paw->Position().y, at(before[carried]).y, 1e-3f) << seed;
  }
  EXPECT_GT(straddling, 0);  // the seeds must reach the middle column's tie
}

// A collected card keeps its cell: the paw may swap a card into it, and the unseen card takes the
// other cell.
TEST_F(FlipMemory, TheCatCanSwapACardWithACollectedOne) {
  Hand& hand = Start();
  // Three corners stay; each of their neighbours is collected.
  const std::vector<Ref<FlipCard>> corners = {level->_cardsMatrix[0][0], level->_cardsMatrix[2][0],
                                              level->_cardsMatrix[2][3]};
  for (const Ref<FlipCard> card : std::vector(level->_cards)) {
    if (std::ranges::find(corners, card) != corners.end()) continue;
    std::erase(level->_cards, card);
    card->Disappear();
  }
  hand.Wait(1.2f);
  Ref<FlipCard> a = corners[0], b = corners[1];
  if (a->ImageConfig() == b->ImageConfig()) b = corners[2];
  level->_remainedTurnMakeCatShuffleCards = 1;
  hand.Tap(a);
  hand.Tap(b);
  ASSERT_TRUE(hand.WaitUntil([&] { return level->IsCatVisiting(); }, 2));
  ASSERT_TRUE(hand.WaitUntil([&] { return !level->IsCatVisiting(); }, 3));

  int cornersMoved = 0;
  for (int x = 0; x < level->mapSize.x; ++x) {
    for (int y = 0; y < level->mapSize.y; ++y) {
      const Ref<FlipCard> card = level->_cardsMatrix[x][y];
      EXPECT_EQ(Vec2(card->object()->Position()), Vec2(level->CellPosition(x, y))) << x << y;
      const bool corner = std::ranges::find(corners, card) != corners.end();
      const bool cornerCell = (x == 0 && y == 0) || (x == 2 && y == 0) || (x == 2 && y == 3);
      if (corner && !cornerCell) ++cornersMoved;
    }
  }
  EXPECT_EQ(cornersMoved, 1);
}

// With an odd card left over, the last pair takes it along, and the level ends after its delay.
TEST_F(FlipMemory, TheOddCardGoesWithTheLastPairAndTheLevelEnds) {
  Hand& hand = Start();
  const auto [a, b] = Pair(true);
  const Ref<FlipCard> odd = *std::ranges::find_if(level->_cards, [&](Ref<FlipCard> card) {
    return !(card->ImageConfig() == a->ImageConfig());
  });
  for (const Ref<FlipCard> card : std::vector(level->_cards)) {
    if (card == a || card == b || card == odd) continue;
    std::erase(level->_cards, card);
    card->Disappear();
  }
  hand.Wait(1.2f);
  hand.Tap(a);
  hand.Tap(b);
  hand.Wait(level->cardBehaviourConfig.durationFlipShow + 0.1f);
  EXPECT_TRUE(level->_cards.empty());
  EXPECT_FALSE(odd->collider2D->Enabled());
  EXPECT_FALSE(IsEnding());
  EXPECT_TRUE(hand.WaitUntil(IsEnding, level->delayEndLevel + 0.3f));
}

// A table set up with no face to deal, or no cell, says so and deals nothing.
class FlipMemoryTable : public test::SceneTest {};

TEST_F(FlipMemoryTable, WithNothingToDealItDealsNothing) {
  AddSprite("Face");
  for (const char* values :
       {"numCardTypeUse: 0, cardTypeConfigs: [{sprite: Face}]", "cardTypeConfigs: []",
        "mapSize: [0, 4], cardTypeConfigs: [{sprite: Face}]"}) {
    logLines.clear();
    Load(std::string(R"(
using: Plinkora.Levels.FlipMemory
objects:
  Camera: {z: -10, Camera: {}, CameraMatchWorldBound: {quadTransform: /Boundary}}
  Boundary: {}
  Stage: {LevelFlipMemory: {boundaryQuad: /Boundary, cameraMatchWorldBound: /Camera, )") +
         values + "}}\n");
    Step(2);
    EXPECT_TRUE(Find<LevelFlipMemory>("Stage")->_cards.empty()) << values;
    EXPECT_THAT(logLines, ::testing::Contains(::testing::HasSubstr("no faces"))) << values;
  }
}

}  // namespace
}  // namespace kk::Plinkora::Levels::FlipMemory

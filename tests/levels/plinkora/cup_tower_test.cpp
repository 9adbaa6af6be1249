#include "levels/plinkora/cup_tower/cup_tower.h"

#include <cmath>

#include "engine/physics2d/collider.h"
#include "levels/level_test.h"

namespace kk::Plinkora::Levels::CupTower {
namespace {

using State = DragableCup::State;

class CupTower : public test::LevelTest {
 protected:
  Hand& Start() {
    Hand& hand = Play("SpecialLevel3");
    level = Find<LvCupTower>("Stage");
    stack = Find<CupStack>("Stack");
    cups = stack->Cups();
    return hand;
  }

  static bool CollidersOn(Ref<DragableCup> cup) {
    const auto colliders = cup->object()->GetAllInChildren<Collider2D>(Among::All);
    return std::ranges::all_of(colliders, &Component::Enabled);
  }

  // The places of a pyramid on the table, bottom first, `gap` apart in each layer and the upper
  // layers `shift` to the right. In the order of `cups`.
  std::vector<Vec2> Pyramid(float gap, float shift = 0) const {
    const Vec2 size = level->cupSize;
    const float step = size.x + gap;
    std::vector<Vec2> places;
    for (const int layer : {0, 1, 2}) {
      const int count = 3 - layer;
      for (int i = 0; i < count; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * step;
        const float y = level->groundPositionY + (static_cast<float>(layer) + 0.5f) * size.y;
        places.emplace_back(x + static_cast<float>(layer) * shift, y);
      }
    }
    return places;
  }

  // Kinematic as they are in the stack, they stay exactly where they are put.
  void Put(const std::vector<Vec2>& places) const {
    for (size_t i = 0; i < cups.size(); ++i) {
      cups[i]->object()->SetParent(nullptr);
      cups[i]->object()->SetPosition(places[i]);
    }
  }
  // Two checks: the first notes where the cups are, the second compares.
  bool Checks(const std::vector<Vec2>& places) const {
    Put(places);
    level->CheckWinCondition();
    level->CheckWinCondition();
    return IsEnding();
  }

  Ref<LvCupTower> level;
  Ref<CupStack> stack;
  std::vector<Ref<DragableCup>> cups;
};

TEST_F(CupTower, OnlyTheTopCupCanBeTakenAndOnlyStraightUp) {
  Hand& hand = Start();
  ASSERT_EQ(cups.size(), 6u);
  for (const auto cup : cups) {
    const bool top = cup == cups.back();
    EXPECT_EQ(cup->CurrentState(), top ? State::DRAG_FROM_STACK : State::ON_STACK);
    EXPECT_TRUE(cup->Rb()->IsKinematic());
    EXPECT_EQ(CollidersOn(cup), top);
    EXPECT_EQ(cup->isPreventDrag.Value(), !top);
  }

  const auto top = cups.back();
  const Vec2 start = top->Rb()->Position();
  top->specificAngle = 30;  // Only once it is out does it turn to it.
  ASSERT_TRUE(hand.Grab(top));
  hand.MoveBy({1.5f, -1});
  EXPECT_FLOAT_EQ(top->Rb()->Position().x, start.x);
  EXPECT_NEAR(top->Rb()->Position().y, start.y, 1e-4f);
  hand.MoveBy({-1.5f, 2});
  hand.Wait(0.1f);
  EXPECT_FLOAT_EQ(top->Rb()->Position().x, start.x);
  EXPECT_NEAR(top->Rb()->Position().y, start.y + 1, 0.05f);

  EXPECT_NEAR(top->Rb()->Rotation(), 0, 1e-4f);

  // Let go half out, it stays there, and the next pull goes on from there.
  hand.Release();
  hand.Wait(0.5f);
  EXPECT_NEAR(top->Rb()->Position().y, start.y + 1, 0.05f);
  EXPECT_EQ(top->CurrentState(), State::DRAG_FROM_STACK);

  ASSERT_TRUE(hand.Grab(top));
  hand.MoveBy({0, top->distanceDragFromStack - 0.7f});
  EXPECT_EQ(top->CurrentState(), State::DRAG_FREE);
  EXPECT_FALSE(top->Rb()->IsKinematic());
  EXPECT_EQ(stack->TopCup(), cups[4]);
  EXPECT_EQ(cups[4]->CurrentState(), State::DRAG_FROM_STACK);
  EXPECT_TRUE(CollidersOn(cups[4]));
  EXPECT_FALSE(CollidersOn(cups[3]));

  // Out, it follows the finger anywhere.
  hand.MoveBy({3, 0});
  hand.Wait(0.5f);
  EXPECT_NEAR(top->Rb()->Position().x, start.x + 3, 0.3f);
  EXPECT_NEAR(top->Rb()->Rotation(), 30, 1);
  hand.Release();
}

TEST_F(CupTower, WhenTheLastButOneIsOutTheLastIsLooseAtOnce) {
  Hand& hand = Start();
  for (const float x : {-1.3f, 0.4f, 2.1f, 3.8f, 1.2f}) {
    const auto top = stack->TopCup();
    ASSERT_TRUE(hand.Grab(top));
    hand.MoveBy({0, top->distanceDragFromStack + 0.3f});
    hand.MoveBy({x - top->Rb()->Position().x, 0});
    hand.Release();
    hand.Wait(0.5f);
  }
  EXPECT_EQ(cups[0]->CurrentState(), State::DRAG_FREE);
  EXPECT_FALSE(cups[0]->Rb()->IsKinematic());
  EXPECT_FALSE(cups[0]->isPreventDrag.Value());
  EXPECT_TRUE(CollidersOn(cups[0]));
}

// Every arrangement is checked twice at once, so the cups stand still.
TEST_F(CupTower, ThePyramidMustBeFullCloseAndCentred) {
  Start();
  level->intervalCheckWinCondition = 1e6f;  // only these checks
  const Vec2 size = level->cupSize;
  const float room = level->maxSpaceBetweenCupsAllow;
  const float centred = level->centerLayerAlignRangeAllow;
  const float below = level->groundPositionY - 0.01f,
              aboveTop = level->groundPositionY + 3.02f * size.y;

  struct Case {
    const char* what;
    std::vector<Vec2> places;
  };
  std::vector<Case> failing = {
      {"too far apart", Pyramid(room * 1.01f)},
      {"the upper layers off centre", Pyramid(0.05f, centred * 1.01f)},
      {"all on the table", {{-4, -3}, {-2, -3}, {0, -3}, {2, -3}, {4, -3}, {3, -3}}},
  };
  for (const auto& [what, y] : {std::pair("the top cup below the table", below),
                                std::pair("the top cup above the top layer", aboveTop)}) {
    auto places = Pyramid(0.05f);
    places[5].y = y;
    failing.push_back({what, places});
  }
  for (const Case& bad : failing) EXPECT_FALSE(Checks(bad.places)) << bad.what;

  // The widest gap that counts, to the last bit, between the cups of the bottom layer.
  const float widest = room + size.x;
  std::vector<Vec2> edge = Pyramid(0.05f);
  for (int i = 0; i < 3; ++i) edge[i].x = static_cast<float>(i) * widest;
  for (int i = 3; i < 6; ++i) edge[i].x += widest;
  EXPECT_TRUE(Checks(edge));
  for (const auto cup : cups) EXPECT_TRUE(cup->isPreventDrag.Value());
}

// A sum or an offset equal to its allowance passes; one a hair over it fails.
TEST_F(CupTower, AnAllowanceIsMetWhenItIsEqualledExactly) {
  enum What { kMoved, kTurned, kOffCentre };
  for (const What what : {kMoved, kTurned, kOffCentre}) {
    for (const bool over : {false, true}) {
      SCOPED_TRACE(testing::Message() << what << (over ? " over" : " equal"));
      Start();
      level->intervalCheckWinCondition = 1e6f;
      // Whole and half units, so that the centres are exact: 0, 0.5 and 0.5.
      Put({{-2, -3.4f}, {0, -3.4f}, {2, -3.4f}, {-0.5f, -1.4f}, {1.5f, -1.4f}, {0.5f, 0.6f}});
      level->CheckWinCondition();
      const Ref<Rigidbody2D> body = cups[1]->Rb();
      const Vec2 was = body->Position();
      const float wasAngle = body->Rotation();
      float sum = 0.5f, *allowance = &level->centerLayerAlignRangeAllow;
      if (what == kMoved) {
        body->SetPosition(was + Vec2(0.03f, 0));
        sum = SqrLength(body->Position() - was);
        allowance = &level->sumDifferentSqrPositionAllowCheckWinCondition;
      } else if (what == kTurned) {
        body->SetRotation(wasAngle + 0.3f);
        sum = std::abs(wasAngle - body->Rotation());
        allowance = &level->sumDifferentRotationAllowCheckWinCondition;
      }
      *allowance = over ? std::nextafter(sum, 0.f) : sum;
      level->CheckWinCondition();
      EXPECT_EQ(IsEnding(), !over);
    }
  }
}

TEST_F(CupTower, ACupThatMovedOrTurnedSinceTheLastCheckIsNotStandingStill) {
  Hand& hand = Start();
  level->intervalCheckWinCondition = 1e6f;
  level->sumDifferentSqrPositionAllowCheckWinCondition = 0.25f;  // a move of 0.5
  const std::vector<Vec2> pyramid = Pyramid(0.05f);
  Put(pyramid);
  level->CheckWinCondition();
  cups[2]->Rb()->SetRotation(level->sumDifferentRotationAllowCheckWinCondition * 1.1f);
  level->CheckWinCondition();
  EXPECT_FALSE(IsEnding());

  // While a cup is held the check looks at nothing, and notes nothing.
  ASSERT_TRUE(hand.Grab(cups.back()));
  auto moved = pyramid;
  moved[1].x = 3;
  Put(moved);
  level->CheckWinCondition();
  EXPECT_FALSE(IsEnding());
  hand.Release();

  // So the next compares with the places before the hold: one cup 0.5 off them is still enough.
  moved[1].x = pyramid[1].x + 0.5f;
  Put(moved);
  level->CheckWinCondition();
  EXPECT_TRUE(IsEnding());
}

// Set down loose on the table, the cups settle at once and then do not move at all.
TEST_F(CupTower, ABuiltPyramidSettlesStandsStillAndWins) {
  Hand& hand = Start();
  const std::vector<Vec2> pyramid = Pyramid(0.1f, 0.02f);
  for (size_t i = 0; i < cups.size(); ++i) {
    cups[i]->GoToTopAsLastCup();
    cups[i]->object()->SetParent(nullptr);
    cups[i]->Rb()->SetPosition(pyramid[i] + Vec2(0, 0.02f * static_cast<float>(i / 3 + 1)));
  }
  hand.Wait(2.5f);
  std::vector<Vec2> settled;
  for (const auto cup : cups) settled.push_back(cup->Rb()->Position());
  EXPECT_TRUE(IsEnding());
  hand.Wait(20);
  for (size_t i = 0; i < cups.size(); ++i) {
    EXPECT_EQ(cups[i]->Rb()->Position(), settled[i]) << i;
    EXPECT_LT(Distance(settled[i], pyramid[i]), 0.05f) << i;
  }
}

}  // namespace
}  // namespace kk::Plinkora::Levels::CupTower

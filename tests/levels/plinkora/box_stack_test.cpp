#include "levels/plinkora/box_stack/box_stack.h"

#include "engine/physics2d/collider.h"
#include "engine/scene/time.h"
#include "levels/level_test.h"

namespace kk::Plinkora::Levels {
namespace {

class BoxStack : public test::LevelTest {
 protected:
  Hand& Start() {
    Hand& hand = Play("Level73");
    level = Find<LvBoxUp>("/Stage");
    return hand;
  }
  // Every box upright and at rest on the floor, the cube on the big one; `lying` on its side.
  void StandAll(std::string_view lying = "") const {
    const float floor = Find("/Floor")->Position().y;
    const struct {
      std::string_view name;
      float x, y;
    } places[] = {{"Big", -3, 0},
                  {"Tall", -0.6f, 0},
                  {"Medium", 1.4f, 0},
                  {"Flat", 3.4f, 0},
                  {"Cube", -3, 1.6f}};
    for (const auto& place : places) {
      const auto body = Find<Rigidbody2D>("/Presents/" + std::string(place.name));
      const Vec2 size = body->Get<BoxCollider2D>()->Size();
      const bool side = place.name == lying;
      body->SetRotation(side ? 90 : 0);
      body->SetPosition({place.x, floor + place.y + (side ? size.x : size.y) / 2});
      body->Stop();
    }
  }

  Ref<LvBoxUp> level;
};

TEST_F(BoxStack, TheTumbledStartIsNotWonAndUprightAndStillIs) {
  Hand& hand = Start();
  EXPECT_FALSE(hand.WaitUntil(IsEnding, 2));
  StandAll();
  EXPECT_TRUE(hand.WaitUntil([&] { return level->_isEndGame; }, 1));
  for (const auto box : level->box) EXPECT_TRUE(box->isPreventDrag.Value());
  EXPECT_TRUE(hand.WaitUntil(IsEnding, level->delayEndGame + 0.5f));
}

// The tilts of all the boxes add up, and the limit is strict.
TEST_F(BoxStack, TheSummedTiltMustStayUnderTheVariance) {
  for (const float upright : {0.9f, 1.2f, 180.f}) {
    Hand& hand = Start();
    StandAll();
    level->satifyRotation = upright;  // so that every box is off by as much
    const bool wins = upright * level->box.size() < level->satifyRotationVariance;
    EXPECT_EQ(hand.WaitUntil([&] { return level->_isEndGame; }, 1.5f), wins) << upright;
  }
}

// Summed over the boxes, the movement and the turn of one step must each stay strictly under
// their limits: a box that creeps or turns, however slowly it looks, is not yet still.
TEST_F(BoxStack, ABoxThatStillCreepsOrTurnsIsNotAtRest) {
  const float step = Time::kPhysicsStep;
  const struct {
    float climb, spin;  // the flat box's pace: each step, this share of the limit
    bool wins;
  } cases[] = {{0.75f, 0, true}, {1.25f, 0, false}, {0, 0.7f, true}, {0, 1.3f, false}};
  for (const auto& each : cases) {
    Hand& hand = Start();
    StandAll();
    const auto flat = Find<Rigidbody2D>("/Presents/Flat");
    flat->SetKinematic(true);  // so that it keeps its pace
    flat->SetVelocity({0, each.climb * level->deltaChangePositionAllow / step});
    flat->SetAngularVelocity(each.spin * level->deltaChangeRotationAllow / step);
    EXPECT_EQ(hand.WaitUntil([&] { return level->_isEndGame; }, 1.5f), each.wins)
        << each.climb << " of the movement, " << each.spin << " of the turn";
  }
}

// A frame without a physics step, or a paused one, finds nothing moving: that is no rest.
TEST_F(BoxStack, ABoxInMidAirNeverCountsAsStillNotEvenInAPause) {
  Hand& hand = Start();
  StandAll("Tall");
  hand.Wait(0.5f);
  const auto tall = Find<Rigidbody2D>("/Presents/Tall");
  tall->SetRotation(0);
  tall->SetPosition({-0.6f, 2});
  tall->Stop();

  Time::SetScale(0);
  hand.Wait(0.5f);
  EXPECT_FALSE(level->_isEndGame);
  Time::SetScale(1);
  while (tall->Position().y > 0 && !level->_isEndGame) hand.Wait(Hand::kFrame);
  EXPECT_FALSE(level->_isEndGame);
  EXPECT_TRUE(hand.WaitUntil([&] { return level->_isEndGame; }, 3));
}

// A held box turns upright; nothing is sampled meanwhile, so the first look after the release
// compares with where the boxes were before.
TEST_F(BoxStack, NothingIsSampledWhileABoxIsHeld) {
  Hand& hand = Start();
  StandAll("Tall");
  hand.Wait(0.5f);
  const auto tall = Find<DraggableRigidbody2D>("/Presents/Tall");
  ASSERT_EQ(level->_boxTransforms[1], tall->object());

  ASSERT_TRUE(hand.Grab(tall));
  const Vec2 before = level->_prevPosition[1];
  hand.MoveBy({0, 1.5f});
  hand.Wait(1);
  EXPECT_NEAR(DeltaAngle(0, tall->Rb()->Rotation()), 0, 1);
  EXPECT_EQ(level->_prevPosition[1], before);
  EXPECT_FALSE(level->_isEndGame);

  hand.MoveBy({0, -1.3f}, Hand::kEasySpeed / 3);
  hand.Release();
  hand.Wait(Hand::kFrame);
  EXPECT_FALSE(level->_isEndGame);
  EXPECT_TRUE(hand.WaitUntil([&] { return level->_isEndGame; }, 3));
}

}  // namespace
}  // namespace kk::Plinkora::Levels

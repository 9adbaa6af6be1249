/*
 * Threads food on a skewer and checks which bites stay on it, which go back to their belts, and
 * how the paw, the bowls and the full rack behave. Start loads a scene and finds its stage, Bite
 * picks food by belt and kind, and LineUp freezes the belts with the chosen food at x = 0, in the
 * path of the stick. The tests then send the stick with OnClickStick or a swipe, wait, and read
 * the state of the stick and the bites. Since LineUp stops the level's routines, tests of the paw
 * or the bowls let time pass before calling it, or do without it.
 */
#include "levels/main/skewer/skewer.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "levels/level_test.h"

namespace kk {
namespace {

using Level_SkewerFood::FoodItem;
using Level_SkewerFood::SkewerStick;

class Skewer : public test::LevelTest {
 protected:
  // Tests with several cases call this once for each. level_ then refers to the newly loaded
  // stage, so sticks and bites have to be looked up again afterwards.
  Ref<Level61> Start(std::string scene = "Level61") {
    Play(std::move(scene));
    level_ = Find<Level61>("/Stage");
    session().hand().Wait(1);  // The skewer has risen into place.
    return level_;
  }

  // The bites of a belt, in the order of its slots.
  std::vector<Ref<FoodItem>> Bites(int belt) const {
    std::vector<Ref<FoodItem>> bites;
    for (const Ref<Object> slot : level_->conveyerBelts.at(belt)->items) {
      // A slot without a child has lost its bite and is left out, so an index into the result is
      // not a slot number.
      if (slot->ChildCount() > 0) bites.push_back(slot->Child(0)->Get<FoodItem>());
    }
    return bites;
  }
  Ref<FoodItem> Bite(int belt, std::string_view kind) const {
    for (const auto& bite : Bites(belt)) {
      if (bite->Kind() == kind) return bite;
    }
    // Throwing stops the test at once, so no caller has to deal with an empty handle.
    throw std::runtime_error("no such bite");
  }

  // Stops the belts and the paw, and puts the chosen bites in the skewer's way.
  void LineUp(const std::vector<Ref<FoodItem>>& bites) {
    level_->StopAllRoutines();
    for (const auto& belt : level_->conveyerBelts) belt->speed = 0;
    for (const auto& bite : bites) {
      const Ref<Object> slot = bite->beltAnchor;
      // Moving the slot takes the bite along as its child and leaves the bite's own local position
      // alone.
      slot->SetPosition(Vec2(0, slot->Position().y));
    }
    // Everything else steps aside.
    for (int belt = 0; belt < 3; ++belt) {
      for (const auto& bite : Bites(belt)) {
        if (std::find(bites.begin(), bites.end(), bite) != bites.end()) continue;
        const Ref<Object> slot = bite->beltAnchor;
        // Only slots less than 1 unit from the stick's path need to go. Left there, their bites
        // could be threaded along with the chosen ones.
        if (std::abs(slot->Position().x) < 1) slot->SetPosition(Vec2(5, slot->Position().y));
      }
    }
  }

  Ref<SkewerStick> Stick() const { return level_->currentStick; }
  Vec2 World(Vec2 screen) const { return Camera::Main()->ScreenToWorld(screen); }

  Ref<Level61> level_;
};

TEST_F(Skewer, OnlyThreeAlikeMakeASkewerAndAnythingElseSlidesBack) {
  struct Case {
    // Pairs of belt and kind. The second case fails by its kinds, the third by its number, as it
    // has only two tomatoes.
    std::vector<std::pair<int, const char*>> bites;
    bool completes;
  };
  for (const auto& [bites, completes] : {
           Case{{{0, "Tomato"}, {1, "Tomato"}, {2, "Tomato"}}, true},
           Case{{{0, "Tomato"}, {1, "Tomato"}, {2, "Pepper"}}, false},
           Case{{{0, "Tomato"}, {2, "Tomato"}}, false},
       }) {
    Start();
    std::vector<Ref<FoodItem>> foods;
    for (const auto& [belt, kind] : bites) foods.push_back(Bite(belt, kind));
    LineUp(foods);
    // Kept from before the click, because after a completed skewer currentStick is a different
    // one.
    const auto stick = Stick();
    level_->OnClickStick();
    session().hand().Wait(1.5f);

    EXPECT_EQ(stick->isComplete, completes) << foods.size();
    for (const auto& food : foods) {
      EXPECT_EQ(food->isSkewered, completes);
      EXPECT_EQ(food->object()->IsWithin(food->beltAnchor), !completes);
      EXPECT_EQ(food->core->Enabled(), !completes);
    }
    if (completes) {
      EXPECT_EQ(stick->object()->Parent(), level_->skeweredStickAnchors[0]);
      EXPECT_NE(level_->currentStick, stick);  // a fresh one for the next place
    } else {
      EXPECT_FALSE(stick->isMovingBack);
      EXPECT_NEAR(stick->object()->Position().y, SkewerStick::kRestY, 1e-3f);
    }
  }
}

TEST_F(Skewer, FourThreadedAreNeverJudged) {
  Start();
  const auto stick = Stick();
  // One more place on the stick, so that it has room for all four bites.
  const Ref<Object> place = Object::Create("Place3", stick->object());
  stick->skewerAnchors.push_back(place);
  // A fourth tomato on the lowest belt, a little above the first.
  const auto extra = Bite(0, "Sausage");
  const auto foods = std::vector{Bite(0, "Tomato"), Bite(1, "Tomato"), Bite(2, "Tomato"), extra};
  LineUp(foods);
  extra->beltAnchor->SetPosition(Vec2(0, 2.2f));
  level_->OnClickStick();
  session().hand().Wait(1.5f);
  EXPECT_FALSE(stick->isComplete);
  for (const auto& food : foods) EXPECT_TRUE(food->object()->IsWithin(food->beltAnchor));
}

TEST_F(Skewer, OnlyALongEnoughSwipeUpwardSendsTheSkewer) {
  // The lengths are 1.2, 2, about 0.99 and about 3.16. The second is long but goes down, the third
  // goes up but is too short, and the fourth goes mostly sideways, which does not keep it from
  // sending the stick.
  for (const auto& [offset, sends] : {std::pair{Vec2(0, 1.2f), true},
                                      {Vec2(0, -2), false},
                                      {Vec2(0.7f, 0.7f), false},
                                      {Vec2(3, 1), true}}) {
    Start();
    Hand& hand = session().hand();
    const Vec2 from(-2, -5);
    hand.Press(from);
    // The swipe is measured in world units from the pointer itself, so the check below shows that
    // the hand really made the intended offset before the stick is judged by it.
    const Vec2 pressed = World(input::PointerPosition());
    hand.MoveBy(offset);
    const Vec2 released = World(input::PointerPosition());
    hand.Release();
    hand.Wait(0.05f);
    ASSERT_NEAR(Distance(released - pressed, offset), 0, 0.05f);
    EXPECT_EQ(Stick()->isMovingUp, sends) << offset.x << " " << offset.y;
  }
}

TEST_F(Skewer, ATapWhileTheSkewerMovesDoesNothing) {
  Start();
  LineUp({});
  const auto stick = Stick();
  level_->OnClickStick();
  session().hand().Wait(0.2f);
  // The height 0.2 seconds into the rise. If the second tap started the rise afresh, the stick
  // would be lower than this a moment later.
  const float y = stick->object()->Position().y;
  level_->OnClickStick();
  session().hand().Wait(0.02f);
  EXPECT_GT(stick->object()->Position().y, y);  // still rising, not sent back to the start
  // This comes to 0.62 seconds after the first tap. The stick is on its way down by then, and a
  // tap in this phase must not start a new rise either.
  session().hand().Wait(0.4f);
  EXPECT_TRUE(stick->isMovingBack);
  level_->OnClickStick();
  EXPECT_FALSE(stick->isMovingUp);
}

TEST_F(Skewer, ThePawKnocksBitesOnlyOnTheUpperBeltsAndEachOnlyOnce) {
  Start();
  session().hand().Wait(12);
  int knocked = 0;
  for (int belt = 0; belt < 3; ++belt) {
    for (const auto& bite : Bites(belt)) {
      // A bite's sideways offset from its slot tells whether it was knocked: 0 if not, pokeDist to
      // either side if it was. A second knock the same way would make it twice pokeDist and fail
      // the check.
      const float x = bite->object()->LocalPosition().x;
      if (belt == 0) EXPECT_EQ(x, 0);
      if (x != 0) {
        ++knocked;
        EXPECT_FLOAT_EQ(std::abs(x), level_->pokeDist);
      }
    }
  }
  EXPECT_GE(knocked, 3);

  // A tap puts a knocked bite back on its dish.
  for (int belt = 1; belt < 3; ++belt) {
    for (const auto& bite : Bites(belt)) {
      if (bite->object()->LocalPosition().x == 0) continue;
      bite->OnTap();
      EXPECT_EQ(bite->object()->LocalPosition(), Vec3(0));
    }
  }
}

TEST_F(Skewer, OnTheSpecialLevelABowlCoversABiteUntilTappedAway) {
  Start("SpecialLevel7");
  EXPECT_FLOAT_EQ(level_->conveyerBelts[0]->speed, 1.8f);
  session().hand().Wait(6);
  std::vector<Ref<FoodItem>> bowled;
  for (int belt = 0; belt < 3; ++belt) {
    for (const auto& bite : Bites(belt)) {
      EXPECT_EQ(bite->object()->LocalPosition(), Vec3(0));  // never knocked here
      if (bite->bowlSpawned) bowled.push_back(bite);
    }
  }
  ASSERT_FALSE(bowled.empty());

  // A bowled bite is passed through.
  const auto covered = bowled.front();
  const auto other = [&](int belt) {
    for (const auto& bite : Bites(belt)) {
      if (bite->Kind() == covered->Kind() && bite != covered) return bite;
    }
    throw std::runtime_error("no match");
  };
  // The bowl may have turned up on any belt, so its belt is worked out first and the other two
  // each supply a partner of the same kind. For belt 1, the partners come from belts 0 and 2.
  const int belt = covered->object()->IsWithin(level_->conveyerBelts[0]->object())   ? 0
                   : covered->object()->IsWithin(level_->conveyerBelts[1]->object()) ? 1
                                                                                     : 2;
  std::vector<Ref<FoodItem>> three{covered};
  for (int b = 0; b < 3; ++b) {
    if (b != belt) three.push_back(other(b));
  }
  LineUp(three);
  for (const auto& bite : three) {
    // The partners may have been given bowls during the wait too. The stick would then pass
    // through them as well, and the count of two below would not be reached.
    if (bite != covered) bite->RemoveBowl();
  }
  session().hand().Wait(0.5f);
  level_->OnClickStick();
  // Short enough to find the stick still holding its two bites, since two alike do not make a
  // skewer and would slide back later.
  session().hand().Wait(0.3f);
  EXPECT_TRUE(covered->object()->IsWithin(covered->beltAnchor));
  EXPECT_EQ(Stick()->skeweringFoods.size(), 2u);

  covered->OnTap();
  EXPECT_FALSE(covered->bowlSpawned);
}

// The poking paw is also a thief: once the rack is full, it is not called back to a belt.
TEST_F(Skewer, AFullRackEndsTheLevelAndSendsBothPawsForTheSkewers) {
  Start();
  // The handler is called directly, without threading any food. Stick() is read again for the
  // second call, since the level may have set out a fresh stick by then.
  level_->OnSkewerCompleted(Stick());
  EXPECT_FALSE(IsEnding());
  level_->OnSkewerCompleted(Stick());
  EXPECT_TRUE(IsEnding());
  // Six looks spread over 1.5 seconds also catch a paw that reaches its place and is then sent
  // elsewhere, which a single look could miss.
  for (int check = 0; check < 6; ++check) {
    session().hand().Wait(0.25f);
    EXPECT_EQ(level_->paw->Position(), Vec3(-5.2f, -6, 0));
    EXPECT_EQ(level_->paw2->Position(), Vec3(5.2f, -6, 0));
  }
  // Both skewers have gone with the paw.
  for (const auto& place : level_->skeweredStickAnchors) EXPECT_EQ(place->ChildCount(), 0);
}

}  // namespace
}  // namespace kk

/*
 * Plays a level of two taps: the first picks a keycap, the second seats it on a switch of the same
 * shape. The keycap and the switch at the same index belong together, which is how the tests
 * choose right and wrong pairs. Start has to run before the helpers, because they read the level
 * it stores.
 */
#include "levels/main/keycaps/keycaps.h"

#include "engine/render/camera.h"
#include "levels/level_test.h"

namespace kk {
namespace {

class Keycaps : public test::LevelTest {
 protected:
  Ref<Level40> level;

  Hand& Start() {
    Hand& hand = Play("Level60");
    level = Find<Level40>("/Stage");
    return hand;
  }
  Ref<Keycap> Cap(size_t i) const { return level->keycaps.at(i); }
  Ref<ObjectSwitch> Switch(size_t i) const { return level->switches.at(i); }
  // Counting the picked keycaps, instead of looking at one flag, reveals an old pick that was not
  // dropped.
  int Picked() const {
    return static_cast<int>(
        std::ranges::count_if(level->keycaps, [](auto cap) { return cap->IsPicked; }));
  }
};

TEST_F(Keycaps, ASwitchTakesOnlyThePickedKeycapOfItsOwnShape) {
  Hand& hand = Start();
  // With nothing picked, even the matching switch does nothing.
  hand.Tap(Switch(0));
  EXPECT_EQ(Picked(), 0);
  EXPECT_FALSE(Cap(0)->IsCorrect);

  hand.Tap(Cap(0));
  hand.Tap(Switch(1));
  EXPECT_TRUE(Cap(0)->IsPicked) << "a wrong switch leaves the pick as it is";
  EXPECT_FALSE(Cap(0)->IsCorrect);
  EXPECT_FALSE(Cap(1)->IsCorrect);

  hand.Tap(Switch(0));
  EXPECT_TRUE(Cap(0)->IsCorrect);
  EXPECT_FALSE(Cap(0)->IsPicked);
  hand.Wait(0.6f);
  EXPECT_LT(Distance(Cap(0)->object()->Position2D(), Switch(0)->object()->Position2D()), 1e-3f);
  // A pick enlarges the keycap, so seating it has to bring the size back as well.
  EXPECT_LT(Distance(Cap(0)->object()->LocalScale(), level->sizeInit), 1e-3f);
}

TEST_F(Keycaps, PickingAnotherKeycapMovesThePick) {
  Hand& hand = Start();
  hand.Tap(Cap(2));
  hand.Wait(0.6f);
  EXPECT_LT(Distance(Cap(2)->object()->LocalScale(), level->sizeIncrease), 1e-3f);

  hand.Tap(Cap(3));
  hand.Wait(0.6f);
  EXPECT_EQ(Picked(), 1);
  EXPECT_TRUE(Cap(3)->IsPicked);
  EXPECT_LT(Distance(Cap(2)->object()->LocalScale(), level->sizeInit), 1e-3f);
  // Losing the pick also brings the keycap upright again, within half a degree.
  EXPECT_NEAR(Cap(2)->object()->Angle(), 0, 0.5f);
}

TEST_F(Keycaps, ASeatedKeycapAndItsSwitchTakeNoMoreTaps) {
  Hand& hand = Start();
  hand.Tap(Cap(4));
  hand.Tap(Switch(4));
  hand.Wait(0.6f);

  hand.TapAt(Cap(4));
  EXPECT_FALSE(Cap(4)->IsPicked);
  // The seated keycap and its switch share this point, so an empty result means that neither
  // catches the pointer.
  EXPECT_EQ(pointer::Pick(Camera::Main()->WorldToScreen(Switch(4)->object()->Position2D())),
            Ref<Object>())
      << "the switch lets taps through";
}

TEST_F(Keycaps, TheLastKeycapEndsTheLevelAtOnceAndBlocksTheRest) {
  Hand& hand = Start();
  for (size_t i = 0; i < level->keycaps.size(); ++i) {
    // The block may come only with the last pair, so it is checked before every pair, and no wait
    // follows the final tap.
    EXPECT_FALSE(level->isBlock);
    hand.Tap(Cap(i));
    hand.Tap(Switch(i));
  }
  EXPECT_TRUE(level->isBlock);
  EXPECT_TRUE(IsEnding());
}

}  // namespace
}  // namespace kk

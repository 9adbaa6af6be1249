/*
 * Shakes the bottle of Level8 one frame at a time and checks how the pressure builds, leaks away
 * and at last frees the cork. Each test sets the pressure itself, so it starts right at the value
 * it is about.
 */
#include "levels/main/shaken_bottle/shaken_bottle.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "levels/level_test.h"

namespace kk {
namespace {

using ShakenBottle = test::LevelTest;

// Moves the bottle by that much in one frame.
void Shake(Hand& hand, Ref<Level8> level, float dx) {
  // The whole distance is covered before a single frame runs, so the level sees dx as that frame's
  // movement.
  level->bottle->Translate({dx, 0, 0});
  hand.Wait(Hand::kFrame);
}

TEST_F(ShakenBottle, OnlyMovingMoreThanATenthAFrameBuildsPressureAndSounds) {
  Hand& hand = Play("Level8");
  const auto level = Find<Level8>("Stage");
  int sounds = 0;
  // The listener refers to a local counter, so it has to be removed before the test returns.
  audio::SetListener([&](const audio::Played& played) {
    sounds += std::ranges::count(level->acShake, played.clip);
  });
  level->pressure = 50;

  // A tenth is not yet enough: thirty such frames, to and fro, only let the pressure leak.
  for (int i = 0; i < 30; ++i) Shake(hand, level, i % 2 ? 0.1f : -0.1f);
  EXPECT_LT(level->pressure, 50);
  EXPECT_EQ(sounds, 0);

  level->pressure = 50;
  Shake(hand, level, 0.25f);
  // The gain is frame time times rate times distance, with nothing leaking in a shaken frame.
  EXPECT_NEAR(level->pressure, 50 + Hand::kFrame * level->pressureIncreaseRate * 0.25f, 1e-3f);
  EXPECT_FLOAT_EQ(level->fxBubble->rate, 2);  // 2.5 rounds to even
  EXPECT_FLOAT_EQ(level->fxAmbient->rate, std::nearbyint(level->pressure * 5));
  Shake(hand, level, -0.45f);
  // The direction does not matter: 0.45 times 10 is 4.5, which rounds to the even 4.
  EXPECT_FLOAT_EQ(level->fxBubble->rate, 4);
  EXPECT_EQ(sounds, 1);  // the second came too soon after the first
  audio::SetListener(nullptr);
}

TEST_F(ShakenBottle, PressureLeaksWhileStillAndLiftsTheCork) {
  Hand& hand = Play("Level8");
  const auto level = Find<Level8>("Stage");
  level->pressure = 50;
  hand.Wait(1);
  EXPECT_NEAR(level->pressure, 45, 0.1f);
  // About 5 leaks away in a second, and the cork's height follows the pressure as a share of 100.
  EXPECT_NEAR(level->corkRB->object()->LocalPosition().y, level->maxCorkLocalY * 0.45f, 0.01f);
}

TEST_F(ShakenBottle, TheCorkFliesAtOneBelowFullPressure) {
  Hand& hand = Play("Level8");
  const auto level = Find<Level8>("Stage");
  level->pressure = 98.9f;  // loses a little in a still frame
  hand.Wait(Hand::kFrame);
  EXPECT_FALSE(IsEnding());

  // A still frame leaks less than 0.2, so the pressure is still above 99 when it is checked.
  level->pressure = 99.2f;
  hand.Wait(Hand::kFrame);
  EXPECT_TRUE(IsEnding());
  EXPECT_FALSE(level->dragger->Enabled());
  EXPECT_FALSE(level->corkRB->IsKinematic());
  const float lifted = level->corkRB->object()->Position().y;
  hand.Wait(0.2f);
  EXPECT_GT(level->corkRB->object()->Position().y, lifted + 1);
  EXPECT_EQ(level->char1->state.Current(0)->name, "char1_cheer");
}

}  // namespace
}  // namespace kk

/*
 * Posts pointer events as a platform would and checks what the game sees frame by frame. Posted
 * events wait in a queue until a step takes them in.
 */
#include "engine/input/input.h"

#include "support/scene_test.h"

namespace kk {
namespace {

using Input = test::SceneTest;

// Four events arrive before one step. They are spread over three frames, because in a single frame
// the press and its release would cancel out.
TEST_F(Input, AStrokeShorterThanAFrameIsStillAPressADragAndARelease) {
  input::PostMove({10, 10});
  input::PostButton(true);
  input::PostMove({90, 10});
  input::PostButton(false);

  const std::pair<TouchPhase, float> frames[] = {
      {TouchPhase::Began, 10}, {TouchPhase::Moved, 90}, {TouchPhase::Ended, 90}};
  for (const auto& [phase, x] : frames) {
    Step();
    EXPECT_EQ(input::FirstTouch().value().phase, phase);
    EXPECT_EQ(input::PointerPosition().x, x);
  }
  Step();
  EXPECT_FALSE(input::FirstTouch());
}

TEST_F(Input, ATakenPressIsHiddenToItsRelease) {
  PressScreen({1, 1});
  input::TakePointer();
  EXPECT_FALSE(input::PointerPressed());
  Release();
  EXPECT_FALSE(input::PointerReleased());
  // The raw pointer still reports what was taken. The next press belongs to everyone again.
  EXPECT_TRUE(input::RawPointer().released);
  PressScreen({1, 1});
  EXPECT_TRUE(input::PointerPressed());
}

TEST_F(Input, LosingFocusReleases) {
  PressScreen({1, 1});
  input::PostFocusLost();
  Step();
  EXPECT_TRUE(input::PointerReleased());
}

}  // namespace
}  // namespace kk

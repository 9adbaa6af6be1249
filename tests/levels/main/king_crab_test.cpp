/*
 * Puts a crab together from parts and checks how each part is lifted, layered, kept within its
 * height limits and locked in place. Some tests call MouseDown and MouseUp directly, to get clicks
 * with no drag frame between them, while the others drag with the simulated hand. The last test
 * follows the closing steps from the garnish and steam to the win.
 */
#include "levels/main/king_crab/king_crab.h"

#include <cmath>

#include "engine/render/camera.h"
#include "levels/level_test.h"

namespace kk {
namespace {

class KingCrab : public test::LevelTest {
 protected:
  static Ref<KingCrabPathControllers> Part(std::string_view name) {
    return Find<KingCrabPathControllers>(std::string("/Parts/") + std::string(name));
  }
  // The remainder brings the angle into the range -180 to 180, so 355 reads as -5 and small tilts
  // either way can be compared.
  static float Tilt(Ref<Object> part) { return std::remainder(part->Angle(), 360.f); }
};

TEST_F(KingCrab, APartJumpsUpWhenPickedAndIsDrawnAboveTheRest) {
  Hand& hand = Play("Level53");
  const auto claw = Part("LeftClaw");
  const Vec3 before = claw->object()->Position();

  claw->MouseDown();
  // The jump of 0.4 happens within the press itself, while the turn to upright takes a moment
  // longer.
  EXPECT_LT(Distance(claw->object()->Position(), before + Vec3(0, 0.4f, 0)), 1e-4f);
  EXPECT_EQ(claw->spriteRenderer->sortingOrder, 26);
  hand.Wait(0.2f);
  EXPECT_NEAR(Tilt(claw->object()), 0, 0.01f);
  claw->MouseUp();
  Part("Shell")->MouseDown();
  // Each pick takes the next drawing order, 26 and then 27, so the part picked last lies on top.
  EXPECT_EQ(Part("Shell")->spriteRenderer->sortingOrder, 27);
  Part("Shell")->MouseUp();
}

// The pause and restart buttons take the top 160 of the screen's 1080 units of width.
TEST_F(KingCrab, APartHeldHighStaysBelowTheTopButtonsEvenTapAfterTap) {
  Hand& hand = Play("Level53");
  const auto shell = Part("Shell");
  const Rect view = Camera::Main()->ViewRect();
  // Screen units are turned into world units by the width: in a view 5.4 wide, 160 of 1080 come to
  // 0.8.
  const float highest = view.Max().y - 160 * view.width / 1080;

  hand.DragOnto(shell, Vec2(view.x + 0.3f, view.Max().y));
  EXPECT_NEAR(shell->object()->Position().y, highest, 1e-3f);
  // Each press lifts the part by 0.4, so three of them without a limit would take it 1.2 too high.
  for (int tap = 0; tap < 3; ++tap) {  // clicks shorter than a frame, so with no drag between
    shell->MouseDown();
    shell->MouseUp();
  }
  EXPECT_NEAR(shell->object()->Position().y, highest, 1e-3f);
  EXPECT_TRUE(Hand::FreePixel(shell));
}

TEST_F(KingCrab, AMissStopsAboveTheBannerAndLiesTiltedAgain) {
  Hand& hand = Play("Level53", 3);
  const auto leg = Part("RightBackLeg");
  const float start = Tilt(leg->object());
  // The starting tilt is a whole number of degrees.
  EXPECT_NEAR(start, std::round(start), 1e-3f);

  hand.DragOnto(leg, Vec2(0, -6));
  hand.Wait(0.2f);
  EXPECT_NEAR(leg->object()->Position().y, -3.8f, 1e-4f);
  EXPECT_FALSE(leg->item->IsCorrect);
  const float tilt = Tilt(leg->object());
  // A missed part gets a tilt from -10 to 9 degrees, with 0.01 allowed for rounding.
  EXPECT_GE(tilt, -10.01f);
  EXPECT_LE(tilt, 9.01f);
  EXPECT_EQ(leg->spriteRenderer->sortingOrder, 26);
}

TEST_F(KingCrab, TheLastPartBringsGarnishAndSteamAndTwoSecondsLaterTheWin) {
  Hand& hand = Play("Level53");
  const auto parts = FindAll<KingCrabPathControllers>();
  for (const auto part : parts) hand.DragOnto(part, part->placeholder);
  EXPECT_FALSE(hand.Grab(parts[0]));  // A placed part stays.
  EXPECT_TRUE(parts[1]->IsBlocked);

  const auto level = FindFirst<NewLevel53>();
  EXPECT_TRUE(level->smokeParticle->object()->IsActive());
  EXPECT_LT(level->decoration->color.a, 0.5f);
  // The garnish needs about a second to fade in, and the win must fall between 1.1 and 2.1 seconds
  // after the last part.
  hand.Wait(1.1f);
  EXPECT_NEAR(level->decoration->color.a, 1, 1e-3f);
  EXPECT_FALSE(IsEnding());
  hand.Wait(1);
  EXPECT_TRUE(IsEnding());
}

}  // namespace
}  // namespace kk

/*
 * Plays Level62 with a simulated hand that strokes crooked pictures straight, and checks when a
 * picture counts as correct, locks and shines. The last test goes through the whole order of
 * events: the cat's two hands each knock one picture crooked again, and the level ends only after
 * both have been set straight a second time.
 */
#include "levels/main/askew_pictures/askew_pictures.h"

#include "engine/physics2d/collider.h"
#include "engine/render/camera.h"
#include "levels/level_test.h"

namespace kk {
namespace {

class AskewPictures : public test::LevelTest {
 protected:
  // Signed, so that 343 degrees reads as -17 and the sign tells which way to stroke.
  static float Tilt(Ref<PictureRotationController> controller) {
    const float angle = controller->picture->object()->Angle();
    return angle > 180 ? angle - 360 : angle;
  }

  // Strokes across the picture until it is within `within` degrees of straight, and lets go.
  static void Straighten(Hand& hand, Ref<PictureRotationController> controller,
                         float within = 0.4f) {
    ASSERT_TRUE(hand.Grab(controller));
    // Strokes shrink with the tilt so as not to overshoot: at 17 degrees they are 0.05 long at
    // speed 0.2, at 1 degree 0.01 at 0.025. The limit of 900 frames lets a picture that never
    // comes straight fail the test instead of hanging it.
    for (int frame = 0; frame < 900 && std::abs(Tilt(controller)) > within; ++frame) {
      const float tilt = Tilt(controller);
      const float stroke = std::clamp(std::abs(tilt) / 100, 0.003f, 0.05f);
      hand.MoveBy({tilt > 0 ? -stroke : stroke, 0}, std::clamp(std::abs(tilt) / 40, 0.004f, 0.2f));
    }
    hand.Release();
  }

  static bool Pressable(Ref<PictureRotationController> controller) {
    return controller->Get<Collider2D>()->Enabled();
  }
};

// The limit lies between 1.14 and 1.2 degrees, and 359 has to count as one degree the other way.
TEST_F(AskewPictures, StraightIsWithinAboutADegreeAndAHalf) {
  for (const auto& [degrees, upright] : {std::pair{0.f, true},
                                         {1.f, true},
                                         {-1.f, true},
                                         {359.f, true},
                                         {1.14f, true},
                                         {1.2f, false},
                                         {2.f, false},
                                         {-2.f, false},
                                         {180.f, false}}) {
    EXPECT_EQ(PictureRotationController::IsUpright(RotationZ(degrees)), upright) << degrees;
  }
}

TEST_F(AskewPictures, LettingGoCrookedDoesNothing) {
  Hand& hand = Play("Level62");
  const auto fish = Find<PictureRotationController>("/Wall/Fish");
  const float before = Tilt(fish);

  ASSERT_TRUE(hand.Grab(fish));
  hand.MoveBy({0.5f, 0}, 0.1f);
  hand.Release();
  const float after = Tilt(fish);
  EXPECT_GT(after, before);
  hand.Wait(0.6f);
  // Exact equality, because a picture let go while crooked must not drift or turn itself straight.
  EXPECT_EQ(Tilt(fish), after);
  EXPECT_FALSE(fish->picture->IsCorrect);
  EXPECT_TRUE(Pressable(fish));
  EXPECT_FALSE(fish->glassShine->Enabled());
}

TEST_F(AskewPictures, AFastStrokeTurnsNoFasterThanFourPixelsAFrame) {
  Hand& hand = Play("Level62");
  const auto fish = Find<PictureRotationController>("/Wall/Fish");
  const float before = Tilt(fish);

  ASSERT_TRUE(hand.Grab(fish));
  const Spot farRight = Spot::OnScreen({1080, 600});
  constexpr int kFrames = 8;
  for (int frame = 0; frame < kFrames; ++frame) hand.Steer(farRight);
  // Read before the release, so that nothing the release sets off is measured.
  const float turned = Tilt(fish) - before;
  hand.Release();
  // Each frame's stroke is far longer than 4 pixels.
  EXPECT_NEAR(turned, kFrames * fish->speed * 4 * Hand::kFrame, 0.05f);
}

TEST_F(AskewPictures, AStraightPictureShinesAndTakesNoMoreStrokes) {
  Hand& hand = Play("Level62");
  const auto fish = Find<PictureRotationController>("/Wall/Fish");

  Straighten(hand, fish);
  EXPECT_TRUE(fish->picture->IsCorrect);
  EXPECT_TRUE(fish->glassShine->Enabled());
  EXPECT_FALSE(Pressable(fish));
  hand.Wait(0.55f);
  // Straighten lets go up to 0.4 degrees off; the picture turns the rest of the way by itself.
  EXPECT_NEAR(Tilt(fish), 0, 1e-3f);
}

TEST_F(AskewPictures, TheCatKnocksEachOfItsPicturesOnceAndOnlyThenCanTheWallBeWon) {
  Hand& hand = Play("Level62");
  const auto level = Find<LvRotatePicture>("/Stage");
  // Straightening pic3 brings the first hand, so it is left for later to see each knock
  // separately.
  for (const auto& controller : level->pictureRotationControllers) {
    if (controller != level->pic3) Straighten(hand, controller);
  }
  hand.Wait(3);
  // The second hand has knocked its picture the other way, which now counts when set straight.
  EXPECT_NEAR(Tilt(level->pic4), 17, 0.01f);
  EXPECT_FALSE(level->pic4->picture->IsCorrect);
  Straighten(hand, level->pic4);
  EXPECT_TRUE(level->pic4->picture->IsCorrect);
  const Vec3 home = level->catHand1->Position();

  Straighten(hand, level->pic3);
  // Already straight, but not correct while its one knock is still to come.
  EXPECT_FALSE(level->pic3->picture->IsCorrect);
  hand.Wait(0.5f + 0.6f + 0.3f);
  EXPECT_FALSE(IsEnding());
  // Caught in the middle of the knock: past -5 but not yet at -17, and it cannot be grabbed until
  // it comes to rest.
  EXPECT_LT(Tilt(level->pic3), -5);
  EXPECT_FALSE(Pressable(level->pic3));
  hand.Wait(0.55f);
  EXPECT_NEAR(Tilt(level->pic3), -17, 0.01f);
  EXPECT_TRUE(Pressable(level->pic3));
  hand.Wait(0.3f);
  EXPECT_LT(Distance(level->catHand1->Position(), home), 1e-3f);

  // The knock is spent, so this time it counts and the level is won.
  Straighten(hand, level->pic3);
  EXPECT_TRUE(level->pic3->picture->IsCorrect);
  hand.Wait(0.6f);
  // The win shows with a delay: the background is still the old one here and has changed a second
  // later.
  EXPECT_NE(Camera::Main()->background, level->camClor);
  hand.Wait(1);
  EXPECT_EQ(Camera::Main()->background, level->camClor);
  for (const auto& outline : level->outLines) EXPECT_TRUE(outline->IsPlaying());
  EXPECT_TRUE(IsEnding());
}

}  // namespace
}  // namespace kk

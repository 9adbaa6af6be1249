/*
 * Builds small scenes from text, lets simulated frames or seconds pass, and checks what loops,
 * touch, particles and screen walls did to objects, volumes and colliders. Sounds, haptic pulses
 * and forwarded contacts are read back from the lists sounds, pulses and events. Time moves
 * through calls such as Step and Pass, so an expectation depends on how much time the lines above
 * it have let go by.
 */
#include "utilities/contact_forwarders.h"
#include "utilities/loop_animations.h"
#include "utilities/loop_effects.h"
#include "utilities/particle_extension.h"
#include "utilities/screen_walls.h"
#include "utilities/utilities_test.h"

namespace kk {
namespace {

using namespace testing;
using EffectsTest = test::UtilitiesTest;
using WallsTest = test::UtilitiesTest;

TEST_F(EffectsTest, LoopsWrapAndOnlySomeStandStillInAPause) {
  Stage(R"(
  Pulse: {LoopAnimTransformScale: {cycleDuration: 2, timeOffset: 0.5, scaleCurve: linear}}
  Blink: {SpriteRenderer: {color: ff0000}, LoopAnimSpriteRendererFade: {cycleDuration: 4, alphaCurve: linear}})");
  Step(59);
  // One second has run, and the offset counts as time already spent: (1 + 0.5) / 2 = 0.75 of a
  // cycle.
  EXPECT_NEAR(Find("Pulse")->LocalScale().x, 0.75, 1e-3);
  Time::SetScale(0);
  Step(60);
  // The scale loop runs on through the pause: (2 + 0.5) / 2 = 1.25 cycles, which wraps to 0.25.
  // The fade stays where the pause caught it, at 1 / 4 of its cycle.
  EXPECT_NEAR(Find("Pulse")->LocalScale().x, 0.25, 1e-3);
  EXPECT_THAT(Find<SpriteRenderer>("Blink")->color, IsAt(1, 0, 0, 0.25f));
}

TEST_F(EffectsTest, MovingLoopsGoBackToRestWhenDisabled) {
  for (const std::string loop : {"LoopAnimTransformFloating", "LoopAnimVibratePosition"}) {
    Stage("\n  Boat: {at: [1, 2], " + loop + ": {}}");
    Pass(0.4f);
    EXPECT_GT(Distance(Find("Boat")->Position2D(), {1, 2}), 0.01) << loop;
    // The offset is taken back within this call, as no frame runs before the next check.
    Find<Component>("Boat")->SetEnabled(false);
    EXPECT_THAT(Find("Boat")->Position(), IsAt(1, 2)) << loop;
  }
}

TEST_F(EffectsTest, SoundsAndHapticsRepeatWhileEnabled) {
  AddClip("hum", 0.5f);
  Stage(R"(
  Pump: {LoopSound: {clip: hum, audioSource: .}, AudioSource: {}, LoopVibrateHaptic: {duration: 1}})");
  Pass(1.6f);
  EXPECT_EQ(sounds.size(), 2);
  // One pulse at the start and one after a second; the third would come at two seconds.
  EXPECT_EQ(pulses.size(), 2);
  Find<LoopSound>("Pump")->SetEnabled(false);
  Find<LoopVibrateHaptic>("Pump")->SetEnabled(false);
  Pass(2);
  // Disabling leaves a default Pulse as the last entry, and none follows it in the next two
  // seconds.
  EXPECT_EQ(pulses.back(), haptics::Pulse());
  Find<LoopSound>("Pump")->SetEnabled(true);
  // The sound starts within the enabling call, and the time spent disabled has added none.
  EXPECT_EQ(sounds.size(), 3);
}

TEST_F(EffectsTest, RubbingIsMeasuredInsideItsAreaFromTheLastFrame) {
  Stage(R"(
  Cloth:
    AudioSource: {volume: 0}
    AdjustVolumeByTouchSpeed: {audioSource: ., speedMultiplier: 0.1, volumeMapCurve: linear})");
  const auto cloth = Find<AdjustVolumeByTouchSpeed>("Cloth");
  Press({-4, 0.5f});
  Move({-0.4f, 0.5f});
  // This move came from x = -4, outside the area, so it has no earlier point inside to be measured
  // from.
  EXPECT_EQ(cloth->totalSpeed, 0);
  Move({0.5f, 0.5f});
  EXPECT_NEAR(cloth->totalSpeed, 6, 1e-2);
  EXPECT_NEAR(cloth->audioSource->volume, 0.06, 1e-3);
  Time::SetScale(0);
  Step();
  EXPECT_EQ(cloth->audioSource->volume, 0);
}

TEST_F(EffectsTest, ParticlesArePlacedAndPlayedIfTheyExist) {
  Stage("\n  Sparks: {scale: 5, ParticleSystem: {burst: 3}}");
  const auto sparks = Find<ParticleSystem>("Sparks");
  ParticleSystemExtension::PlayIfExisted(nullptr, Vec3(1), Vec2(1, 0), 2);
  ParticleSystemExtension::PlayIfExisted(sparks, Vec3(1), Vec2(1, 0), 2);
  // The local up axis now points along the given direction (1, 0), and the scale of 5 has become
  // 2, so one unit up lands at x = 1 + 2 = 3.
  EXPECT_THAT(sparks->object()->TransformPoint({0, 1, 0}), IsAt(3, 1, 1));
  EXPECT_EQ(sparks->ParticleCount(), 3);
  ParticleSystemExtension::StopParticlesGroup({sparks, nullptr});
  EXPECT_FALSE(sparks->IsEmitting());
}

TEST_F(WallsTest, TheyStandOutsideTheViewAndFollowItsSize) {
  Stage(
      "\n  Walls: {CreateWall2DAroundScreen: {wallDirectionEnableMask: 15, wallSpaceExpand: 0.5}}");
  // The numbers fit a view 9 wide and 16 high with walls 1 thick. The top wall is centred at 8 +
  // 0.5 of extra space + 0.5 of half thickness = 9, and the side walls at 4.5 + 0.5 + 0.5 = 5.5.
  const std::tuple<const char*, Vec2, Vec2> walls[] = {{"Wall-TOP", {0, 9}, {13, 1}},
                                                       {"Wall-BOTTOM", {0, -9}, {13, 1}},
                                                       {"Wall-LEFT", {-5.5f, 0}, {1, 20}},
                                                       {"Wall-RIGHT", {5.5f, 0}, {1, 20}}};
  for (const auto& [name, center, size] : walls) {
    EXPECT_THAT(Find(name)->Position(), IsAt(center.x, center.y)) << name;
    EXPECT_THAT(Find<BoxCollider2D>(name)->Size(), IsAt(size.x, size.y)) << name;
  }
  Camera::Main()->orthographicSize = 6;
  Step();
  // The walls are placed anew when the camera changes: 6 + 0.5 + 0.5 = 7.
  EXPECT_THAT(Find("Wall-TOP")->Position(), IsAt(0, 7));
}

TEST_F(WallsTest, OnceSetUpTheyStopABallWhoseContactsAreForwarded) {
  Stage(R"(
  Walls: {CreateWall2DAroundScreen: {wallDirectionEnableMask: 2, isAutoSetUpWallOnStart: false}}
  Hoop: {at: [0, -3], BoxCollider2D: {isTrigger: true}, ForwardTriggerEvent: {}}
  Ball: {Rigidbody2D: {}, CircleCollider2D: {radius: 0.5}, ForwardCollision2DEvent: {}})");
  Record(Find<ForwardTriggerEvent>("Hoop")->onTriggerEnter, "in");
  Record(Find<ForwardTriggerEvent>("Hoop")->onTriggerExit, "out");
  Record(Find<ForwardCollision2DEvent>("Ball")->onCollisionEnter, "landed");
  EXPECT_EQ(Find("Walls")->ChildCount(), 0);
  Find<CreateWall2DAroundScreen>("Walls")->SetUpWall();
  EXPECT_EQ(Find("Walls")->ChildCount(), 1);
  Pass(3);
  // The bottom wall's upper face is at the view's edge, -8, and the ball's radius of 0.5 keeps its
  // centre above that.
  EXPECT_NEAR(Find("Ball")->Position().y, -7.5, 0.05);
  EXPECT_THAT(events, ElementsAre("in", "out", "landed"));
}

}  // namespace
}  // namespace kk

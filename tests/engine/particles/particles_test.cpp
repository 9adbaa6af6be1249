/*
 * Plays particle systems for a set time and checks how many particles live and where they are.
 * LoadSystem builds a scene with one object, Fx, from YAML fragments, and the tests then step the
 * world. Expected counts follow from bursts, rate and lifetime.
 */
#include "engine/particles/particle_system.h"
#include "support/scene_test.h"

namespace kk {
namespace {

class ParticlesTest : public test::SceneTest {
 protected:
  // The first text goes inside the ParticleSystem, the second beside it, for the object's position
  // or children.
  Ref<ParticleSystem> LoadSystem(const std::string& fields, const std::string& more = "") {
    Load("objects: {Fx: {ParticleSystem: {" + fields + "}, " + more + "}}");
    return Find<ParticleSystem>("Fx");
  }
};

TEST_F(ParticlesTest, PlaysBurstsWithItsChildrenAndThenEnds) {
  const auto fx = LoadSystem("burst: 5, bursts: [[3, 0.5]], lifetime: 0.75",
                             "children: {Smoke: {ParticleSystem: {burst: 2, delay: 0.2}}}");
  const auto smoke = Find<ParticleSystem>("Smoke");
  Step();
  EXPECT_FALSE(fx->IsPlaying());
  fx->Play();
  EXPECT_EQ(fx->ParticleCount(), 5);
  EXPECT_EQ(smoke->ParticleCount(), 0);
  Pass(0.6f);
  // The first 5 live for 0.75 seconds and 3 more came at 0.5, so at 0.6 there are 8.
  EXPECT_EQ(fx->ParticleCount(), 8);
  EXPECT_EQ(smoke->ParticleCount(), 2);
  Pass(0.8f);
  // The last burst dies at 0.5 + 0.75 = 1.25 seconds, before the 1.4 reached here.
  EXPECT_FALSE(fx->IsPlaying());
}

TEST_F(ParticlesTest, ALoopFollowsItsRateAndLeavesTheSharedGeneratorAlone) {
  const auto fx =
      LoadSystem("playOnEnable: true, loop: true, prewarm: true, rate: 10, lifetime: 2");
  const Generator before = Random();
  Step();
  // Prewarming fills the loop at once to rate times lifetime, 10 * 2 = 20.
  EXPECT_NEAR(fx->ParticleCount(), 20, 1);
  fx->rate = 40;
  Pass(3);
  EXPECT_NEAR(fx->ParticleCount(), 80, 1);
  fx->Stop();
  Pass(1);
  // Stopping lets living particles finish: after half a lifetime half of the 80 are left.
  EXPECT_NEAR(fx->ParticleCount(), 40, 1);
  fx->object()->SetActive(false);
  EXPECT_EQ(fx->ParticleCount(), 0);
  // The copy taken at the start gives the same next number, so the particles drew none from the
  // shared generator.
  EXPECT_EQ(Generator(before).Next(), Random().Next());
}

TEST_F(ParticlesTest, ParticlesLeaveAsTheObjectIsPlacedAndFallDownTheWorld) {
  for (const bool local : {false, true}) {
    const auto fx = LoadSystem("burst: 1, spread: 0, speed: 1, gravity: 1, lifetime: 9",
                               "position: [5, 0], rotation: -90, scale: 2");
    fx->localSpace = local;
    fx->Play();
    Pass(1);
    fx->object()->Translate({10, 0, 0});
    // The turn and scale send the particle 2 units to the right, from 5 to 7, and it falls 0.5 * 1
    // * 2 = 1. Only in local space does it follow the later move by 10.
    EXPECT_LT(Distance(fx->Bounds().Center(), Vec2(local ? 17 : 7, -1)), 0.03f) << local;
    EXPECT_NEAR(fx->Bounds().width, 0.6f, 1e-3f);
  }
}

}  // namespace
}  // namespace kk

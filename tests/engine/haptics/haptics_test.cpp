/*
 * Replaces the vibration device with a recorder and checks which pulses the haptics calls send to
 * it. The calls act at once, so no frames are stepped.
 */
#include "engine/haptics/haptics.h"

#include "support/scene_test.h"

namespace kk {
namespace {

using haptics::Pulse;
using testing::ElementsAre;
using testing::Field;

class Haptics : public test::SceneTest {
 protected:
  Haptics() {
    haptics::SetDevice([this](const Pulse& pulse) { felt.push_back(pulse); });
  }

  std::vector<Pulse> felt;
};

TEST_F(Haptics, TheSwitchStopsWhatLastsAndSilencesTheRest) {
  haptics::PlayContinuous(2, 0.5f, 3);
  haptics::SetEnabled(false);
  haptics::Play(HapticType::Success);
  haptics::Vibrate();
  haptics::PlayContinuous(1, 1, 1);

  // The strength of 2 arrives as 1. The empty pulse is the stop sent by switching off; the three
  // later calls send nothing.
  EXPECT_THAT(felt, ElementsAre(Pulse{1, 0.5f, 3}, Pulse{}));
}

TEST_F(Haptics, StoppingLeavesAOneShotAlone) {
  haptics::PlayContinuous(1, 1, 1);
  felt.clear();
  haptics::Play(HapticType::Success);
  haptics::Play(HapticType::None);
  haptics::StopContinuous();

  // Success has already taken the place of the lasting pulse, so stopping sends no empty pulse
  // that would cut it short.
  EXPECT_THAT(felt, ElementsAre(Field(&Pulse::type, HapticType::Success)));
}

TEST_F(Haptics, TheHeavyImpactStaysAsItWasTuned) {
  haptics::SetHeavyImpact(51, 8);
  haptics::Play(HapticType::HeavyImpact);

  // Strength is given out of 255 and time in milliseconds: 51 / 255 = 0.2 and 8 / 1000 = 0.008.
  EXPECT_FLOAT_EQ(felt.at(0).intensity, 0.2f);
  EXPECT_FLOAT_EQ(felt.at(0).seconds, 0.008f);
}

}  // namespace
}  // namespace kk

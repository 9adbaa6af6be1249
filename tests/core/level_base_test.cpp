/*
 * Runs one LevelBase in a small scene and checks what it does to sound groups, multitouch and
 * haptics, and in which order a level ends. The fixture writes the delay callbacks and the names
 * of played clips into one list. A test can therefore compare sounds and callbacks in a single
 * sequence.
 */
#include "core/level_base.h"

#include "core/audio_manager.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/haptics/haptics.h"
#include "engine/input/input.h"
#include "support/scene_test.h"

namespace kk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A level on its own: no level flow, game screen or ads.
class LevelBaseTest : public test::SceneTest {
 protected:
  LevelBaseTest() {
    AddClip("end");
    AddClip("success");
    Load(R"(
objects:
  Audio:
    AudioMixer:
      groups: [Master, Master/Music, Master/SFX]
      exposed: {MusicVolume: Master/Music, SFXVolume: Master/SFX}
    AudioManager: {audioMixer: ., commonSounds: [[LevelEnd, end], [Success, success]]}
  Stage: {LevelBase: {isAllowMultitouch: false}}
  Loose: {AudioSource: {}}
  Routed: {AudioSource: {group: Master/Music}})");
    Step();
    level = LevelBase::instance;
    level->onBeforeEndDelay.Add([this] { events.push_back("before"); });
    level->onAfterEndDelay.Add([this] { events.push_back("after"); });
    audio::SetListener([this](const audio::Played& sound) { events.push_back(sound.clip->name); });
  }

  // Hands over the events and leaves the list empty, so each expectation sees only its own stretch
  // of time.
  std::vector<std::string> During(float seconds) {
    Pass(seconds);
    return std::exchange(events, {});
  }

  Ref<LevelBase> level;
  std::vector<std::string> events;
};

TEST_F(LevelBaseTest, ItRoutesLooseSourcesAndHoldsMultitouchAndItsBuzzForItsLife) {
  std::vector<float> buzzes;  // in seconds
  haptics::SetDevice([&](const haptics::Pulse& pulse) { buzzes.push_back(pulse.seconds); });
  haptics::PlayContinuous(0.3f, 0.1f, 2);
  EXPECT_EQ(Find<AudioSource>("Loose")->group, "Master/SFX");
  EXPECT_EQ(Find<AudioSource>("Routed")->group, "Master/Music");
  EXPECT_FALSE(input::MultitouchEnabled());
  DestroyNow(level->object());
  EXPECT_TRUE(input::MultitouchEnabled());
  EXPECT_THAT(buzzes, ElementsAre(2, 0));
  // The device lambda refers to the local vector, so it must be taken out before the test returns.
  haptics::SetDevice(nullptr);
}

TEST_F(LevelBaseTest, TheEndRunsOnceAndWaitsOutAPause) {
  level->EndGame();
  level->EndGame();
  EXPECT_THAT(During(0), ElementsAre("end", "before"));
  EXPECT_THAT(During(0.9f), IsEmpty());
  Time::SetScale(0);
  // Time at scale 0 does not count towards the delay: 0.9 and 0.2 seconds together pass it, these
  // 2 add nothing.
  EXPECT_THAT(During(2), IsEmpty());
  Time::SetScale(1);
  EXPECT_THAT(During(0.2f), ElementsAre("after"));
}

TEST_F(LevelBaseTest, TheDesignerCanReorderTheEnd) {
  level->playSuccessSoundOnEnd = true;
  level->playEndMusicBeforeDelay = false;
  level->beforeEndGameDelay = 0.5f;
  level->EndGame();
  // The first delay ends at 0.5 seconds, within the next call, and the second at about 1.5, within
  // the last.
  EXPECT_THAT(During(0.4f), ElementsAre("success"));
  EXPECT_THAT(During(1), ElementsAre("before"));
  EXPECT_THAT(During(0.2f), ElementsAre("end", "after"));
}

}  // namespace
}  // namespace kk

/*
 * Checks how the audio service sets volumes, chooses clips and comes into being when a scene has
 * none. A listener records each sound in played, so the tests look at what was asked for and
 * nothing has to be heard. Most tests load the service with LoadService, while the last two start
 * from an empty scene and let the first call create it.
 */
#include "core/audio_manager.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/store/prefs.h"
#include "support/scene_test.h"

namespace kk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

class AudioManagerTest : public test::SceneTest {
 protected:
  AudioManagerTest() {
    audio::SetListener([this](const audio::Played& sound) { played.push_back(sound); });
  }

  void LoadService() {
    // The dot points audioMixer at the mixer on the same object. Click is listed twice on purpose,
    // to show which entry wins.
    Load(R"(
objects:
  Audio:
    AudioMixer:
      groups: [Master, Master/Music, Master/SFX]
      exposed: {MusicVolume: Master/Music, SFXVolume: Master/SFX}
    AudioManager: {audioMixer: ., commonSounds: [[Click, [a, b]], [Click, c]]})");
    Step();
  }

  const AudioClip a = AddClip("a"), b = AddClip("b"), c = AddClip("c");
  std::vector<audio::Played> played;
};

TEST_F(AudioManagerTest, VolumesAreRestoredAndTurnTheMixer) {
  // Stored before the service loads, since it is the loading that has to restore it.
  prefs::SetFloat("MusicVolume", 0.5f);
  LoadService();
  AudioManager::Instance()->SetSFXVolume(0.25f);

  // Both expected values fit 80 * (volume - 1): 0.5 gives -40 and 0.25 gives -60.
  EXPECT_EQ(Find<AudioMixer>("Audio")->GetFloat("MusicVolume"), -40);
  EXPECT_EQ(Find<AudioMixer>("Audio")->GetFloat("SFXVolume"), -60);
  EXPECT_EQ(prefs::GetFloat("SFXVolume"), 0.25f);
}

TEST_F(AudioManagerTest, MusicLoopsAndKeepsItsLastVolume) {
  LoadService();
  AudioManager::PlayMusic(a, 0.2f);
  AudioManager::PlayMusic(b);

  EXPECT_EQ(played.back().clip, b);
  EXPECT_EQ(played.back().volume, 0.2f);
  EXPECT_EQ(played.back().group, "Master/Music");
  EXPECT_TRUE(played.back().loops);
}

TEST_F(AudioManagerTest, ACommonSoundPicksFromItsFirstPair) {
  LoadService();
  // Success has no entry among the common sounds and the next list holds only a null clip, so
  // neither call may play anything.
  AudioManager::PlaySFX(CommonSound::Success);
  AudioManager::PlaySFX(std::vector<AudioClip>{nullptr});
  EXPECT_TRUE(played.empty());

  // With an even choice, twenty plays miss one of the two clips about once in 524288 runs.
  for (int i = 0; i < 20; ++i) AudioManager::PlaySFX(CommonSound::Click);
  std::set<std::string> heard;
  for (const auto& sound : played) heard.insert(sound.group + " " + sound.clip->name);
  EXPECT_THAT(heard, UnorderedElementsAre("Master/SFX a", "Master/SFX b"));
}

TEST_F(AudioManagerTest, WithoutAServiceABareOneIsMade) {
  Load("objects: {}");
  EXPECT_FALSE(AudioManager::instanceExists());
  AudioManager::PlaySFX(a, 1);

  EXPECT_EQ(played.size(), 1u);
  EXPECT_EQ(AudioManager::Instance()->object()->name, "(singleton)AudioManager");
  EXPECT_THAT(logLines, ElementsAre(HasSubstr(">> Instantiating Singleton: AudioManager\n")));
}

TEST_F(AudioManagerTest, APrefabIsPreferredToABareService) {
  // A bare service has no common sounds, so the one sound played must come from this prefab.
  AddDocument("prefab", "AudioManager",
              "objects: {Audio: {AudioManager: {commonSounds: [[Click, c]]}}}");
  Load("objects: {}");
  AudioManager::PlaySFX(CommonSound::Click);

  EXPECT_EQ(played.size(), 1u);
  EXPECT_EQ(AudioManager::Instance()->object()->name, "(singleton)AudioManager");
}

}  // namespace
}  // namespace kk

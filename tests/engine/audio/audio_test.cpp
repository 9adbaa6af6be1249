/*
 * Plays synthesised clips into a loopback speaker and measures what comes out, so volume, pitch,
 * seams and pauses are judged by the sound itself. Record steps the game frame by frame and
 * captures a matching piece of sound each time; Listen first drops the short fade after a change.
 * The Heard measures turn the samples into numbers. The silent tests run without a speaker and
 * look only at the state of the source.
 */
#include "engine/audio/audio.h"

#include <cmath>
#include <cstdlib>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/speaker.h"
#include "engine/platform/platform.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"

namespace kk {
namespace {

using audio::Speaker;

// Low enough for two tones to be added without reaching full scale.
constexpr float kPeak = 0.25f;
constexpr float kSettle = 0.05f;  // seconds; changes are faded in

// A stretch of what came out of the speaker.
struct Heard {
  float Volume() const {  // 1 for one sine of kPeak
    double sum = 0;
    for (const float sample : samples) sum += sample * sample;
    // The mean square of a sine is half its squared peak, so the root of twice the mean gives the
    // peak back. It needs at least one sample.
    return static_cast<float>(std::sqrt(2 * sum / samples.size())) / kPeak;
  }
  float Hertz() const {
    int rises = 0;
    // A sine rises through zero once per period: 80 rises in 0.2 seconds are 400 Hz.
    for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    return static_cast<float>(rises) * Speaker::kLoopbackRate / samples.size();
  }
  // A click shows as a jump between neighbouring samples, which volume and pitch would hardly
  // reveal.
  float LargestStep() const {
    float largest = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
      largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    }
    return largest;
  }

  std::vector<float> samples;
};

class Audio : public test::SceneTest {
 protected:
  Audio() {
    // The speaker is a member and so already open here; it is set before the scene creates its
    // source.
    audio::SetSpeaker(speaker);
    Load(R"(
      objects:
        Radio:
          AudioSource: {group: Master/SFX}
          AudioMixer:
            groups: [Master, Master/Music, Master/SFX]
            exposed: {All: Master, Music: Master/Music, Effects: Master/SFX})");
    source = Find<AudioSource>("Radio");
  }

  AudioClip Synth(float seconds, const std::string& effects) {
    const std::string file = folder.Path() / fmt::format("{}.ogg", ++clips);
    // Needs sox on the machine. Without an input file (-n) it generates the sound from the
    // effects, and -R keeps its random numbers the same on each run.
    const auto command = fmt::format("sox -R -r 22050 -c 1 -n -C 6 '{}' {}", file, effects);
    EXPECT_EQ(std::system(command.c_str()), 0);
    return std::make_shared<ClipData>(ClipData{effects, seconds, file});
  }
  static std::string Sine(float seconds, int hertz) {
    return fmt::format("synth {} sine {} vol {}", seconds, hertz, kPeak);
  }
  AudioClip Tone(float seconds, int hertz = 400) { return Synth(seconds, Sine(seconds, hertz)); }

  Heard Record(float seconds) {
    Heard heard;
    for (int frame = 0; frame < RoundToInt(seconds / test::kFrame); ++frame) {
      Step();
      // One sixtieth of a second for each step, so that sound and game time advance together.
      const auto samples = speaker->Capture(Speaker::kLoopbackRate / 60);
      heard.samples.insert(heard.samples.end(), samples.begin(), samples.end());
    }
    return heard;
  }
  Heard Listen(float seconds = 0.2f) {
    // A call therefore uses up 0.05 seconds more than it returns, 0.25 by default, which counts
    // when positions are compared.
    Record(kSettle);
    return Record(seconds);
  }

  test::TempFolder folder;
  int clips = 0;
  std::shared_ptr<Speaker> speaker = Speaker::OpenLoopback();
  Ref<AudioSource> source;
};

TEST_F(Audio, AClipIsHeardToItsEndAndNoLonger) {
  source->clip = Tone(2);
  source->Play();

  // Recorded without settling, as the start belongs to what is measured.
  const Heard whole = Record(2);
  EXPECT_NEAR(whole.Volume(), 1, 0.03);
  EXPECT_NEAR(whole.Hertz(), 400, 2);
  EXPECT_LT(Listen().Volume(), 0.001);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Audio, ALoopHasNoSeamAndEndsWhenItIsSwitchedOff) {
  // A quarter second holds exactly 100 periods of 400 Hz, so the end joins the beginning smoothly
  // and any larger step comes from the player.
  source->clip = Tone(0.25f);
  source->loop = true;
  source->Play();

  const Heard rounds = Listen(2);
  EXPECT_NEAR(rounds.Volume(), 1, 0.03);
  EXPECT_LT(rounds.LargestStep(), kPeak / 5);

  source->loop = false;
  // The round in progress is still played out, which takes at most the length of the clip.
  Record(0.25f);
  EXPECT_LT(Listen().Volume(), 0.001);
}

TEST_F(Audio, VolumePitchAndMuteActOnWhatIsPlaying) {
  source->PlayOneShot(Tone(2), 0.5f);
  EXPECT_NEAR(Listen().Volume(), 0.5, 0.02);

  source->volume = 0.5f;
  source->pitch = 2;
  const Heard changed = Listen();
  // The 0.5 of the one-shot times the 0.5 of the source.
  EXPECT_NEAR(changed.Volume(), 0.25, 0.02);
  EXPECT_NEAR(changed.Hertz(), 800, 10);

  source->mute = true;
  EXPECT_LT(Listen().Volume(), 0.001);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(Audio, OneShotsMixAndStopCutsThemAll) {
  source->PlayOneShot(Tone(2, 400));
  source->PlayOneShot(Tone(2, 700));
  // Tones of different pitch add their power, not their peaks: the root of 1 + 1.
  EXPECT_NEAR(Listen().Volume(), std::sqrt(2), 0.05);

  source->Stop();
  EXPECT_LT(Listen().Volume(), 0.001);
}

TEST_F(Audio, AGroupFollowsItsOwnVolumeAndThoseAboveIt) {
  const auto mixer = Find<AudioMixer>("Radio");
  EXPECT_EQ(mixer->FindGroup("SFX"), "Master/SFX");
  source->PlayOneShot(Tone(2));

  mixer->SetFloat("Music", -80);
  mixer->SetFloat("Effects", -6);
  mixer->SetFloat("All", -6);
  audio::SetVolume(0.8f);
  // About half for each -6 decibels, times 0.8: 0.5 * 0.5 * 0.8 = 0.2. The -80 of the neighbouring
  // music group does not count.
  EXPECT_NEAR(Listen().Volume(), 0.2, 0.01);

  mixer->SetFloat("Effects", -80);
  // Exactly 0: -80 decibels is treated as silence, not as a very small factor.
  EXPECT_EQ(Listen().Volume(), 0);
}

TEST_F(Audio, EachKindOfPauseHoldsItsPlaceAndSeekMovesIt) {
  // One second at 400 Hz and one at 800, so the pitch tells which half is playing.
  source->clip = Synth(2, Sine(1, 400) + " : " + Sine(1, 800));
  source->Seek(1.1f);
  source->Play();
  EXPECT_NEAR(Listen().Hertz(), 800, 10);

  using platform::AppState;
  // The source, the whole audio system and the app going to the background each have their own way
  // to pause.
  const std::function<void(bool)> pauses[] = {
      [&](bool on) { on ? source->Pause() : source->Play(); }, audio::SetPaused,
      [](bool on) { platform::SetAppState(on ? AppState::Background : AppState::Foreground); }};
  for (const auto& pause : pauses) {
    source->Seek(0.5f);
    EXPECT_NEAR(Listen().Hertz(), 400, 10);
    pause(true);
    EXPECT_LT(Listen(1).Volume(), 0.001);
    // 0.5 from the seek and 0.25 from listening; the second spent paused adds nothing. The source
    // goes on at 400 Hz because 0.9 is still in the first half.
    EXPECT_NEAR(source->Time(), 0.75, 0.02);
    pause(false);
    EXPECT_NEAR(Listen(0.1f).Hertz(), 400, 15);
  }
}

TEST_F(Audio, MusicGoesOnAfterAFrameThatOutlastedItsBuffers) {
  source->clip = Tone(6);
  source->Play();
  Step();
  // Takes three seconds of sound with no step in between, as if a single frame had lasted that
  // long.
  speaker->Capture(3 * Speaker::kLoopbackRate);

  EXPECT_NEAR(Listen().Volume(), 1, 0.03);
}

TEST_F(Audio, ABrokenFileIsLoggedOnceAndKeepsItsTime) {
  source->PlayOneShot(std::make_shared<ClipData>(ClipData{"bad", 1, folder.Write("bad.ogg", "?")}));

  EXPECT_EQ(Listen().Volume(), 0);
  // Silent but still running for its stated second, so code that waits for the end of the clip
  // behaves as usual.
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("Cannot play 'bad'")).Times(1));
}

using SilentAudio = test::SceneTest;

TEST_F(SilentAudio, KeepsRealTimeAtItsPitch) {
  AddClip("hum", 1);
  Load("objects: {Radio: {AudioSource: {clip: hum, pitch: 2, playOnCreate: true}}}");
  const auto source = Find<AudioSource>("Radio");
  Time::SetScale(0);

  Pass(0.4f);
  // Sound follows real time and ignores the scale of 0: 0.4 seconds at pitch 2 make 0.8. Another
  // 0.15 bring it to 1.1, past the end.
  EXPECT_NEAR(source->Time(), 0.8, 0.04);
  EXPECT_TRUE(source->IsPlaying());
  Pass(0.15f);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SilentAudio, NothingComesOfANullClipOrAnInactiveSource) {
  const AudioClip hum = AddClip("hum", 1);
  std::vector<AudioClip> played;
  audio::SetListener([&](const audio::Played& sound) { played.push_back(sound.clip); });
  const auto source = Object::Create("Radio")->Add<AudioSource>();

  source->Play();
  source->PlayOneShot(nullptr);
  EXPECT_FALSE(source->IsPlaying());

  source->PlayOneShot(hum);
  // Deactivating stops the sound under way, and the request after it does not reach the listener.
  source->object()->SetActive(false);
  source->PlayOneShot(hum);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_THAT(played, testing::ElementsAre(hum));
}

TEST(Speaker, SaysNothingOnTheTerminalWhenThereIsNoCard) {
  testing::internal::CaptureStderr();
  // The result is ignored, since the test must hold with and without a sound card; audio libraries
  // may print their own errors when none is found.
  Speaker::Open();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace kk

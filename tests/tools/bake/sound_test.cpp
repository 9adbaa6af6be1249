/*
 * Bakes sound recipes and tunes, then has sox turn the baked clips back into samples to check
 * their length, loudness and ends. Hear must follow Bake, since it looks the clip up in the
 * mounted package; the error cases leave the baking to ExpectError.
 */
#include <algorithm>

#include "bake/process.h"
#include "bake/wave.h"
#include "bake_test.h"

namespace kk::bake {
namespace {

class SoundTest : public BakeTest {
 protected:
  Wave Hear(const char* name) {
    const AudioClip clip = package.FindClip(kLevel, name);
    if (!clip) Fail("no clip {}", name);
    const fs::path raw = tree.Path() / "heard.f32";
    // Raw samples carry no header, so Wave::Take has to be given the same single channel.
    bake::Run({"sox", clip->file, "-c", "1", raw});
    Wave wave = Wave::Take(raw, 1);
    EXPECT_NEAR(wave.Seconds(), clip->length, 0.001);
    return wave;
  }
};

TEST_F(SoundTest, RecipesAreMixedLevelledAndFreeOfClicks) {
  // Both chains of lid start at a phase of 25 percent, a crest, so a first sample near 0 shows
  // that the start was faded in. The pad makes the mix 0.1 + 0.2 = 0.3 seconds long.
  WriteInLevel("sounds.yaml", R"(
lid: [synth 0.1 sine 200 0 25, synth 0.1 sine 300 0 25 pad 0.2]
hum: {loop: true, peak: -20, mix: synth 0.5 sine 100.5})");
  Bake();

  const Wave lid = Hear("lid");
  EXPECT_NEAR(lid.Seconds(), 0.3, 0.001);
  EXPECT_NEAR(std::ranges::max(lid.samples), 0.5, 0.05);
  EXPECT_NEAR(lid.samples.front(), 0, 0.05);
  EXPECT_NEAR(lid.samples.back(), 0, 0.05);

  const Wave hum = Hear("hum");  // It stops at a crest, a quarter of a wave too late.
  // A peak of -20 dB is a tenth of full scale.
  EXPECT_NEAR(std::ranges::max(hum.samples), 0.1, 0.01);
  EXPECT_NEAR(hum.samples.back(), hum.samples.front(), 0.02);
}

TEST_F(SoundTest, ALoopedTuneLastsExactlyItsBars) {
  const std::string tune = "X:1\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\nCDEF|\nQ:1/4=120\nGAzz|\n";
  WriteInLevel("once.abc", tune);
  WriteInLevel("round.abc", "% loop\n" + tune);
  Bake();
  // Four beats at 240 last 1 second and four at 120 last 2, the closing rests included.
  EXPECT_NEAR(Hear("round").Seconds(), 3, 0.001);
  // Played once, the tune may end with its last note, at 2 seconds, or ring on up to 3.5.
  EXPECT_NEAR(Hear("once").Seconds(), 2.75, 0.75);
}

TEST_F(SoundTest, MistakesAreReportedWithFileLineAndReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"b: [", "bad YAML"},
      {"b:", "sound 'b': it has no chain"},
      {"b: synth 0.1 sine 200 lowpas 9", "sound 'b': sox failed"},
      {"b: synth 0.1 sine 200; true", "sound 'b': sox failed"},
      {"b: synth 0.1 sine 200 vol 0", "sound 'b': it is silent"},
      {"b: synth sine 200", "sound 'b': 'synth sine 200' does not end"},
      {"b: {lop: true}", "sound 'b': unknown option 'lop'"},
      {"b: {peak: 3, mix: synth 1 sine 9}", "sound 'b': peak must be"},
      {"a: synth 0.1 sine 300", "there is already a sound 'a'"},
  };
  for (const auto& [recipe, message] : cases) {
    WriteInLevel("sounds.yaml", std::string("a: synth 0.1 sine 200\n") + recipe);
    // Broken YAML, the first case, is expected without a line number.
    ExpectError(message == cases[0].second ? message : std::string("sounds.yaml:2: ") + message);
  }
  // Emptied first, or the last bad recipe could be reported in place of the tune.
  WriteInLevel("sounds.yaml", "");
  WriteInLevel("tune.abc", "X:1\nK:C\nCDEF|\nC?D|\n");
  ExpectError("toy/tune.abc:4: bad ABC");
}

}  // namespace
}  // namespace kk::bake

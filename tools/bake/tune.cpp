/*
 * Plays an ABC tune into a clip with two outside programs: abc2midi makes a MIDI file of the text,
 * and fluidsynth plays that into raw samples. Play then shapes the wave either to repeat or to
 * end, depending on whether the text has a loop line. The files made on the way lie in the
 * workbench folder, and are removed before the manifest is returned.
 */
#include "bake/tune.h"

#include <cstdio>
#include <sstream>

#include "bake/midi.h"
#include "bake/process.h"
#include "bake/wave.h"
#include "engine/content/file.h"

namespace kk::bake {
namespace {

bool Loops(const std::string& abc) {
  std::istringstream lines(abc);
  for (std::string line; std::getline(lines, line);) {
    // For a blank line find_last_not_of gives npos, and adding 1 wraps that to 0, which leaves an
    // empty string.
    if (line.substr(0, line.find_last_not_of(" \t\r") + 1) == "% loop") return true;
  }
  return false;
}

// abc2midi reports success whatever it made of the tune.
void CheckReport(const std::string& report, const std::string& fileName) {
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("Error")) continue;
    Place place{fileName};
    std::sscanf(line.c_str(), "Error in line-char %d", &place.line);
    FailAt(place, "bad ABC{}", line.substr(std::min(line.find(':'), line.size())));
  }
}

Wave Play(const fs::path& midi, bool loop) {
  const fs::path raw = midi.parent_path() / "played.f32";
  Run({"fluidsynth", "-n", "-i", "-q", "-f", "/dev/null", "-o", "synth.dynamic-sample-loading=1",
       "-r", std::to_string(kSampleRate), "-T", "raw", "-O", "float", "-F", raw, KK_SOUND_FONT,
       midi});
  Wave wave = Wave::Take(raw, 2);
  // TrimSilentTail compares with a fixed level, so the loudness is settled before it.
  wave.SetPeak(kDefaultPeak);
  if (loop) {
    wave.FoldTail(MidiSeconds(ReadFile(midi)));
    // Folding adds samples together, which can move the peak.
    wave.SetPeak(kDefaultPeak);
  } else {
    wave.TrimSilentTail();
    wave.FadeEnds();
  }
  return wave;
}

Manifest MakeTune(const std::string& abc, const fs::path& fileName, const Workbench& bench) {
  const fs::path score = bench.folder / "tune.abc", midi = bench.folder / "tune.mid";
  const auto step = [&](auto action) { return Blaming({fileName}, "the tune", action); };
  WriteFile(score, abc);
  // CheckReport stays outside step because it names its own line, and Blaming would put a second
  // place in front.
  CheckReport(step([&] { return Run({"abc2midi", score, "-o", midi}); }), fileName);
  if (!fs::exists(midi)) FailAt({fileName}, "it holds no tune: one starts with X: and has a K:");
  Manifest manifest = step([&] { return Play(midi, Loops(abc)).Save(fileName.stem(), bench); });
  fs::remove(score);
  fs::remove(midi);
  return manifest;
}

}  // namespace

Product BakeTune(const std::string& abc, const fs::path& fileName, Cache& cache) {
  return cache.Get(fmt::format("tune {}\n{}", fileName.stem().string(), abc),
                   [&](const Workbench& bench) { return MakeTune(abc, fileName, bench); });
}

}  // namespace kk::bake

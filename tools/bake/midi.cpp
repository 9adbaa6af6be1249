#include "bake/midi.h"

#include <cmath>
#include <map>

#include "engine/base/error.h"

namespace kk::bake {
namespace {

using Tempos = std::map<long, long>;  // from this tick on, microseconds to a beat

struct Bytes {
  std::string_view rest;

  Bytes Take(size_t count) {
    if (count > rest.size()) Fail("its MIDI file is cut short");
    const Bytes taken{rest.substr(0, count)};
    rest.remove_prefix(count);
    return taken;
  }
  long Number(size_t size) {
    long number = 0;
    for (unsigned char byte : Take(size).rest) number = number << 8 | byte;
    return number;
  }
  long VariableNumber() {
    for (long number = 0;;) {
      const long byte = Number(1);
      number = number << 7 | (byte & 0x7f);
      if (byte < 0x80) return number;
    }
  }
  Bytes Chunk() {
    Take(4);  // its name
    return Take(Number(4));
  }
};

// Returns the tick at which the track ends.
long ReadTrack(Bytes track, Tempos& tempos) {
  constexpr long kMeta = 0xff, kSetTempo = 0x51, kSystem = 0xf0;
  long tick = 0, status = 0;
  while (!track.rest.empty()) {
    tick += track.VariableNumber();
    // An event may leave out its status when it is that of the one before.
    if (Bytes(track).Number(1) >= 0x80) status = track.Number(1);
    if (status >= kSystem) {
      const bool setsTempo = status == kMeta && track.Number(1) == kSetTempo;
      Bytes data = track.Take(track.VariableNumber());
      if (setsTempo) tempos[tick] = data.Number(3);
    } else {
      const bool programOrPressure = (status & 0xe0) == 0xc0;
      track.Take(programOrPressure ? 1 : 2);
    }
  }
  return tick;
}

}  // namespace

double MidiSeconds(std::string_view bytes) {
  Bytes file{bytes};
  Bytes header = file.Chunk();
  header.Take(4);  // the format and the number of tracks
  const double ticksPerBeat = header.Number(2);

  Tempos tempos{{0, 500'000}};
  long lastTick = 0;
  while (!file.rest.empty()) lastTick = std::max(lastTick, ReadTrack(file.Chunk(), tempos));

  // abc2midi lets each track run on for a few ticks.
  const double grid = ticksPerBeat / 8;
  double end = std::round(lastTick / grid) * grid, seconds = 0;
  for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
    if (tempo->first >= end) continue;
    seconds += (end - tempo->first) / ticksPerBeat * tempo->second / 1e6;
    end = tempo->first;
  }
  return seconds;
}

}  // namespace kk::bake

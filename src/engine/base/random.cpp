/*
 * Scrambles a stepping 64-bit state into numbers and derives integers, floats and points in a
 * circle from them. The shared generator and the source of new seeds are separate, so making a
 * generator draws nothing from the shared one.
 */
#include "engine/base/random.h"

namespace kk {
namespace {

Generator seeds(~uint64_t{0});

}  // namespace

uint64_t Generator::Next() {  // SplitMix64
  uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return z ^ z >> 31;
}

// The bounds may be reversed: Range(5, 2) has a span of -3 and gives 5, 4 or 3. The span is 64-bit
// because the distance between two ints can overflow an int.
int Generator::Range(int min, int max) {
  if (min == max) return min;
  const int64_t span = int64_t{max} - min;
  const auto step = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? min + step : min - step);
}

float Generator::Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

float Generator::Value() {
  // A float holds every 24-bit integer exactly, and dividing by the largest of them lets the
  // result reach 1.
  constexpr uint64_t kSteps = (1 << 24) - 1;
  return static_cast<float>(Next() & kSteps) / kSteps;
}

Vec2 Generator::InsideUnitCircle() {
  // Area grows with the square of the radius, so without the root the points would crowd at the
  // centre.
  const float radius = std::sqrt(Value());
  return Direction(Range(0.f, 360.f)) * radius;
}

Generator& Random() {
  static Generator shared;
  return shared;
}

Generator NewGenerator() { return Generator(seeds.Next()); }

void SeedRandom(uint64_t seed) {
  Random() = Generator(seed);
  seeds = Generator(~seed);
}

}  // namespace kk

#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace kk {

// A small generator that gives the same numbers for a seed on every machine.
class Generator {
 public:
  explicit Generator(uint64_t seed = 0) : state_(seed) {}

  uint64_t Next();
  int Range(int min, int max);        // [min, max); `min` when they are equal
  float Range(float min, float max);  // [min, max]
  float Value();                      // [0, 1]
  Vec2 InsideUnitCircle();

 private:
  uint64_t state_;
};

// The game's shared generator, which each World seeds. Decoration (particles, shakes) draws from
// generators of its own, so that it never changes how a level plays.
Generator& Random();

// A generator with a fresh seed, for code that must not disturb the shared one.
Generator NewGenerator();

// Restarts both the shared generator and the seeds of new ones.
void SeedRandom(uint64_t seed);

}  // namespace kk

/*
 * Draws numbers, weighted picks, shuffles and spread-out positions, either from the shared
 * generator or from a hash. The hashed forms all go back to `GetHash`, through `GetValue01` or the
 * integer `GetRange`, and hold no state, so their results do not depend on the order of calls. The
 * shared forms advance the generator, so an added or dropped call changes what later draws give.
 * Shuffles and weighted picks use one algorithm for both sources.
 */
#include "utilities/random_utility.h"

#include <xxhash.h>

#include <bit>
#include <cmath>
#include <limits>
#include <numeric>

#include "engine/scene/describe.h"

namespace kk {

KK_RECORD(RandomRangeWithStep, min, max, step);

namespace RandomUtility {
namespace {

// The sum is taken in 64 bits, since int overflow is undefined, and cut back to 32: the largest
// int plus 1 becomes the smallest.
int AddWrapping(int data, int count) { return static_cast<int>(int64_t{data} + count); }

// Walks the running total until it passes the mark, so an index is hit in proportion to its
// weight. Weights {2, 0, 3} with a draw of 0.4 put the mark at 2; the total of 2 does not exceed
// it, the zero weight is passed over, and 5 does, giving index 2. An empty list, all zeros or a
// draw of exactly 1 gives -1.
template <class Weight>
int PickWeighted(const std::vector<Weight>& weights, float unitDraw) {
  const float mark = std::accumulate(weights.begin(), weights.end(), 0.f) * unitDraw;
  float total = 0;
  for (int i = 0; i < std::ssize(weights); ++i) {
    total += static_cast<float>(weights[i]);
    if (weights[i] != 0 && total > mark) return i;
  }
  return -1;
}

// Pick i equals the single hashed draw for `data` + i, except that -1 becomes 0. The picks are
// independent and may repeat. Runs with close `data` share draws: three picks from 10 use 10, 11
// and 12, and a run from 11 reuses the last two.
template <class Weight>
std::vector<int> PickManyWeighted(int amount, const std::vector<Weight>& weights, int data,
                                  int seed) {
  std::vector<int> picks(amount);
  for (int i = 0; i < amount; ++i) {
    picks[i] = std::max(PickWeighted(weights, GetValue01(AddWrapping(data, i), seed)), 0);
  }
  return picks;
}

// `drawFrom(i)` gives an index in [i, length).
template <class Draw>
std::vector<int> ShuffledIndexes(int length, Draw drawFrom) {
  std::vector<int> order = ArrayExtension::ArrayRange(length);
  // A Fisher-Yates shuffle: place i takes one of the entries not yet placed. The last has no
  // choice left, so it needs no draw.
  for (int i = 0; i < length - 1; ++i) std::swap(order[i], order[drawFrom(i)]);
  return order;
}

}  // namespace

int GetRandomInt() {
  // The upper end is exclusive, so the largest int never comes out.
  return GetRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int GetHash(int data, int seed) {
  // The hash reads the bytes of `data` as they lie in memory, so another byte order would give
  // other results for the same input.
  static_assert(std::endian::native == std::endian::little);
  return static_cast<int>(XXH32(&data, sizeof data, static_cast<uint32_t>(seed)));
}

// Works for negative hashes too: an odd one leaves -1, which is not 0 either.
bool GetRandomBool(int data, int seed) { return GetHash(data, seed) % 2 == 0; }

float GetValue01(int data, int seed) {
  // Read as unsigned, a negative hash lands in the upper half instead of below 0. The largest
  // hashes round up to 2^32 as floats, so the result can be exactly 1.
  return static_cast<float>(static_cast<uint32_t>(GetHash(data, seed))) * 0x1p-32f;
}

int GetRange(int min, int max) { return Random().Range(min, max); }
float GetRange(float min, float max) { return Random().Range(min, max); }

int GetRange(int min, int max, int data, int seed) {
  if (max <= min) Fail("there is no number in [{}, {})", min, max);
  // The span of two ints can exceed an int, hence 64 bits. Adding it lifts a negative remainder
  // into range: for [3, 8) and a hash of -7, the remainder -2 becomes 3 and the result is 6.
  const int64_t span = int64_t{max} - min;
  return static_cast<int>(min + (GetHash(data, seed) % span + span) % span);
}

float GetRange(float min, float max, int data, int seed) {
  return Lerp(min, max, GetValue01(data, seed));
}

int GetRandomWithVariant(int baseValue, int variant) {
  // The added 1 makes up for the exclusive end: 10 with a variant of 2 gives 8 to 12.
  return baseValue + GetRange(-variant, variant + 1);
}

float GetRandomWithVariant(float baseValue, float variant) {
  return baseValue + GetRange(-variant, variant);
}

int GetWeightedRandomIndex(const std::vector<int>& weights) {
  return PickWeighted(weights, Random().Value());
}

int GetWeightedRandomIndex(const std::vector<float>& weights) {
  return PickWeighted(weights, Random().Value());
}

int GetWeightedRandomIndex(const std::vector<int>& weights, int data, int seed) {
  return PickWeighted(weights, GetValue01(data, seed));
}

int GetWeightedRandomIndex(const std::vector<float>& weights, int data, int seed) {
  return PickWeighted(weights, GetValue01(data, seed));
}

std::vector<int> GetWeightedRandomListIndexs(int amount, const std::vector<int>& weights, int data,
                                             int seed) {
  return PickManyWeighted(amount, weights, data, seed);
}

std::vector<int> GetWeightedRandomListIndexs(int amount, const std::vector<float>& weights,
                                             int data, int seed) {
  return PickManyWeighted(amount, weights, data, seed);
}

std::vector<int> GetShuffledIndexArray(int length) {
  return ShuffledIndexes(length, [&](int i) { return GetRange(i, length); });
}

std::vector<int> GetShuffledIndexArray(int length, int data, int seed) {
  return ShuffledIndexes(length,
                         [&](int i) { return GetRange(i, length, AddWrapping(data, i), seed); });
}

std::vector<int> GetDisplacementalShuffledIndexArray(int length, float displacementStrength,
                                                     float randomFrequency) {
  std::vector<int> order = ArrayExtension::ArrayRange(length);
  // Sorts by index plus noise, so neighbours trade places when their noise differs enough: with a
  // strength of 2, noise of 0.9 at index 3 gives 4.8, which falls behind 4.2 from noise of 0.1 at
  // index 4. No generator is involved, so equal arguments give the same order.
  std::ranges::stable_sort(order, {}, [&](int index) {
    const auto place = static_cast<float>(index);
    return PerlinNoise(place * randomFrequency, 0) * displacementStrength + place;
  });
  return order;
}

std::vector<Vec2> GetRandomPositionsInDividedAreaNormalized(glm::ivec2 division, Vec2 randomness,
                                                            int numPoints) {
  // Taking cells from the front of a shuffled list keeps any two points out of the same cell.
  const std::vector<int> cells = GetShuffledIndexArray(division.x * division.y);
  std::vector<Vec2> points(numPoints);
  for (int i = 0; i < numPoints; ++i) {
    const int cell = cells.at(i);
    // Cells are numbered row by row: in a 4 by 3 grid, cell 6 is column 2, row 1.
    points[i] = {GetRandomProgressNormByIndex(cell % division.x, division.x, randomness.x),
                 GetRandomProgressNormByIndex(cell / division.x, division.y, randomness.y)};
  }
  return points;
}

std::vector<Vec2> GetRandomPositionsInDividedArea(const Rect& area, glm::ivec2 division,
                                                  Vec2 randomness, int numPoints) {
  auto points = GetRandomPositionsInDividedAreaNormalized(division, randomness, numPoints);
  for (Vec2& point : points) point = area.Min() + area.Size() * point;
  return points;
}

float GetRandomProgressNormByIndex(int index, int total, float randomness) {
  // The middle of the slice plus a share of half its width: slice 1 of 4 gives 0.375 without
  // randomness, and 0.25 to 0.5 with a randomness of 1.
  const float inSlice = 0.5f + GetRange(-0.5f, 0.5f) * randomness;
  return (static_cast<float>(index) + inSlice) / static_cast<float>(total);
}

float GetRandomValueInsideRangeByIndex(int index, int total, float min, float max,
                                       float randomness) {
  // Unclamped, so a randomness above 1 may carry the value past `min` or `max`.
  return LerpUnclamped(min, max, GetRandomProgressNormByIndex(index, total, randomness));
}

float GetRandomValueInsideRangeByIndex(int index, int total, Vec2 range, float randomness) {
  return GetRandomValueInsideRangeByIndex(index, total, range.x, range.y, randomness);
}

float GetRandomAngleInsideRangeByIndex(int index, int total, float angleRange, float randomness) {
  // Slice 0 of 3 over 90 degrees, without randomness, gives -30.
  return (GetRandomProgressNormByIndex(index, total, randomness) - 0.5f) * angleRange;
}

}  // namespace RandomUtility

float RandomRangeWithStep::GetRandomValue() const {
  if (step <= 0) return Random().Range(min, max);
  // Multiples are counted from 0, not from `min`, and rounded inward to stay in range: 0.7 to 2.2
  // with a step of 0.5 gives 1, 1.5 or 2.
  const int lowest = RoundToInt(std::ceil(min / step));
  const int highest = RoundToInt(std::floor(max / step));
  return step * static_cast<float>(Random().Range(lowest, highest + 1));
}

std::vector<int> ArrayExtension::ArrayRange(int n) {
  std::vector<int> range(n);
  std::iota(range.begin(), range.end(), 0);
  return range;
}

}  // namespace kk

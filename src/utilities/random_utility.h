// Random draws for setting levels up. Those that take `data` and `seed` are hashed from the two,
// and so repeatable; a run of them counts `data` up. The others use the game's shared generator.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace kk {

namespace RandomUtility {

int GetRandomInt();
int GetHash(int data, int seed);  // XXH32
bool GetRandomBool(int data, int seed);
float GetValue01(int data, int seed);

// An integer range leaves `max` out, and must not be empty when hashed. A float range includes it.
int GetRange(int min, int max);
float GetRange(float min, float max);
int GetRange(int min, int max, int data, int seed);
float GetRange(float min, float max, int data, int seed);

// Up to `variant` either side of `baseValue`, both ends included.
int GetRandomWithVariant(int baseValue, int variant);
float GetRandomWithVariant(float baseValue, float variant);

// -1 when no weight is hit.
int GetWeightedRandomIndex(const std::vector<int>& weights);
int GetWeightedRandomIndex(const std::vector<float>& weights);
int GetWeightedRandomIndex(const std::vector<int>& weights, int data, int seed);
int GetWeightedRandomIndex(const std::vector<float>& weights, int data, int seed);
// 0 when no weight is hit.
std::vector<int> GetWeightedRandomListIndexs(int amount, const std::vector<int>& weights, int data,
                                             int seed);
std::vector<int> GetWeightedRandomListIndexs(int amount, const std::vector<float>& weights,
                                             int data, int seed);

// Orders of 0 to `length` - 1. In the last, noise moves each by `displacementStrength` at most.
std::vector<int> GetShuffledIndexArray(int length);
std::vector<int> GetShuffledIndexArray(int length, int data, int seed);
std::vector<int> GetDisplacementalShuffledIndexArray(int length, float displacementStrength,
                                                     float randomFrequency);

// Points in different cells of a grid: at their centres with a `randomness` of 0, and anywhere in
// them with 1. More points than cells throw. The first fills the unit square.
std::vector<Vec2> GetRandomPositionsInDividedAreaNormalized(glm::ivec2 division, Vec2 randomness,
                                                            int numPoints);
std::vector<Vec2> GetRandomPositionsInDividedArea(const Rect& area, glm::ivec2 division,
                                                  Vec2 randomness, int numPoints);

// The same in one dimension: a value in slice `index` of `total`. The angles are centred on 0.
float GetRandomProgressNormByIndex(int index, int total, float randomness);
float GetRandomValueInsideRangeByIndex(int index, int total, float min, float max,
                                       float randomness);
float GetRandomValueInsideRangeByIndex(int index, int total, Vec2 range, float randomness);
float GetRandomAngleInsideRangeByIndex(int index, int total, float angleRange, float randomness);

}  // namespace RandomUtility

// In a scene file: [min, max, step].
struct RandomRangeWithStep {
  static constexpr float kContinuous = -1;

  RandomRangeWithStep() = default;
  RandomRangeWithStep(float min, float max, float modulo) : min(min), max(max), step(modulo) {}
  static RandomRangeWithStep Default() { return Constant(1); }
  static RandomRangeWithStep Constant(float value) { return {value, value, kContinuous}; }

  float GetRandomValue() const;  // a multiple of `step`, when that is above 0

  float min = 0, max = 0, step = 0;
};

// An empty list or a bad index throws.
namespace ArrayExtension {

std::vector<int> ArrayRange(int n);  // 0 to n - 1

template <class List>
typename List::value_type GetElementClamp(const List& array, int index) {
  return array.at(Clamp(index, 0, static_cast<int>(array.size()) - 1));
}

template <class List>
typename List::value_type GetRandomElement(const List& array) {
  return array.at(Random().Range(0, static_cast<int>(array.size())));
}

template <class T>
void RemoveBySwapBack(std::vector<T>& list, int index) {
  std::swap(list.at(index), list.at(list.size() - 1));
  list.pop_back();
}

template <class List>
List& Shuffle(List& array) {
  const int length = static_cast<int>(array.size());
  for (int i = 0; i < length; ++i) {
    std::iter_swap(array.begin() + i, array.begin() + Random().Range(i, length));
  }
  return array;
}

}  // namespace ArrayExtension
}  // namespace kk

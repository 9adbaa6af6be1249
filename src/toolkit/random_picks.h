// Random picks and chance rolls. All but Shuffle draw from the game's shared generator.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/random.h"

namespace kk::QxExtensionMethods {

// Throws for an empty list.
template <class List>
typename List::value_type GetRandomElement(const List& list) {
  return list.at(kk::Random().Range(0, static_cast<int>(list.size())));
}

float GetRandomWithin(Vec2 range);                    // between x and y, in either order
float GetRandomWithin(std::span<const float> range);  // 0 unless there are exactly two bounds
int GetRandomBetween(std::span<const int> range);     // the first two elements, both included

// `value` made larger or smaller by up to the fraction `offset`.
int ApplyOffset(int value, float offset);

// A colour with the alpha of `color`, no channel above `max` and one channel at `min` or above.
Color Random(Color color, float min = 0, float max = 1);

// Uses a generator of its own, and so leaves the shared one where it was.
template <class List>
void Shuffle(List& list) {
  Generator generator = NewGenerator();
  for (int n = static_cast<int>(list.size()); n > 1; --n) {
    std::iter_swap(list.begin() + generator.Range(0, n), list.begin() + (n - 1));
  }
}

}  // namespace kk::QxExtensionMethods

namespace kk::QxUtils {

int RollEqualChance(int totalChances);           // in [0, totalChances)
int RollChance(std::span<const float> chances);  // an index by weight; -1 when none is hit

// The first index at which the running sum of `chances` reaches `val`, or -1.
int FindChance(float val, std::span<const float> chances);

// Up to `randomLength` different numbers of [0, totalLength), in random order.
std::vector<int> GetRandomIndexes(int totalLength, int randomLength);

// The centres of different cells of a grid around the origin. Surplus points are (0, 0).
std::vector<Vec2> GetRandomPointsInGrid(int numPoints, int numCols, int numRows,
                                        float gridWidth = 7.2f, float gridHeight = 12.8f);

Vec2 GetRandomPointOnCircle(Vec2 center, float radius);
float GetRandomPosOrNeg(float absMin, float absMax);

}  // namespace kk::QxUtils

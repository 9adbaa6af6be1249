// Small rules on numbers and on runs of consecutive ranges.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kk::QxExtensionMethods {

// The decimal digit at `index`, 0 being the units. It has the sign of `value`.
int GetValueAt(uint64_t value, int index);
int GetValueAt(int value, int index);

constexpr int Sign(float f) { return f < 0 ? -1 : f == 0 ? 0 : 1; }

// Moves `value` away from zero by `increment`. Zero counts as negative.
constexpr float PlusAbsolute(float value, float increment) {
  return value > 0 ? value + increment : value - increment;
}
constexpr int PlusAbsolute(int value, int increment) {
  return value > 0 ? value + increment : value - increment;
}

constexpr bool IsInRange(float value, float min, float max) { return min <= value && value <= max; }

// The first range that holds `x`, or -1. `array` lists the upper bounds of ranges that start at 0.
int GetIndexInRangeArray(float x, std::span<const float> array);

}  // namespace kk::QxExtensionMethods

namespace kk::QxUtils {

// Halves go to the even neighbour.
float RoundToTwoDecimalPlaces(float val);
float RoundToOneDecimalPlaces(float val);

// A price that grows by the factor `rate` with each level after the first, in whole tens.
int GetUpgradeGold(int level, float basePrice, float rate);

// A negative `byInt` leaves the flag alone.
constexpr void SetBoolByInt(bool& setBool, int byInt) {
  if (byInt >= 0) setBool = byInt > 0;
}

constexpr float NormalizeFloat(float value, float min, float max) {  // not clamped
  return (value - min) / (max - min);
}

constexpr float AddResist(float baseResist, float addedResist) { return baseResist + addedResist; }

// `to` is a count, not an end: that many consecutive integers from `from`.
std::vector<int> GetArrayFromRange(int from, int to);

// Which of the consecutive runs of these lengths holds position `target`, or -1.
int GetIndexInLengths(std::span<const int> lengths, int target);

// The index of the range that holds `target` plus the fraction of it covered; -1 past the last.
// A range includes its end. The ranges start at 0 and are given by their lengths or by their ends.
float GetProgressInRanges(std::span<const int> ranges, int target);
float GetProgressInTotals(std::span<const int> totals, int target);

}  // namespace kk::QxUtils

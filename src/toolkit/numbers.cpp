/*
 * Picks digits, rounds, and locates a number among consecutive ranges. GetIndexInLengths and
 * GetProgressInRanges add up lengths as they go, while GetProgressInTotals and
 * GetIndexInRangeArray are given the bounds themselves. These four return -1 when nothing fits.
 */
#include "toolkit/numbers.h"

#include <cmath>
#include <numeric>
#include <stdexcept>

#include "engine/base/math.h"

namespace kk {
namespace {

template <class Integer>
int DigitAt(Integer value, int index) {
  // Index 0 is the ones digit, so 472 at index 1 gives 7. Past the last digit the result is 0, and
  // a negative value gives negative digits.
  for (int i = 0; i < index && value != 0; ++i) value /= 10;
  return static_cast<int>(value % 10);
}

float RoundToFraction(float value, float parts) { return std::nearbyint(value * parts) / parts; }

}  // namespace

namespace QxExtensionMethods {

int GetValueAt(uint64_t value, int index) { return DigitAt(value, index); }
int GetValueAt(int value, int index) { return DigitAt(value, index); }

int GetIndexInRangeArray(float x, std::span<const float> array) {
  for (int i = 0; i < std::ssize(array); ++i) {
    if (IsInRange(x, i == 0 ? 0 : array[i - 1], array[i])) return i;
  }
  return -1;
}

}  // namespace QxExtensionMethods

namespace QxUtils {

float RoundToTwoDecimalPlaces(float val) { return RoundToFraction(val, 100); }
float RoundToOneDecimalPlaces(float val) { return RoundToFraction(val, 10); }

int GetUpgradeGold(int level, float basePrice, float rate) {
  // Rounds to a multiple of 10: a base of 100 at rate 1.2 costs 144 at level 3, which becomes 140.
  return 10 * RoundToInt(basePrice * std::pow(rate, static_cast<float>(level - 1)) / 10);
}

std::vector<int> GetArrayFromRange(int from, int to) {
  if (to < 0) throw std::out_of_range("a range cannot have a negative length");
  std::vector<int> numbers(to);
  // `to` is a count, so 5 and 3 give 5, 6, 7. The 64-bit counter can step past INT_MAX after the
  // last element.
  std::iota(numbers.begin(), numbers.end(), int64_t{from});
  return numbers;
}

int GetIndexInLengths(std::span<const int> lengths, int target) {
  int64_t end = 0;
  for (int i = 0; i < std::ssize(lengths); ++i) {
    end += lengths[i];
    if (target < end) return i;
  }
  return -1;
}

float GetProgressInRanges(std::span<const int> ranges, int target) {
  int64_t end = 0;
  for (int i = 0; i < std::ssize(ranges); ++i) {
    end += ranges[i];
    if (end == target) return i + 1;
    // With lengths 10 and 20, a target of 15 lies 5 into the second and gives 1.25.
    if (end > target) return i + NormalizeFloat(target, end - ranges[i], end);
  }
  return -1;
}

float GetProgressInTotals(std::span<const int> totals, int target) {
  for (int i = 0; i < std::ssize(totals); ++i) {
    const int start = i == 0 ? 0 : totals[i - 1], end = totals[i];
    // A first total of 0 has no width to divide by, so it counts as 0.
    if (end >= target) return i + (end == start ? 0 : NormalizeFloat(target, start, end));
  }
  return -1;
}

}  // namespace QxUtils
}  // namespace kk

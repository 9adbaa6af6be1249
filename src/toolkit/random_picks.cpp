#include "toolkit/random_picks.h"

#include <cmath>
#include <numeric>
#include <stdexcept>

#include "toolkit/numbers.h"

namespace kk::QxExtensionMethods {

float GetRandomWithin(Vec2 range) { return kk::Random().Range(range.x, range.y); }

float GetRandomWithin(std::span<const float> range) {
  return range.size() == 2 ? kk::Random().Range(range[0], range[1]) : 0;
}

int GetRandomBetween(std::span<const int> range) {
  if (range.size() < 2) throw std::out_of_range("a range needs two bounds");
  return kk::Random().Range(range[0], range[1] + 1);
}

int ApplyOffset(int value, float offset) {
  return RoundToInt(static_cast<float>(value) * kk::Random().Range(1 - offset, 1 + offset));
}

Color Random(Color color, float min, float max) {
  const int bright = kk::Random().Range(0, 3);
  const auto draw = [&](int channel) {
    return kk::Random().Range(channel == bright ? min : 0.f, max);
  };
  return {draw(0), draw(1), draw(2), color.a};
}

}  // namespace kk::QxExtensionMethods

namespace kk::QxUtils {

int RollEqualChance(int totalChances) { return Random().Range(0, totalChances); }

int RollChance(std::span<const float> chances) {
  constexpr float kLowestRoll = 0.001f;  // above 0, so that a weight of 0 never wins
  const float total = std::accumulate(chances.begin(), chances.end(), 0.f);
  return FindChance(Random().Range(kLowestRoll, total), chances);
}

int FindChance(float val, std::span<const float> chances) {
  float sum = 0;
  for (int i = 0; i < std::ssize(chances); ++i) {
    sum += chances[i];
    if (val <= sum) return i;
  }
  return -1;
}

std::vector<int> GetRandomIndexes(int totalLength, int randomLength) {
  if (randomLength < 0) throw std::out_of_range("cannot pick a negative number of indexes");
  std::vector<int> left = GetArrayFromRange(0, totalLength);
  std::vector<int> picks(std::min(totalLength, randomLength));
  for (int& pick : picks) {
    const auto drawn = left.begin() + RollEqualChance(static_cast<int>(left.size()));
    pick = *drawn;
    left.erase(drawn);
  }
  return picks;
}

std::vector<Vec2> GetRandomPointsInGrid(int numPoints, int numCols, int numRows, float gridWidth,
                                        float gridHeight) {
  const Vec2 gridSize(gridWidth, gridHeight);
  const Vec2 cellSize = gridSize / Vec2(numCols, numRows);
  std::vector<Vec2> points;
  for (int cell : GetRandomIndexes(numCols * numRows, numPoints)) {
    points.push_back((Vec2(cell % numCols, cell / numCols) + 0.5f) * cellSize - gridSize / 2.f);
  }
  points.resize(numPoints);
  return points;
}

Vec2 GetRandomPointOnCircle(Vec2 center, float radius) {
  return center + Direction(Random().Range(0.f, 360.f)) * radius;
}

float GetRandomPosOrNeg(float absMin, float absMax) {
  const float min = std::abs(absMin), max = std::abs(absMax);
  return Random().Value() > 0.5f ? Random().Range(min, max) : Random().Range(-max, -min);
}

}  // namespace kk::QxUtils

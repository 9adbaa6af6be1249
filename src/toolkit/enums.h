// Enum values by position, and sets of them as bits. The templates need the enum's KK_ENUM.
#pragma once

#include <typeinfo>
#include <vector>

#include "toolkit/collections.h"
#include "toolkit/random_picks.h"

namespace kk {

// The declared values of an enum, ascending as unsigned numbers.
std::vector<long long> ListedEnumValues(const std::type_info& type);

namespace QxUtils {

template <class T>
T GetEnumValueByIndex(int index) {
  return static_cast<T>(ListedEnumValues(typeid(T)).at(index));
}

// -1 for a value that is not declared.
template <class T>
int GetEnumIndexByValue(T val) {
  return QxExtensionMethods::IndexOf(ListedEnumValues(typeid(T)), static_cast<long long>(val));
}

}  // namespace QxUtils

namespace EnumMaskUtility {

inline constexpr int kBits = 32;

// In these, a value's bit is its number modulo 32.
constexpr int BitOf(int enumValue) { return 1 << (enumValue & (kBits - 1)); }
constexpr bool IsEnumPositive(int mask, int enumValue) { return mask & BitOf(enumValue); }
constexpr void SetPositive(int& mask, int enumValue) { mask |= BitOf(enumValue); }
constexpr void SetNegative(int& mask, int enumValue) { mask &= ~BitOf(enumValue); }

// In these, a value's bit is its position in the listing, and only the first 32 take part.
// `onIterate` gets each value and whether its bit is set.
template <class T, class Callback>
void ForeachEnum(int mask, Callback onIterate) {
  const std::vector<long long> values = ListedEnumValues(typeid(T));
  for (int k = 0; k < std::ssize(values) && k < kBits; ++k) {
    onIterate(static_cast<T>(values[k]), IsEnumPositive(mask, k));
  }
}

template <class T>
std::vector<T> GetEnumValues(int mask) {
  std::vector<T> values;
  ForeachEnum<T>(mask, [&](T value, bool isSet) {
    if (isSet) values.push_back(value);
  });
  return values;
}

template <class T>
T GetRandomEnum(int mask, T defaultValue) {
  const std::vector<T> values = GetEnumValues<T>(mask);
  return values.empty() ? defaultValue : QxExtensionMethods::GetRandomElement(values);
}

}  // namespace EnumMaskUtility
}  // namespace kk

// Searches and small edits of lists and maps. A NaN equals a NaN here.
#pragma once

#include <cmath>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace kk::QxExtensionMethods {

// The position of the first element equal to `element`, or -1.
template <class Range, class T>
int IndexOf(const Range& range, const T& element) {
  int index = 0;
  for (const auto& candidate : range) {
    if (candidate == element) return index;
    if constexpr (std::is_floating_point_v<T>) {
      if (std::isnan(candidate) && std::isnan(element)) return index;
    }
    ++index;
  }
  return -1;
}

template <class Range, class T>
  requires requires(const Range& range) { std::begin(range); }
bool Contains(const Range& range, const T& obj) {
  return IndexOf(range, obj) >= 0;
}

template <class T, class Range>
bool In(const T& value, const Range& values) {
  return Contains(values, value);
}

template <class List>
typename List::const_reference GetLastElement(const List& list) {
  if (list.empty()) throw std::out_of_range("an empty list has no last element");
  return list.back();
}

// Appends `item` unless the list holds it already. Returns whether it did.
template <class T>
bool AddDistinct(std::vector<T>& list, const std::type_identity_t<T>& item) {
  if (Contains(list, item)) return false;
  list.push_back(item);
  return true;
}

// Removes the first element equal to `element`. Returns whether there was one.
template <class T>
bool RemoveSafely(std::vector<T>& list, const std::type_identity_t<T>& element) {
  const int index = IndexOf(list, element);
  if (index >= 0) list.erase(list.begin() + index);
  return index >= 0;
}

// Removes the references that were never set. One whose target was destroyed stays.
template <class T>
void RemoveNulls(std::vector<T>& list) {
  std::erase_if(list, [](const T& element) {
    if constexpr (requires { element.id(); }) {
      return element.id() == 0;
    } else {
      return !element;
    }
  });
}

// Appends `from`, `from` + 1, ..., `to`.
inline void AddSequenceIncl(std::vector<int>& list, int to, int from = 0) {
  for (long long value = from; value <= to; ++value) list.push_back(static_cast<int>(value));
}

template <class Map>
void AddOrSet(Map& map, const typename Map::key_type& key, const typename Map::mapped_type& value) {
  map.insert_or_assign(key, value);
}

// The values of `dic` win.
template <class Map>
void Merge(Map& map, const Map& dic) {
  for (const auto& [key, value] : dic) AddOrSet(map, key, value);
}

// A map of new lists that hold the same elements.
template <class Map>
  requires requires { typename Map::mapped_type::value_type; }
Map Clone(const Map& lists) {
  return lists;
}

}  // namespace kk::QxExtensionMethods

namespace kk::QxUtils {

template <class List>
bool IsNullOrEmpty(const List* array) {
  return !array || array->empty();
}

}  // namespace kk::QxUtils

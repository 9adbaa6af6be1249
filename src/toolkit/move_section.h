#pragma once

#include <climits>
#include <stdexcept>

#include "toolkit/lazy_sequence.h"

namespace kk::QxExtensionMethods {

// `source` with the `numElements` elements from `startIndex` moved to just before the element at
// `insertionPoint`. An insertion point outside [0, size] drops them. `source` is read, and the
// section checked, only when the result is.
template <class Range, class T = typename Range::value_type>
LazySequence<T> MoveSection(const Range& source, int insertionPoint, int startIndex,
                            int numElements) {
  return LazySequence<T>([=, &source]() -> typename LazySequence<T>::Pass {
    const long long endIndex = static_cast<long long>(startIndex) + numElements;
    if (numElements < 0 || endIndex - 1 > INT_MAX) throw std::out_of_range("numElements");

    auto element = source.begin();
    for (int counter = 0;; ++counter, ++element) {
      if (counter == insertionPoint) {
        auto moved = source.begin();
        for (int i = 0; i < startIndex && moved != source.end(); ++i) ++moved;
        for (int i = 0; i < numElements && moved != source.end(); ++i, ++moved) co_yield *moved;
      }
      if (element == source.end()) break;
      if (counter < startIndex || counter >= endIndex) co_yield *element;
    }
  });
}

// A temporary would be gone before it is read.
template <class Range>
void MoveSection(const Range&&, int, int, int) = delete;

}  // namespace kk::QxExtensionMethods

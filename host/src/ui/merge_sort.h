// A stable merge sort that asks only whether one element goes before another. It stays within
// bounds and ends whatever the answers are, so a comparison that is no strict order, such as
// "9" < "10" < "1a" < "9", gives some order rather than undefined behaviour.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace host {

// An element moves before an earlier one only when `goes_before` says so.
template <class T, class GoesBefore>
void merge_sort(std::vector<T>& elements, GoesBefore goes_before) {
  std::vector<T> merged(elements.size());
  for (std::size_t width = 1; width < elements.size(); width *= 2) {
    for (std::size_t low = 0; low < elements.size(); low += 2 * width) {
      const std::size_t middle = std::min(low + width, elements.size());
      const std::size_t high = std::min(low + 2 * width, elements.size());
      std::size_t left = low;
      std::size_t right = middle;
      for (std::size_t out = low; out < high; ++out) {
        const bool take_right =
            left == middle || (right < high && goes_before(elements[right], elements[left]));
        merged[out] = std::move(elements[take_right ? right++ : left++]);
      }
    }
    std::swap(elements, merged);
  }
}

}  // namespace host

#pragma once
// A stable sort that needs no buffer: std::stable_sort asks the heap for one on every call, which
// a list rebuilt while the player watches must not. Quadratic, so for the short lists of the
// interface (a catalogue tab, a page of dishes).
#include <iterator>
#include <utility>

namespace zeve {

template <class It, class Less>
void InsertionSort(It first, It last, Less less) {
  if (first == last) return;
  for (It i = std::next(first); i != last; ++i) {
    auto item = std::move(*i);
    It j = i;
    for (; j != first && less(item, *std::prev(j)); --j) *j = std::move(*std::prev(j));
    *j = std::move(item);
  }
}

}  // namespace zeve

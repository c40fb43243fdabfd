#pragma once
// The list operations the plant and animal managers share. Lists hold handles, so a piece
// destroyed without leaving them is skipped and dropped at the next frame.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "Engine/Core/Object.h"

namespace Farm {

template <class Piece>
using GrowthList = std::vector<zeve::Ref<Piece>>;

template <class Piece>
void Append(GrowthList<Piece>& list, Piece* piece) {
  if (piece) list.emplace_back(piece);
}

// A piece is in one list at a time: each gets room for every piece, so none grows while the day runs.
template <class Piece>
void KeepRoom(size_t pieces, std::initializer_list<GrowthList<Piece>*> lists) {
  for (GrowthList<Piece>* list : lists) list->reserve(pieces);
}

// Removes the first entry of the piece; false when the list has none.
template <class Piece>
bool RemoveFirst(GrowthList<Piece>& list, const Piece* piece) {
  auto it = std::find_if(list.begin(), list.end(), [piece](const zeve::Ref<Piece>& r) { return r.get() == piece; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

template <class Piece>
void MoveTo(GrowthList<Piece>& from, GrowthList<Piece>& to, Piece* piece) {
  Append(to, piece);
  RemoveFirst(from, piece);
}

// One frame of the growing list: each live piece steps once; a piece whose step returns another
// state than `growing` leaves for the ready list (onReady runs first) without keeping the pieces
// after it from their step.
template <class Piece, class State, class OnReady>
void TickGrowing(GrowthList<Piece>& growing, GrowthList<Piece>& ready, float deltaTime, State stillGrowing,
                 OnReady onReady) {
  for (size_t i = 0; i < growing.size();) {
    Piece* piece = growing[i].get();
    if (!piece) {
      growing.erase(growing.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (piece->Growing(deltaTime) == stillGrowing) {
      ++i;
      continue;
    }
    onReady(*piece);
    ready.emplace_back(piece);
    growing.erase(growing.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace Farm

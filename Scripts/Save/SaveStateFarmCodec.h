#pragma once
// How a farm piece's states are saved, for the units that write or read a SaveStateFarm.
#include <string>
#include <type_traits>

#include "Engine/Core/Log.h"
#include "Engine/Save/ZsvCodec.h"
#include "Scripts/Furniture/SingleInteract/PlantState.h"

namespace zeve::zsv {
// A farm state outside its range (a damaged or newer file) puts the piece back to its first
// state with a warning instead of losing the whole layout.
template <class State>
struct FarmStateCodec {
  static std::string Type() { return std::string("enum:") + Name(); }
  static Json Write(State v) { return static_cast<long long>(v); }
  static bool Read(const Json& j, State& out) {
    long long v = 0;
    Codec<long long>::Read(j, v);
    if (v < 0 || v > 2) {
      Log::Warning(std::string("[SaveStateFarm]") + Name() + " " + std::to_string(v) +
                   " is out of range; the piece starts from its first state");
      v = 0;
    }
    out = static_cast<State>(v);
    return true;
  }
  static const char* Name() {
    return std::is_same_v<State, Furniture::SingleInteract::PlantState> ? "PlantState" : "AnimalState";
  }
};
template <>
struct Codec<Furniture::SingleInteract::PlantState> : FarmStateCodec<Furniture::SingleInteract::PlantState> {};
template <>
struct Codec<Furniture::SingleInteract::AnimalState> : FarmStateCodec<Furniture::SingleInteract::AnimalState> {};
}  // namespace zeve::zsv

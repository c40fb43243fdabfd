#pragma once
// What an enumeration's header needs to declare how it is saved; the codec that writes and
// reads it (and the JSON library) is in ZsvCodec.h, for the units that save.

namespace zeve::zsv {

template <class T>
struct Tag {};

struct EnumSpec {
  const char* name;
  long long min;
  long long max;
};
void ZsvEnumSpec() = delete;  // lookup anchor; the real ones are found next to each enum

}  // namespace zeve::zsv

// Declares how an enumeration is saved: by value, accepted at load only within [lo, hi].
// Place it in the enum's own namespace; for an enum nested in a class use ZSV_NESTED_ENUM
// inside the class body.
#define ZSV_ENUM(E, lo, hi)                                                              \
  [[maybe_unused]] constexpr ::zeve::zsv::EnumSpec ZsvEnumSpec(::zeve::zsv::Tag<E>) {   \
    return {#E, lo, hi};                                                                 \
  }
#define ZSV_NESTED_ENUM(E, lo, hi)                                                       \
  friend constexpr ::zeve::zsv::EnumSpec ZsvEnumSpec(::zeve::zsv::Tag<E>) { return {#E, lo, hi}; }

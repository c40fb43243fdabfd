#pragma once
// What a record's or data asset's header needs to declare how it is saved (ZSV_RECORD,
// ZSV_ASSET_SPEC, see ZsvRecord.h); the codecs that write and read it (and the JSON library) are
// in ZsvRecord.h, for the units that save.
#include <tuple>

#include "Engine/Save/ZsvEnum.h"
#include "Engine/Save/ZsvMacros.h"

namespace zeve::zsv {

template <class C, class M>
struct MemberSpec {
  using Type = M;
  const char* name;
  M C::*ptr;
};
template <class C, class M>
constexpr MemberSpec<C, M> Member(const char* name, M C::*ptr) {
  return {name, ptr};
}

template <class... Ms>
struct WriterSpec {
  const char* name;
  std::tuple<Ms...> members;
};
template <class... Ms>
constexpr WriterSpec<Ms...> MakeWriter(const char* name, Ms... members) {
  return {name, std::tuple<Ms...>(members...)};
}

}  // namespace zeve::zsv

#define ZSV_MEMBER_(T, m) ::zeve::zsv::Member(#m, &T::m)

// Place these in the type's own namespace, after the type.
#define ZSV_RECORD(T, ...)                                                   \
  [[maybe_unused]] inline auto ZsvRecord(::zeve::zsv::Tag<T>) {              \
    return ::zeve::zsv::MakeWriter(#T, ZSV_FOR_EACH(ZSV_MEMBER_, T, __VA_ARGS__)); \
  }

// A data asset's header declares its saved members with these; the asset's own unit registers
// its writer by run-time type with ZSV_ASSET_WRITER (ZsvRecord.h), which needs the codecs.
#define ZSV_ASSET_SPEC(T, ...)                                                     \
  [[maybe_unused]] inline auto ZsvAsset(::zeve::zsv::Tag<T>) {                     \
    return ::zeve::zsv::MakeWriter(#T, ZSV_FOR_EACH(ZSV_MEMBER_, T, __VA_ARGS__)); \
  }
#define ZSV_ASSET_ID_SPEC(T) \
  [[maybe_unused]] inline auto ZsvAsset(::zeve::zsv::Tag<T>) { return ::zeve::zsv::MakeWriter(#T); }

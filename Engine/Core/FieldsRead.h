#pragma once
// How ZEVE_FIELDS reads each member from the JSON library's values; for the units that read
// fields (a class's registration, hand-written readers), not for the headers that list them.
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"

namespace zeve {

namespace detail {
// A JSON number that fits T; nlohmann's own conversion would wrap or be undefined.
template <class T>
bool NumberFits(const nlohmann::json& j) {
  if (!j.is_number()) return true;  // the conversion itself reports the wrong type
  if constexpr (std::is_integral_v<T>) {
    if (j.is_number_float()) {
      double d = j.get<double>();
      return std::isfinite(d) && d >= static_cast<double>(std::numeric_limits<T>::min()) &&
             d < static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
    }
    if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    std::int64_t v = j.get<std::int64_t>();
    if constexpr (std::is_unsigned_v<T>) return v >= 0 && static_cast<std::uint64_t>(v) <= std::numeric_limits<T>::max();
    return v >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
           v <= static_cast<std::int64_t>(std::numeric_limits<T>::max());
  } else if constexpr (std::is_floating_point_v<T>) {
    double d = j.get<double>();
    return std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<T>::max());
  }
  return true;
}
}  // namespace detail

template <class T>
void ReadField(const nlohmann::json& j, const char* key, T& value) {
  if (!j.is_object()) return;
  auto it = j.find(key);
  if (it == j.end()) return;
  auto complain = [&](const std::string& why) {
    const std::string& where = FieldSource::Current();
    Log::Error(std::string("Designer value '") + key + "' is not readable: " + why +
               (where.empty() ? "" : " (" + where + ")") + "; the default is kept");
  };
  try {
    if constexpr (std::is_enum_v<T>) {
      if (it->is_number_integer()) {
        if (!detail::NumberFits<std::underlying_type_t<T>>(*it)) return complain("the number is out of range");
        value = static_cast<T>(it->template get<std::underlying_type_t<T>>());
        return;
      }
    }
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
      if (!detail::NumberFits<T>(*it)) return complain("the number is out of range");
    }
    value = it->template get<T>();
  } catch (const std::exception& e) {
    complain(e.what());
  }
}

namespace detail {
template <class C>
void FieldReader<C>::Read(const nlohmann::json& j, C& object) {
  object.ZeveEachField([&j](const char* key, auto& member) { ::zeve::ReadField(j, key, member); });
}

struct FieldProbe {};
template <class M>
struct FieldOwnerOf;
template <class Owner>
struct FieldOwnerOf<void (Owner::*)(FieldProbe&&)> {
  using type = Owner;
};
// Takes the reader's address where nothing can drop it, so the registering unit compiles it.
void KeepFieldReaderAddress(const void* reader);

// A unit that only includes a class's header may then call its reader without the whole library.
template <class C>
bool FieldReader<C>::Keep() {
  if constexpr (requires { &C::template ZeveEachField<FieldProbe>; }) {
    using Owner = typename FieldOwnerOf<decltype(&C::template ZeveEachField<FieldProbe>)>::type;
    void (*reader)(const nlohmann::json&, Owner&) = &FieldReader<Owner>::Read;
    KeepFieldReaderAddress(reinterpret_cast<const void*>(reader));
    using Base = typename Owner::ZeveFieldsBase_;
    if constexpr (!std::is_void_v<Base>) FieldReader<Base>::Keep();
  }
  return true;
}
}  // namespace detail

}  // namespace zeve

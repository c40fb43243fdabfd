#pragma once
// How each value type is written into a save file's JSON document and read back.
//
// Codec<T> has Type() (the type name stored with each key, checked at load), Write(value) and
// Read(json, value). Read throws SaveError when the JSON does not hold a T, and returns false
// when the element names something the game no longer has (an unknown asset): containers then
// skip that element, and a top-level load leaves the caller's value unchanged. A list element
// that is damaged (the wrong type, a value out of range) is left out with a warning, so one bad
// record never costs the rest of its list.
//
// Built in: bool, integers, float/double, std::string, DateTime, enums declared with ZSV_ENUM,
// std::vector (list), std::array (array), std::map (dictionary, any saved key type),
// std::pair and std::tuple. Records and data assets are added in ZsvRecord.h.
#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Save/DateTime.h"
#include "Engine/Save/SaveError.h"
#include "Engine/Save/ZsvEnum.h"

namespace zeve::zsv {

// Keeps insertion order, so keys come back in the order they were first written.
using Json = nlohmann::ordered_json;

[[noreturn]] inline void Mismatch(const Json& found, const std::string& expected) {
  throw SaveError("expected " + expected + ", found " + found.type_name());
}

template <class T>
struct Codec;  // undefined for types that cannot be saved

void LogDroppedElement(size_t index, const std::string& why);

template <>
struct Codec<bool> {
  static std::string Type() { return "bool"; }
  static Json Write(bool v) { return v; }
  static bool Read(const Json& j, bool& out) {
    if (!j.is_boolean()) Mismatch(j, "a bool");
    out = j.get<bool>();
    return true;
  }
};

template <class T>
  requires(std::integral<T> && !std::same_as<T, bool>)
struct Codec<T> {
  static std::string Type() {
    constexpr bool s = std::is_signed_v<T>;
    switch (sizeof(T)) {
      case 1: return s ? "sbyte" : "byte";
      case 2: return s ? "short" : "ushort";
      case 4: return s ? "int" : "uint";
      default: return s ? "long" : "ulong";
    }
  }
  static Json Write(T v) { return v; }
  static bool Read(const Json& j, T& out) {
    if (j.is_number_unsigned()) {
      auto v = j.get<uint64_t>();
      if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) throw SaveError("number out of range: " + j.dump());
      out = static_cast<T>(v);
      return true;
    }
    if (!j.is_number_integer()) Mismatch(j, "an integer");
    auto v = j.get<int64_t>();
    if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
        (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max()))) {
      throw SaveError("number out of range: " + j.dump());
    }
    out = static_cast<T>(v);
    return true;
  }
};

template <std::floating_point T>
struct Codec<T> {
  static std::string Type() { return sizeof(T) == 4 ? "float" : "double"; }
  // JSON has no NaN or infinity; those are stored as their names.
  static Json Write(T v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    return static_cast<double>(v);
  }
  static bool Read(const Json& j, T& out) {
    if (j.is_number()) {
      const double v = j.get<double>();
      if (std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max())) throw SaveError("number out of range: " + j.dump());
      return out = static_cast<T>(v), true;
    }
    if (j.is_string()) {
      const auto& s = j.get_ref<const std::string&>();
      if (s == "NaN") return out = std::numeric_limits<T>::quiet_NaN(), true;
      if (s == "Infinity") return out = std::numeric_limits<T>::infinity(), true;
      if (s == "-Infinity") return out = -std::numeric_limits<T>::infinity(), true;
    }
    Mismatch(j, "a number");
  }
};

template <>
struct Codec<std::string> {
  static std::string Type() { return "string"; }
  static Json Write(const std::string& v) { return v; }
  static bool Read(const Json& j, std::string& out) {
    if (!j.is_string()) Mismatch(j, "a string");
    out = j.get<std::string>();
    return true;
  }
};

template <>
struct Codec<DateTime> {
  static std::string Type() { return "datetime"; }
  static Json Write(const DateTime& v) { return v.Ticks(); }
  static bool Read(const Json& j, DateTime& out) {
    int64_t ticks = 0;
    Codec<int64_t>::Read(j, ticks);
    if (ticks < 0 || ticks > DateTime::kMaxTicks) throw SaveError("date out of range: " + j.dump());
    out = DateTime(ticks);
    return true;
  }
};

// --- enumerations: stored by value, checked against the declared range at load ---


template <class E>
concept SavedEnum = std::is_enum_v<E> && requires { { ZsvEnumSpec(Tag<E>{}) } -> std::same_as<EnumSpec>; };

template <SavedEnum E>
struct Codec<E> {
  static std::string Type() { return std::string("enum:") + ZsvEnumSpec(Tag<E>{}).name; }
  static Json Write(E v) { return static_cast<long long>(v); }
  static bool Read(const Json& j, E& out) {
    long long v = 0;
    Codec<long long>::Read(j, v);
    const EnumSpec spec = ZsvEnumSpec(Tag<E>{});
    if (v < spec.min || v > spec.max) {
      throw SaveError("value " + std::to_string(v) + " is out of range for " + spec.name);
    }
    out = static_cast<E>(v);
    return true;
  }
};

// --- containers ---

template <class T>
struct Codec<std::vector<T>> {
  static std::string Type() { return "list<" + Codec<T>::Type() + ">"; }
  static Json Write(const std::vector<T>& v) {
    Json a = Json::array();
    for (const auto& e : v) a.push_back(Codec<T>::Write(e));
    return a;
  }
  static bool Read(const Json& j, std::vector<T>& out) {
    if (!j.is_array()) Mismatch(j, "a list");
    std::vector<T> result;
    result.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      T item{};
      try {
        if (Codec<T>::Read(j[i], item)) result.push_back(std::move(item));
      } catch (const SaveError& e) {
        LogDroppedElement(i, e.what());
      }
    }
    out = std::move(result);
    return true;
  }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
  static std::string Type() { return "array<" + Codec<T>::Type() + ">"; }
  static Json Write(const std::array<T, N>& v) {
    Json a = Json::array();
    for (const auto& e : v) a.push_back(Codec<T>::Write(e));
    return a;
  }
  // A stored array of another length fills what fits; the rest keeps its default.
  static bool Read(const Json& j, std::array<T, N>& out) {
    if (!j.is_array()) Mismatch(j, "an array");
    std::array<T, N> result{};
    for (size_t i = 0; i < N && i < j.size(); ++i) {
      T item{};
      if (Codec<T>::Read(j[i], item)) result[i] = std::move(item);
    }
    out = std::move(result);
    return true;
  }
};

// How a map key is written; a data asset as a key is written by its identity alone (ZsvRecord.h).
template <class K>
struct KeyCodec : Codec<K> {};

// Written as a list of [key, value] pairs, so keys may be any saved type.
template <class K, class V, class C, class A>
struct Codec<std::map<K, V, C, A>> {
  using Map = std::map<K, V, C, A>;
  static std::string Type() { return "map<" + KeyCodec<K>::Type() + "," + Codec<V>::Type() + ">"; }
  static Json Write(const Map& m) {
    Json a = Json::array();
    for (const auto& [k, v] : m) a.push_back(Json::array({KeyCodec<K>::Write(k), Codec<V>::Write(v)}));
    return a;
  }
  static bool Read(const Json& j, Map& out) {
    if (!j.is_array()) Mismatch(j, "a map");
    Map result;
    for (const auto& e : j) {
      if (!e.is_array() || e.size() != 2) Mismatch(e, "a [key, value] pair");
      K key{};
      V value{};
      if (KeyCodec<K>::Read(e[0], key) && Codec<V>::Read(e[1], value)) result.insert_or_assign(std::move(key), std::move(value));
    }
    out = std::move(result);
    return true;
  }
};

template <class... Ts>
struct Codec<std::tuple<Ts...>> {
  static std::string Type() {
    std::string s = "tuple<";
    ((s += Codec<Ts>::Type() + ","), ...);
    s.back() = '>';
    return s;
  }
  static Json Write(const std::tuple<Ts...>& t) {
    Json a = Json::array();
    std::apply([&](const auto&... e) { (a.push_back(Codec<std::decay_t<decltype(e)>>::Write(e)), ...); }, t);
    return a;
  }
  static bool Read(const Json& j, std::tuple<Ts...>& out) {
    if (!j.is_array() || j.size() != sizeof...(Ts)) Mismatch(j, "a tuple of " + std::to_string(sizeof...(Ts)));
    std::tuple<Ts...> result{};
    size_t i = 0;
    bool ok = true;
    std::apply([&](auto&... e) { ((ok = Codec<std::decay_t<decltype(e)>>::Read(j[i++], e) && ok), ...); }, result);
    if (ok) out = std::move(result);
    return ok;
  }
};

template <class A, class B>
struct Codec<std::pair<A, B>> {
  static std::string Type() { return "pair<" + Codec<A>::Type() + "," + Codec<B>::Type() + ">"; }
  static Json Write(const std::pair<A, B>& p) { return Json::array({Codec<A>::Write(p.first), Codec<B>::Write(p.second)}); }
  static bool Read(const Json& j, std::pair<A, B>& out) {
    if (!j.is_array() || j.size() != 2) Mismatch(j, "a pair");
    std::pair<A, B> result{};
    if (!Codec<A>::Read(j[0], result.first) || !Codec<B>::Read(j[1], result.second)) return false;
    out = std::move(result);
    return true;
  }
};

}  // namespace zeve::zsv

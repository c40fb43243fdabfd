#pragma once
// Reading designer values from JSON into members, one line per class:
//
//   class TimeCircleManager : public Singleton<TimeCircleManager> {
//    public:
//     float preparationDuration = 30;
//     float openDuration = 600;
//     ZEVE_FIELDS(preparationDuration, openDuration)
//   };
//
// Missing keys keep the C++ default. A value of the wrong type, or a number its member cannot
// hold, is logged with where it came from (see FieldSource) and skipped.
// Enums read from numbers, or from names when the enum has NLOHMANN_JSON_SERIALIZE_ENUM.
// The macros also list the field names, so a run's overrides can be checked before the game starts.
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Core/Log.h"

namespace zeve {

// While alive, error lines of ReadField name this place ("Data/Scenes/Cafe.json /objects/2/...").
class FieldSource {
 public:
  explicit FieldSource(std::string where) : previous_(Current()) { Current() = std::move(where); }
  ~FieldSource() { Current() = std::move(previous_); }
  FieldSource(const FieldSource&) = delete;
  FieldSource& operator=(const FieldSource&) = delete;
  static std::string& Current() {
    static thread_local std::string where;
    return where;
  }

 private:
  std::string previous_;
};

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

}  // namespace zeve

#define ZEVE_READ_ONE_FIELD(member) ::zeve::ReadField(zeve_fields_, #member, member);
#define ZEVE_NAME_ONE_FIELD(member) zeve_names_.push_back(#member);

// ZeveListFields adds the names read and returns whether the list is complete (a class with a
// hand-written Deserialize and no list of its own makes it incomplete).
#define ZEVE_FIELDS(...)                                                 \
  void Deserialize(const nlohmann::json& zeve_fields_) override {        \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZEVE_READ_ONE_FIELD, __VA_ARGS__)) \
  }                                                                      \
  static bool ZeveListFields(std::vector<std::string>& zeve_names_) {    \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZEVE_NAME_ONE_FIELD, __VA_ARGS__)) \
    return true;                                                         \
  }

#define ZEVE_FIELDS_WITH_BASE(Base, ...)                                 \
  void Deserialize(const nlohmann::json& zeve_fields_) override {        \
    Base::Deserialize(zeve_fields_);                                     \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZEVE_READ_ONE_FIELD, __VA_ARGS__)) \
  }                                                                      \
  static bool ZeveListFields(std::vector<std::string>& zeve_names_) {    \
    const bool zeve_known_ = Base::ZeveListFields(zeve_names_);          \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZEVE_NAME_ONE_FIELD, __VA_ARGS__)) \
    return zeve_known_;                                                  \
  }

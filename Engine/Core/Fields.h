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
// Missing keys keep the C++ default. A value of the wrong type is logged and skipped.
// Enums read from numbers, or from names when the enum has NLOHMANN_JSON_SERIALIZE_ENUM.
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "Engine/Core/Log.h"

namespace zeve {

template <class T>
void ReadField(const nlohmann::json& j, const char* key, T& value) {
  if (!j.is_object()) return;
  auto it = j.find(key);
  if (it == j.end()) return;
  try {
    if constexpr (std::is_enum_v<T>) {
      if (it->is_number_integer()) {
        value = static_cast<T>(it->template get<int>());
        return;
      }
    }
    value = it->template get<T>();
  } catch (const std::exception& e) {
    Log::Error(std::string("Designer value '") + key + "' is not readable: " + e.what());
  }
}

}  // namespace zeve

#define ZEVE_READ_ONE_FIELD(member) ::zeve::ReadField(zeve_fields_, #member, member);

#define ZEVE_FIELDS(...)                                                 \
  void Deserialize(const nlohmann::json& zeve_fields_) override {        \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZEVE_READ_ONE_FIELD, __VA_ARGS__)) \
  }

#define ZEVE_FIELDS_WITH_BASE(Base, ...)                                 \
  void Deserialize(const nlohmann::json& zeve_fields_) override {        \
    Base::Deserialize(zeve_fields_);                                     \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZEVE_READ_ONE_FIELD, __VA_ARGS__)) \
  }

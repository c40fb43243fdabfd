#pragma once
// A switch value designers set on an emitter: {"group": "Charactor", "value": "Cat"}.
#include <nlohmann/json.hpp>
#include <string>

struct SonavoSwitch {
  std::string group;
  std::string value;
  bool IsSet() const { return !group.empty(); }
};

inline void from_json(const nlohmann::json& j, SonavoSwitch& s) {
  s.group = j.value("group", "");
  s.value = j.value("value", "");
}

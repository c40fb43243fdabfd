#pragma once
// EffectPoolTemplate: how one pool is made. In data:
//   {"template": "Effect/GetMoney", "spawnAmount": 3}
// `template` names a template under Data/Templates/ whose root carries an EffectPoolingObject.
#include <nlohmann/json_fwd.hpp>
#include <string>

struct EffectPoolTemplate {
  std::string templateName;  // "template" in data (a C++ keyword)
  int spawnAmount = 1;
  bool operator==(const EffectPoolTemplate&) const = default;
};

void from_json(const nlohmann::json& j, EffectPoolTemplate& t);

/*
 * Reads a pool's settings from JSON; absent members become an empty name and one effect, while a
 * non-object throws.
 */
#include "Scripts/Effect/EffectPoolTemplate.h"

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& j, EffectPoolTemplate& t) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "expected {\"template\", \"spawnAmount\"}", &j);
  t.templateName = j.value("template", std::string());
  t.spawnAmount = j.value("spawnAmount", 1);
}

/*
 * Reads a backdrop's two pictures from JSON and registers the location asset type.
 */
#include "Scripts/Tessarets/Location/LocationDataSO.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"

void from_json(const nlohmann::json& j, BackgroundSprite& s) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "expected {\"frontSprite\", \"rearSprite\"}", &j);
  // A missing key clears its picture, so a reused target keeps nothing old.
  s.frontSprite = j.contains("frontSprite") ? j["frontSprite"].get<const zeve::Sprite*>() : nullptr;
  s.rearSprite = j.contains("rearSprite") ? j["rearSprite"].get<const zeve::Sprite*>() : nullptr;
}

ZEVE_REGISTER_ASSET(LocationDataSO);

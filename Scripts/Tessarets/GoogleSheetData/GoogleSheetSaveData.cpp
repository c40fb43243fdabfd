/*
 * Registers the import's settings asset and converts its sheet entries to and from JSON, where
 * reading accepts entries with missing keys.
 */
#include "Scripts/Tessarets/GoogleSheetData/GoogleSheetSaveData.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"

ZEVE_REGISTER_ASSET(GoogleSheetSaveData);

void to_json(nlohmann::json& j, const MenuGoogleSheet& s) {
  j = nlohmann::json{{"SheetName", s.SheetName},
                     {"FolderPath", s.FolderPath},
                     {"SpriteFolderPath", s.SpriteFolderPath},
                     {"Script", s.Script}};
}

void from_json(const nlohmann::json& j, MenuGoogleSheet& s) {
  // Cleared first, so a missing key ends up empty and does not keep an earlier value. A value that
  // is not a string makes get throw.
  s = MenuGoogleSheet{};
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a sheet entry must be an object", &j);
  if (auto it = j.find("SheetName"); it != j.end()) s.SheetName = it->get<std::string>();
  if (auto it = j.find("FolderPath"); it != j.end()) s.FolderPath = it->get<std::string>();
  if (auto it = j.find("SpriteFolderPath"); it != j.end()) s.SpriteFolderPath = it->get<std::string>();
  if (auto it = j.find("Script"); it != j.end()) s.Script = it->get<std::string>();
}

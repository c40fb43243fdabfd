/*
 * Implements the catalogue's lookups, its JSON form and the saving of unlock flags. A lookup walks
 * its map from the front and returns the first match, or logs an error and returns an empty
 * result. Save and Load build the same key and pass lists of kind pointers, so the flags live in
 * the kind assets and not in the catalogue.
 */
#include "Scripts/Tessarets/FurnitureData/FurnitureManageSo.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/Save/SaveKeys.h"
#include "Scripts/Save/SaveSystem.h"

namespace Tessarets::FurnitureData {

ZEVE_REGISTER_ASSET(FurnitureManageSo);

namespace {
// Renaming this text would cut existing saves off from their unlock flags.
constexpr const char* kAllFurnitureKey = "{0}-allFurnitureBaseSo";
}

void to_json(nlohmann::json& j, const FurnitureData& d) {
  j = nlohmann::json{{"furnitureList", d.furnitureList}, {"furnitureSoList", d.furnitureSoList}};
}

void from_json(const nlohmann::json& j, FurnitureData& d) {
  // Emptied first, so an absent key leaves an empty list instead of the previous contents; a
  // non-object entry throws with d already empty.
  d.Clear();
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a category entry must be an object", &j);
  if (auto it = j.find("furnitureList"); it != j.end()) d.furnitureList = it->get<std::vector<std::string>>();
  if (auto it = j.find("furnitureSoList"); it != j.end())
    d.furnitureSoList = it->get<std::vector<zeve::DataAssetRef<FurnitureBaseSO>>>();
}

FurnitureData* FurnitureManageSo::GetFurnitureData(FurnitureCategoryBase category) {
  // The result points into the dictionary, so a caller that edits it changes the catalogue itself.
  for (auto& entry : allFurnitureDictionary)
    if (entry.key == category) return &entry.value;
  zeve::Log::Error("[FurnitureManageSo]No furniture data of category " + nlohmann::json(category).get<std::string>());
  return nullptr;
}

std::string FurnitureManageSo::GetAnimalTemplate(Furniture::SingleInteract::AnimalType type) const {
  for (const auto& entry : allFurnitureAnimalType)
    if (entry.key == type) return entry.value;
  zeve::Log::Error("[FurnitureManageSo]No stable template for animal type " + nlohmann::json(type).dump());
  return {};
}

void FurnitureManageSo::Save(bool /*isAutoSave*/) {
  Save::SaveSystem* saves = Save::SaveSystem::Instance;
  if (!saves) return;
  std::vector<FurnitureBaseSO*> kinds;
  kinds.reserve(allFurnitureBaseSo.size());
  // A reference that resolves to no kind is left out, so the saved list may be shorter than the
  // catalogue.
  for (const auto& ref : allFurnitureBaseSo)
    if (FurnitureBaseSO* kind = ref.get()) kinds.push_back(kind);
  saves->SaveData(Save::SaveKeys::For(kAllFurnitureKey, *this), kinds);
}

void FurnitureManageSo::Load() {
  Save::SaveSystem* saves = Save::SaveSystem::Instance;
  if (!saves) return;
  // Reading a listed kind writes its saved flag into the live asset; the list itself is only a
  // carrier and is dropped.
  std::vector<FurnitureBaseSO*> kinds;
  saves->LoadData(Save::SaveKeys::For(kAllFurnitureKey, *this), kinds);
}

ZSV_ASSET_WRITER(FurnitureManageSo)

}  // namespace Tessarets::FurnitureData

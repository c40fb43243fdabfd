/*
 * Answers questions about a single furniture kind from the shared catalogue asset, which is looked
 * up by name whenever it is needed. Membership and template lookups go through the kind's category
 * record, except that animals find their template by animal type. A template name becomes an
 * object only through the BuildingSystem instance, so that lookup gives null while there is none.
 * The picture and palette checks share one set of reported keys.
 */
#include "Scripts/Building/UI/FurnitureCatalogue.h"

#include <algorithm>
#include <set>
#include <string>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Building/UI/UIFurnitureSlot.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureManageSo.h"

namespace UI {

namespace {
using Tessarets::FurnitureData::FurnitureBaseSO;
using Tessarets::FurnitureData::FurnitureManageSo;

FurnitureManageSo* Catalogue() {
  FurnitureManageSo* catalogue = zeve::AssetDatabase::Get<FurnitureManageSo>("FurnitureManageSo");
  if (!catalogue) zeve::Log::Error("[FurnitureCatalogue]No furniture catalogue (FurnitureManageSo)");
  return catalogue;
}

// Kept in the engine's state rather than in a static here; once Reset has emptied it, each fault
// can be logged again.
struct ReportedFaults {
  std::set<std::string> keys;
  void Reset() { keys.clear(); }
};
}  // namespace

bool ReportOnce(const std::string& key, const std::string& error) {
  // The insert both tests and records the key. Only the key decides: a second error text under the
  // same key is dropped.
  if (!zeve::EngineState::Of<ReportedFaults>().keys.insert(key).second) return false;
  zeve::Log::Error(error);
  return true;
}

bool HasCataloguePicture(const FurnitureBaseSO& asset) {
  if (!asset.furnitureSpriteList.empty()) return true;
  ReportOnce("pictures:" + asset.name(), "[FurnitureCatalogue]" + asset.name() + " has no pictures");
  return false;
}

// The result is a valid bound for indexing both lists: 5 palettes with 3 pictures give 3 and a log
// entry, 2 palettes with 4 pictures give 2 silently.
int ShownPaletteCount(const FurnitureBaseSO& asset) {
  const size_t palettes = asset.colorPaletteList.size(), pictures = asset.furnitureSpriteList.size();
  if (palettes > pictures)
    ReportOnce("palettes:" + asset.name(), "[FurnitureCatalogue]" + asset.name() + " has " + std::to_string(palettes) +
                                               " palettes but " + std::to_string(pictures) + " pictures");
  return static_cast<int>(std::min(palettes, pictures));
}

// Compares addresses, so another asset with equal contents does not count as listed.
bool IsInCatalogue(const FurnitureBaseSO& asset) {
  FurnitureManageSo* catalogue = Catalogue();
  Tessarets::FurnitureData::FurnitureData* data = catalogue ? catalogue->GetFurnitureData(asset.furnitureCategoryBase) : nullptr;
  return data && std::any_of(data->furnitureSoList.begin(), data->furnitureSoList.end(),
                             [&](const auto& listed) { return listed.get() == &asset; });
}

Furniture::BaseClass::FurnitureBase* CatalogueTemplate(const FurnitureBaseSO& asset) {
  FurnitureManageSo* catalogue = Catalogue();
  BuildingSystem* building = BuildingSystem::Instance;
  if (!catalogue || !building) return nullptr;
  std::string name;
  // An animal without a template name for its type does not fall back to its category's list.
  // Every other kind takes the first name of its category, whichever kind it is.
  if (const auto* animal = dynamic_cast<const Tessarets::FurnitureData::AnimalDataSO*>(&asset)) {
    name = catalogue->GetAnimalTemplate(animal->animalType);
  } else if (Tessarets::FurnitureData::FurnitureData* data = catalogue->GetFurnitureData(asset.furnitureCategoryBase);
             data && !data->furnitureList.empty()) {
    name = data->furnitureList.front();
  }
  if (name.empty()) {
    zeve::Log::Error("[FurnitureCatalogue]No template for " + asset.name());
    return nullptr;
  }
  return building->GetFurnitureTemplate(name);
}

UIFurnitureSlot* AddPooledSlot(std::vector<zeve::Ref<UIFurnitureSlot>>& pool, UIFurnitureSlot* templ,
                               zeve::GameObject* container) {
  return AddPooledCopy(pool, templ, container, "Slot ");
}

void ScrollListTo(zeve::ScrollRect* scroll, zeve::RectTransform* list, zeve::RectTransform& target) {
  if (!scroll || !list) return;
  // Both origins are taken into the scroll view's space, so the current scroll offset cancels out.
  // With the list at 40 and the target at -160 the new y is 200; scrolled 50 further they stand at
  // 90 and -110, again 200. The x position is kept.
  const zeve::Affine2 toView = scroll->rectTransform().canvasMatrix().Inverse();
  const zeve::Vector2 contentInView = toView.Apply(list->canvasMatrix().Apply({0, 0}));
  const zeve::Vector2 targetInView = toView.Apply(target.canvasMatrix().Apply({0, 0}));
  list->SetAnchoredPosition({list->anchoredPosition().x, contentInView.y - targetInView.y});
}

}  // namespace UI

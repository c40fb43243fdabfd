#pragma once
// What the building apps' catalogue lists offer for a kind: whether the kind has an entry in its
// category, the template object a pick of it places (a stable's by its animal type), and whether
// its data gives the apps a picture to show. Damaged data is reported once a run per kind and fault.
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneManager.h"

#include "Scripts/Furniture/BaseClass/FurnitureBase.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"

namespace zeve {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace zeve

namespace UI {

class UIFurnitureSlot;

// The kind is listed under its category in the catalogue ("FurnitureManageSo").
bool IsInCatalogue(const Tessarets::FurnitureData::FurnitureBaseSO& asset);
// The template the apps hand to building mode with the kind; null (logged) without one.
Furniture::BaseClass::FurnitureBase* CatalogueTemplate(const Tessarets::FurnitureData::FurnitureBaseSO& asset);
// The kind has at least one picture; a kind without is logged once.
bool HasCataloguePicture(const Tessarets::FurnitureData::FurnitureBaseSO& asset);
// The palettes a palette may offer: one per palette that has its picture. More palettes than
// pictures is logged once and the extra palettes are left out.
int ShownPaletteCount(const Tessarets::FurnitureData::FurnitureBaseSO& asset);
// Logs the error the first time this run that key is reported; false when it was already.
bool ReportOnce(const std::string& key, const std::string& error);

// One more catalogue entry copied from the template into the list's container, hidden, named by
// its place and kept in the pool; null when the template or container is missing.
UIFurnitureSlot* AddPooledSlot(std::vector<zeve::Ref<UIFurnitureSlot>>& pool, UIFurnitureSlot* templ,
                               zeve::GameObject* container);
// The same for any pooled list entry: a copy of the template's object, hidden, named by the
// prefix and its place; null when the template, the container or the copy's component is missing.
template <class T>
T* AddPooledCopy(std::vector<zeve::Ref<T>>& pool, T* templ, zeve::GameObject* container, const std::string& prefix) {
  if (!templ || !container) return nullptr;
  zeve::GameObject* copy = zeve::SceneManager::Instantiate(templ->gameObject(), container);
  T* entry = copy ? copy->template GetComponent<T>() : nullptr;
  if (!entry) return nullptr;
  copy->SetName(prefix + std::to_string(pool.size()));
  copy->SetActive(false);
  pool.emplace_back(entry);
  return entry;
}
// Scrolls a catalogue list so that target stands at the top of its scroll view.
void ScrollListTo(zeve::ScrollRect* scroll, zeve::RectTransform* list, zeve::RectTransform& target);

}  // namespace UI

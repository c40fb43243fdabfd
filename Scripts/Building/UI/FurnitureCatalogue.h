#pragma once
// What the building apps' catalogue lists offer for a kind: whether the kind has an entry in its
// category, and the template object a pick of it places (a stable's by its animal type).
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"

namespace UI {

// The kind is listed under its category in the catalogue ("FurnitureManageSo").
bool IsInCatalogue(const Tessarets::FurnitureData::FurnitureBaseSO& asset);
// The template the apps hand to building mode with the kind; null (logged) without one.
Furniture::BaseClass::FurnitureBase* CatalogueTemplate(const Tessarets::FurnitureData::FurnitureBaseSO& asset);

}  // namespace UI

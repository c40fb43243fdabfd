#include "Scripts/UI/FurniturePopupManager/FurniturePopupManager.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"
#include "Scripts/Furniture/MultiInteract/DishOnTable.h"
#include "Scripts/Furniture/SingleInteract/PreparationCounterFurniture.h"

ZEVE_REGISTER_COMPONENT(FurniturePopupManager);

void FurniturePopupManager::CloseAllHoldPopup() {
  if (!farmFurniturePopup.farmFurniture) return;
  zeve::Log::Info("2.1 CloseAllHoldPopup");
  farmFurniturePopup.farmFurniture.reset();
}

void FurniturePopupManager::OpenFarmPopup(Furniture::BaseClass::FarmInteractFurniture* piece) {
  farmFurniturePopup.farmFurniture = piece;
}

void FurniturePopupManager::OpenMenuPopup(DishOnTable* dish) {
  if (dish && menuPopupDish.get() == dish) menuPopupDish.reset();
  else menuPopupDish = dish;
}

void FurniturePopupManager::CheckToCloseCookingCounterPopup(const Furniture::MultiInteract::CookingCounterFurniture* counter) {
  if (counter && cookingCounterPopupPiece.get() == counter) cookingCounterPopupPiece = nullptr;
}

void FurniturePopupManager::CheckToClosePreparationCounterPopup(
    const Furniture::SingleInteract::PreparationCounterFurniture* counter) {
  if (counter && preparationCounterPopupPiece.get() == counter) preparationCounterPopupPiece = nullptr;
}

/*
 * Refreshes the placement verdict for the preview each frame, and in Place turns that verdict into
 * a purchase or a refusal. Place checks the verdict first, then the funds, and creates the piece
 * before paying. Each of its paths closes the module, so one call buys at most one piece.
 */
#include "Scripts/Building/System/BuildingModule/NormalObjectModule.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Scripts/Building/System/BuildingModule/PlacementRule.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Furniture/SingleInteract/AnimalStableFurniture.h"
#include "Scripts/Quest/QuestManager.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"

namespace System::BuildingModule {
ZEVE_REGISTER_COMPONENT(NormalObjectModule);

void NormalObjectModule::Update() {
  if (BuildingSystem* building = buildingSystem())
    PlacementRule{.tool = PlacementTool::Normal, .raisePreview = true}.Evaluate(*building);
}

void NormalObjectModule::LeftClickMouseOnPerformed(const zeve::InputActionContext& context) {
  if (IsRealClose()) zeve::Log::Info("Left Click Mouse On Performed Item");
  PlacingToolBase::LeftClickMouseOnPerformed(context);
}

void NormalObjectModule::Place(BuildingSystem& building, Tessarets::FurnitureData::FurnitureBaseSO& asset) {
  if (!building.canPlaceBuilding) {
    DebugBuilding("Can't build");
    building.CloseCurrentModule();  // its clean-up destroys the preview
    PlaySound(SoundUI::Deny);
    return;
  }
  const int price = asset.price;
  if (!CanPay(asset, price)) {
    DebugBuilding(asset.IsUseStarPrice() ? "Not enough star" : "Not enough money");
    building.CloseCurrentModule();
    return;
  }
  Furniture::BaseClass::FurnitureBase* piece = building.CrateFurniture(building.furnitureToBuild.get());
  Pay(asset, price);
  building.CloseCurrentModule();
  if (!piece) return;
  // Only money purchases record what was paid; a piece bought with stars keeps the pricePaid it
  // was created with.
  if (!asset.IsUseStarPrice()) piece->pricePaid = price;
  const auto* animal = dynamic_cast<const Tessarets::FurnitureData::AnimalDataSO*>(&asset);
  auto* stable = dynamic_cast<Furniture::SingleInteract::AnimalStableFurniture*>(piece);
  // Both casts must succeed and the animal must be of the Water type. Such a purchase starts the
  // stable's work and never reaches the quest check. Other money purchases report their price, so
  // one costing 250 adds 250 to SpendDecorate, while star purchases report nothing.
  if (animal && animal->animalType == Furniture::SingleInteract::AnimalType::Water && stable) {
    stable->AddWork();
    building.updateFarmAmountButton.Invoke();
  } else if (!asset.IsUseStarPrice()) {
    if (QuestManager* quests = QuestManager::Instance) quests->CheckQuest(QuestType::SpendDecorate, price);
  }
}

}  // namespace System::BuildingModule

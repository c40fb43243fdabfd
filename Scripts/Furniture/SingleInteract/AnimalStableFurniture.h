#pragma once
// An animal stable on the farm. It cycles Hungry -> Growing -> Ready -> Hungry: the animal waits
// to be fed, produces for its kind's growDuration, and waits for its product to be collected.
// Animals that eat from the stock are fed only by the player's click, which takes feedAmount of
// a feed chosen at random; a random-product kind draws its product by weight when it becomes
// ready (star points or an ingredient). A wall-type stable stands only on the wall rows, a
// floor-type one only on the floor rows.
#include "Engine/Core/SceneRef.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Render/SpriteLibrary.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"
#include "Scripts/Furniture/SingleInteract/AnimalType.h"
#include "Scripts/Furniture/SingleInteract/PlantState.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"

class AnimalStayStillAnimation;
class AnimalWalkAnimation;
class AnimalWaterAnimation;
class FeedAnimalPanel;

namespace Furniture::SingleInteract {

class AnimalStableFurniture : public BaseClass::FarmInteractFurniture {
 public:
  zeve::SceneRef<zeve::SpriteRenderer> productSpriteRenderer;  // a two-legged walker's product
  zeve::SceneRef<zeve::SpriteRenderer> waterSpriteRenderer;    // the pond
  zeve::SceneRef<zeve::SpriteRenderer> signSpriteRenderer;
  zeve::SceneRef<zeve::SpriteRenderer> iconSpriteRenderer;
  zeve::SceneRef<zeve::BoxCollider2D> collider2D;  // the collecting area, on while ready
  zeve::SceneRef<zeve::Transform> clickFarmPopupObject;  // where a water animal's farm pop-up stands
  ZEVE_FIELDS_WITH_BASE(FurnitureBase, productSpriteRenderer, waterSpriteRenderer, signSpriteRenderer,
                        iconSpriteRenderer, collider2D, clickFarmPopupObject)

  AnimalState animalState = AnimalState::Hungry;
  AnimalType animalType = AnimalType::StayStill;
  const zeve::SpriteLibrary* spriteSet = nullptr;         // the animal's look
  const zeve::SpriteLibrary* productSpriteSet = nullptr;  // the product's look on a Walk2 animal
  zeve::Ref<AnimalStayStillAnimation> animalStayStillAnimation;
  zeve::Ref<AnimalWalkAnimation> animalWalkAnimation;
  zeve::Ref<AnimalWaterAnimation> animalWaterAnimation;
  zeve::Ref<FeedAnimalPanel> feedAnimalPanel;

  // Another kind's asset leaves the piece with none.
  void ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) override {
    FarmInteractFurniture::ChangeFurnitureBaseSo(
        dynamic_cast<Tessarets::FurnitureData::AnimalDataSO*>(furnitureBaseSo) ? furnitureBaseSo : nullptr);
  }
  Tessarets::FurnitureData::AnimalDataSO* AnimalData() const;

  // The animation components and the feed panel among the children point back at the stable.
  void Awake() override;
  void SetupFurnitureData(bool isSetFurnitureBaseSoData) override;
  bool SetupGrid(bool isSetFurnitureBaseSoData) override;
  void SetupSelect() override;
  void SetupSpriteForBuilding() override;
  void SetFurnitureColorOpacity() override;
  void ResetSetFurnitureColor() override;
  // A water animal's pond is four cells: its own, left, above and above-left.
  void AddInteractGrid() override;
  bool CheckIsCanPlaceBuildingForSize(const Grid::GridCellData& cell, const Grid::GridCellData& current,
                                      std::string& debug, bool isCheckBuilding) override;
  // Plain ground while hungry or ready, fed ground while growing; a pond changes no tile.
  void SetTile() override;

  // Joins the animal manager's list of its state with that state's job and look.
  void AddWork();
  void SetupStateFromSave(const Save::SaveStateFarm& saveStateFarm) override;
  AnimalState Growing(float deltaTime);
  void ChangeState(AnimalState next);
  void Feed();
  void Harvest();
  // The weighted draw of a random-product kind, with the drawn product's look.
  void RandomProduct();
  // Picks the feed of an ingredient-fed kind (kept once chosen) and shows it on the panel.
  void RandomFeedIngredient();
  // Ready to collect: clickable, the collecting job listed when employees may collect.
  void SetCanCollectAnimalProduct();
  float GetDurationLeft() const override;
  bool DeleteFurniture(bool isDontHaveSound) override;
  void ResetInteractFurniture() override;
  // A piece destroyed without the delete tool (a new layout) leaves its lists and jobs too.
  void OnDestroy() override;
  // The product drawn (a random-product kind) or the kind's product; null for star points.
  IngredientData* CurrentProductIngredient() const;

  // Employees.
  bool IsCanInteract(CharacterWorkBehavior& characterWorkBehavior) override;
  void Interact(CharacterWorkBehavior& characterWorkBehavior) override;
  void FinishInteract(CharacterWorkBehavior& characterWorkBehavior) override;
  void FeedAnimal(CharacterWorkBehavior& characterWorkBehavior);
  void CollectAnimalProduct(CharacterWorkBehavior& characterWorkBehavior);
  void FinishFeedAnimal();
  void FinishCollectAnimalProduct();

  // The player.
  void OnClickWaterFeedFarm() override;
  void OnClickFurniture() override;

 private:
  void SetHungry();
  void SetGrowing();
  void SetReadyCollect();
  void ApplyProductLook();
  void RefreshAnimationLook();
  void EnableCollider(bool on);
  void SetColour(zeve::Color colour);
  // The pond is going: nobody standing in it keeps wading.
  void CloseWaterEffectOnPond();
  bool IsWater() const { return animalType == AnimalType::Water; }
};

}  // namespace Furniture::SingleInteract

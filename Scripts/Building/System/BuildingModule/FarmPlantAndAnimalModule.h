#pragma once
// Lays out plant plots and land-animal stables by dragging a rectangle over farm floor cells.
// The rectangle skips cells that hold a building and is clipped to the floor rows; it costs the
// kind's price (money, or stars for a star-priced kind) per cell, shown green while affordable and
// red otherwise. The release buys and places the whole rectangle, or drops it unaffordable.
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextRenderer.h"
#include "Scripts/Building/Grid/GridPosition.h"
#include "Scripts/Building/System/BuildingModule/BuildingModuleBase.h"

namespace System::BuildingModule {

class FarmPlantAndAnimalModule : public BuildingModuleBase {
 public:
  using FurnitureBase = Furniture::BaseClass::FurnitureBase;

  // Templates under Data/Templates/.
  std::string plantPlotFurniture = "Furniture/PlantCrop";
  std::string animalStayStill = "Furniture/StableStayStill";
  std::string animalWalk2 = "Furniture/StableWalk2";
  std::string animalWalk4 = "Furniture/StableWalk4";
  zeve::SceneRef<zeve::SpriteRenderer> gridSpriteRenderer;  // the rectangle's frame
  zeve::SceneRef<zeve::TextRenderer> priceText;
  ZEVE_FIELDS(plantPlotFurniture, animalStayStill, animalWalk2, animalWalk4, gridSpriteRenderer, priceText)

  bool isOpen = false;
  bool isClick = false;  // a drag is under way
  bool isAnimal = false;
  std::optional<Grid::GridPosition> gridCellDataStart;
  std::optional<Grid::GridPosition> gridCellDataEnd;
  Grid::GridPosition min, max;
  std::vector<zeve::Ref<FurnitureBase>> showPlantList;  // the rectangle's preview items
  std::vector<Grid::GridPosition> dataToCratePlant;     // the cells that will get an item
  zeve::Ref<FurnitureBase> previewFurniture;            // the single preview under the pointer
  bool isPlaySoundFirstSpawn = true;
  int price = 0;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LeftClickMouseOnPerformed(const zeve::InputActionContext& context) override;
  void RightClickOnCanceled(const zeve::InputActionContext& context) override;

  // The template for the kind being placed; null (logged) when none fits.
  FurnitureBase* GetTemplate();

 private:
  void ClearPreview();
  void DrawTilePreview();
  void SetFrame(bool shown);
  void FadeTo(zeve::Color color);
  bool CanPayRectangle(bool showPopup) const;
  void CrateFarm(FurnitureBase& furnitureTemplate, Grid::GridCellData& cell);
  void Close();
};

}  // namespace System::BuildingModule

#pragma once
// Building mode: one tool per BuildingMode, the building input copy's clicks forwarded to the
// active tool, and the entry points the building apps call. Also used outside building mode: the
// pre-opening check (every working piece reachable from every door, the diner holding its
// required furniture), the kitchen's required-furniture check and the rescans of the path graph.
//
// Clicks reach a tool only while building mode is open, a tool is active and (except the right
// release) the pointer is not over the interface. A right press shorter than clickThreshold
// closes the tool.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Building/Grid/GridPosition.h"
#include "Scripts/Building/System/BuildingMode.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

namespace Grid {
class GridCellData;
}
namespace System::BuildingModule {
class BuildingModuleBase;
class FarmPlantAndAnimalModule;
class TileModule;
}  // namespace System::BuildingModule
namespace Furniture::SingleInteract {
class TableFurniture;
}
namespace Tessarets::LevelData {
class TileBaseSO;
}

class BuildingSystem : public Singleton<BuildingSystem> {
 public:
  using FurnitureBase = Furniture::BaseClass::FurnitureBase;
  using FurnitureBaseSO = Tessarets::FurnitureData::FurnitureBaseSO;
  using BuildingMode = System::BuildingMode;

  BuildingMode currentBuildingMode = BuildingMode::Create;
  bool canPlaceBuilding = false;  // a release at oldGridPosition places the piece
  bool isOpen = false;            // building mode is open
  zeve::Ref<FurnitureBase> furnitureToBuild;  // the template of the piece chosen in an app
  zeve::InputAction* leftClick = nullptr;     // the building copy's "LeftClick"
  zeve::InputAction* rightClick = nullptr;    // the building copy's "Drag" (right button)
  zeve::SceneRef<zeve::SpriteRenderer> backGround;  // the café's background picture

  zeve::Action<> closeBuildingModule;
  zeve::Action<> closeBuildingFarmModule;
  zeve::Action<> closeBuildingKitchenModule;
  zeve::Action<> updateKitchenStationButton;
  zeve::Action<> updateFarmAmountButton;
  zeve::Action<FurnitureBaseSO*> updateKitchenStationForTutorial;
  // Raised when building mode has closed; the save system keeps the layout then.
  zeve::Action<> OnBuildingModeClosed;

  System::BuildingModule::BuildingModuleBase* currentModule = nullptr;
  zeve::Ref<FurnitureBase> previewFurniture;                // the ghost following the pointer
  zeve::DataAssetRef<FurnitureBaseSO> previewFurnitureBaseSo;   // the kind being placed
  zeve::Ref<FurnitureBase> moveFurniture;                   // the piece a move tool holds
  bool showDebug = false;  // with SaveSystem::IsShowDebug: the tools' verdict lines
  Grid::GridPosition oldGridPosition{-1, -1};  // where the tool last evaluated; (-1, -1): off the grid
  std::optional<Grid::GridPosition> currentGridCellData;  // the cell under the pointer, as last looked up
  std::vector<Grid::GridPosition> gridFurnitureSize;      // footprint of the last evaluation
  bool pointerOverUI = false;  // refreshed every frame
  int farmIndexSortingOrder = -1;
  double rightClickStartTime = 0;  // game time of the last right press
  float clickThreshold = 0.2f;     // a right press shorter than this closes the tool
  bool isScanning = false;         // a rescan started by StartScanMap is running
  ZEVE_FIELDS(backGround, showDebug, clickThreshold)

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // --- entry points of the building apps ---
  void ChangeMode(BuildingMode mode);
  void ChangeFurnitureAndModuleToBuild(FurnitureBase* furnitureTemplate, FurnitureBaseSO* asset);
  void ChangeFurnitureAndModuleToKitchen(FurnitureBase* furnitureTemplate, FurnitureBaseSO* asset);
  // Farm items laid out by rectangle (land animals and plants).
  void OpenFarm(FurnitureBase* furnitureTemplate, FurnitureBaseSO* asset);
  void ChangeBackGround(const zeve::Sprite* sprite);
  // The zone app's pick: the style becomes the painting tool's brush and the tool starts.
  void OpenChangeZoneImage(Tessarets::LevelData::TileBaseSO* tile);
  // The painting tool's pointer sprite follows a colour change of its style.
  void UpdateZoneSprite();
  System::BuildingModule::TileModule* GetChangeTileModule() const;
  // Disables the tool (deselect sound when one was active), game state Play, raises the three
  // close events. Building mode stays open.
  void CloseCurrentModule();
  // Leaves building mode and raises OnBuildingModeClosed.
  void CloseBuildingMode();
  void CloseBuildingModeNoScan();
  void UpdateColorFurniture();
  // Sells every piece of the diner (refunded) and refreshes the zones' checklist texts.
  void DeleteAllDinnerFurniture();
  // Sells every kitchen piece but floor decorations (refunded) and refreshes the checklist texts.
  void DeleteAllInKitchenFurniture();
  // Sells every farm item standing on the farm (refunded, one destroy-all sound) and refreshes
  // the zones' checklist texts.
  void DeleteAllFarmFurniture();
  // The last step of a single placement: a copy of the template bound to the kind, on the
  // current cell, claimed, registered and counted in its zone's checklist. Null without a cell.
  FurnitureBase* CrateFurniture(FurnitureBase* furnitureTemplate);
  int GetFarmIndexSortingOrder() const { return farmIndexSortingOrder; }
  void UpdateFarmIndexSortingOrder() { --farmIndexSortingOrder; }

  // --- checks ---
  // Every working piece reachable from every door, then the diner's required furniture.
  // A check that fails outlines the unreachable pieces red and warns once.
  bool CheckCanClose();
  bool CheckCanGoToAllFurniture();
  bool CheckHaveAllRequireDinerFurniture();
  bool CheckHaveAllRequireKitchenFurniture();

  // --- path graph ---
  // Fits the path graph to the grid's columns (its far edge kept) and rescans it at once. A
  // rescan over frames still running is finished first.
  void UpdateNavixPath();
  // Rescans the path graph over the next frames ("1.ScanMap | ", "2.ScanMap | ", "progress = ",
  // "3.ScanMap | " lines) and then calls onComplete. A request while a scan runs is dropped (logged).
  void StartScanMap(std::function<void()> onComplete);
  // A rescan runs: one started here, or the path engine's own.
  bool IsScanning() const;

  // --- helpers for the tools ---
  Grid::GridCellData* GetCurrentGridCellData() const;
  // "BuildingSystem // " + text, when both debug switches are on.
  void DebugBuilding(const std::string& text) const;
  // A copy of the template object, active, at the far-away parking spot.
  FurnitureBase* InstantiateFurniture(const FurnitureBase& furnitureTemplate) const;
  // The template object Data/Templates/<name> as building mode clones it (kept under this object,
  // inactive); null (logged) when the template has no furniture.
  FurnitureBase* GetFurnitureTemplate(const std::string& templateName);

 private:
  void ChangeModule();
  // The mode's tool on this object (null when the object lacks it); nothing for a mode without a tool.
  std::optional<System::BuildingModule::BuildingModuleBase*> ModuleFor(BuildingMode mode) const;
  template <class Tool>
  Tool* ToolOf(BuildingMode mode) const;
  void Bind(FurnitureBase* furnitureTemplate, FurnitureBaseSO* asset);
  void LeftClickOnPerformed(const zeve::InputActionContext& context);
  void RightClickOnStarted(const zeve::InputActionContext& context);
  void RightClickOnCanceled(const zeve::InputActionContext& context);
  template <class List>
  bool CheckCanGoToFurniture(zeve::Vector2 start, const List& pieces, std::vector<FurnitureBase*>& unreachable);
  zeve::Routine ScanMap(std::function<void()> onComplete);
  // Points the graph at the grid and sizes it to the grid's columns.
  void FitPathGraph();

  std::vector<zeve::Subscription> clicks_;
  zeve::RoutineHandle scanRoutine_ = 0;
  zeve::Ref<zeve::GameObject> templateHolder_;
  std::map<std::string, zeve::Ref<FurnitureBase>> templates_;
  // The tools, components on this object found when it wakes; one per row of the tool table.
  std::vector<System::BuildingModule::BuildingModuleBase*> tools_;
};

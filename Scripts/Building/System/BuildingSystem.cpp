/*
 * Runs building mode by keeping one tool component per mode and enabling the one whose mode is
 * chosen. The entry points first bind the chosen piece or style, then switch the mode, which looks
 * the tool up in a fixed table and swaps it in; clicks from the building input then go to that
 * tool. Tools call back to copy templates and finish a placement, sharing the current cell,
 * preview piece and chosen kind kept here. The same object tests whether doors reach the working
 * pieces, whether zones hold their required furniture, and rescans the path graph at once or over
 * several frames.
 */
#include "Scripts/Building/System/BuildingSystem.h"

#include <charconv>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Path/Pathfinder.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/UISystem.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingModule/ChairModule.h"
#include "Scripts/Building/System/BuildingModule/CopyModule.h"
#include "Scripts/Building/System/BuildingModule/DeleteObjectModule.h"
#include "Scripts/Building/System/BuildingModule/FarmCopyModule.h"
#include "Scripts/Building/System/BuildingModule/FarmDeleteModule.h"
#include "Scripts/Building/System/BuildingModule/FlipObjectModule.h"
#include "Scripts/Building/System/BuildingModule/KitchenCopyModule.h"
#include "Scripts/Building/System/BuildingModule/KitchenDeleteModule.h"
#include "Scripts/Building/System/BuildingModule/KitchenFlipModule.h"
#include "Scripts/Building/System/BuildingModule/FarmPlantAndAnimalModule.h"
#include "Scripts/Building/System/BuildingModule/FarmMoveModule.h"
#include "Scripts/Building/System/BuildingModule/KitchenModule.h"
#include "Scripts/Building/System/BuildingModule/KitchenMoveModule.h"
#include "Scripts/Building/System/BuildingModule/MoveModule.h"
#include "Scripts/Building/System/BuildingModule/NormalObjectModule.h"
#include "Scripts/Building/System/BuildingModule/TileCopyModule.h"
#include "Scripts/Building/System/BuildingModule/TileModule.h"
#include "Scripts/Controller/GameState.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/Furniture/BaseClass/InteractFurnitureBase.h"
#include "Scripts/Furniture/NotInteract/ChairFurniture.h"
#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"
#include "Scripts/Furniture/MultiInteract/FridgeFurniture.h"
#include "Scripts/Furniture/NotInteract/DoorFurniture.h"
#include "Scripts/Furniture/SingleInteract/DishDeliverFurniture.h"
#include "Scripts/Furniture/SingleInteract/FoodDeliverFurniture.h"
#include "Scripts/Furniture/SingleInteract/PreparationCounterFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(BuildingSystem);

namespace {
using zeve::Path::Pathfinder;
using Furniture::BaseClass::FurnitureBase;
using Furniture::BaseClass::FurnitureType;

std::string Flag(bool value) { return value ? "True" : "False"; }
// True for a scan run by the path engine whoever started it; without a path graph it is false.
bool LibraryScanning() { return Pathfinder::active && Pathfinder::active->isScanning(); }

// Shortest text that reads back as the same float, so 0.25f gives "0.25". to_chars writes no
// terminating zero, so the string is cut at result.ptr.
std::string Fraction(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

void SetGameState(Controller::State state) {
  if (Controller::GameState* game = Controller::GameState::Instance) game->ChangeStateGame(state);
}

void Warn(WarningText warning) {
  if (UIPhone* phone = UIPhone::Instance) phone->OpenWarningPopup(warning);
}

// A fresh copy waits here, already active, until its caller gives it a cell.
constexpr zeve::Vector3 kParking{-10000, -10000, 0};

// Gives each tool's lookup the same signature, so that lookups for different component types fit
// in one table. The result is null when the object has no such component.
template <class Tool>
System::BuildingModule::BuildingModuleBase* Find(zeve::GameObject& go) {
  return go.GetComponent<Tool>();
}

// Every tool once, by the mode that runs it. A chair chosen in Create takes the chair tool.
struct ToolRow {
  System::BuildingMode mode;
  // Limits the row to a chair template; a false row takes whatever piece is bound.
  bool forChairs;
  System::BuildingModule::BuildingModuleBase* (*find)(zeve::GameObject&);
};
namespace tools = System::BuildingModule;
using Mode = System::BuildingMode;
// The order matters for Create, since ModuleFor takes the first row that fits: the chair row must
// stand above the general one or it would never be reached. A row's index is also the index of its
// tool in tools_.
constexpr ToolRow kTools[] = {
    {Mode::Create, true, Find<tools::ChairModule>},
    {Mode::Create, false, Find<tools::NormalObjectModule>},
    {Mode::FarmPlant, false, Find<tools::FarmPlantAndAnimalModule>},
    {Mode::Kitchen, false, Find<tools::KitchenModule>},
    {Mode::Tile, false, Find<tools::TileModule>},
    {Mode::CopyTile, false, Find<tools::TileCopyModule>},
    {Mode::Delete, false, Find<tools::DeleteObjectModule>},
    {Mode::DeleteFarm, false, Find<tools::FarmDeleteModule>},
    {Mode::DeleteKitchen, false, Find<tools::KitchenDeleteModule>},
    {Mode::Copy, false, Find<tools::CopyModule>},
    {Mode::CopyKitchen, false, Find<tools::KitchenCopyModule>},
    {Mode::CopyFarm, false, Find<tools::FarmCopyModule>},
    {Mode::Flip, false, Find<tools::FlipObjectModule>},
    {Mode::FlipKitchen, false, Find<tools::KitchenFlipModule>},
    {Mode::Move, false, Find<tools::MoveModule>},
    {Mode::MoveKitchen, false, Find<tools::KitchenMoveModule>},
    {Mode::MoveFarm, false, Find<tools::FarmMoveModule>},
};
}  // namespace

// --- lifecycle ---

void BuildingSystem::Awake() {
  Singleton::Awake();
  // Emptied first so that row i of kTools stays at tools_[i] even if this runs again.
  tools_.clear();
  // A tool the object lacks is stored as null, not skipped; skipping it would shift all later
  // tools to the wrong row.
  for (const ToolRow& row : kTools) tools_.push_back(row.find(gameObject()));
}

void BuildingSystem::Start() {
  Controller::PlayerInputManager* hub = Controller::PlayerInputManager::Instance;
  // Without the input copy nothing is subscribed and both actions stay null, but modes can still
  // be changed through the entry points.
  if (!hub || !hub->buildingPlayerInput) {
    zeve::Log::Warning("BuildingSystem: no PlayerInputManager with a building input copy; building clicks stay off");
    return;
  }
  leftClick = hub->buildingPlayerInput->FindAction("LeftClick");
  rightClick = hub->buildingPlayerInput->FindAction("Drag");
  // Ties one phase of an action (started or canceled) to one handler here. The phase is a pointer
  // to member, so the same lambda serves both buttons.
  auto listen = [this](zeve::InputAction* action, zeve::Action<const zeve::InputActionContext&> zeve::InputAction::*phase,
                       void (BuildingSystem::*handler)(const zeve::InputActionContext&)) {
    if (!action) return;
    // The callback holds this, so the subscription is kept in clicks_ and dropped in OnDestroy,
    // before the object goes away.
    clicks_.push_back((action->*phase).Subscribe([this, handler](const zeve::InputActionContext& c) { (this->*handler)(c); }));
  };
  // Press and release of the left button share one handler; the tool has to tell them apart from
  // the context it is given.
  listen(leftClick, &zeve::InputAction::started, &BuildingSystem::LeftClickOnPerformed);
  listen(leftClick, &zeve::InputAction::canceled, &BuildingSystem::LeftClickOnPerformed);
  listen(rightClick, &zeve::InputAction::started, &BuildingSystem::RightClickOnStarted);
  listen(rightClick, &zeve::InputAction::canceled, &BuildingSystem::RightClickOnCanceled);
}

void BuildingSystem::Update() {
  // Without any interface the flag keeps what it was given.
  if (!zeve::UISystem::RootCanvases().empty()) pointerOverUI = zeve::EventSystem::IsPointerOverUI();
}

void BuildingSystem::OnDestroy() {
  clicks_.clear();
  Singleton::OnDestroy();
}

// --- input ---

void BuildingSystem::LeftClickOnPerformed(const zeve::InputActionContext& context) {
  // The release is filtered like the press. A drag that starts on the map and ends over the
  // interface therefore never delivers its release, and a tool must be able to end a drag without
  // it.
  if (pointerOverUI || !isOpen || !currentModule) return;
  currentModule->LeftClickMouseOnPerformed(context);
}

void BuildingSystem::RightClickOnStarted(const zeve::InputActionContext& context) {
  // A press over the interface is dropped here while its release still gets through, so a tool can
  // receive a right release with no start before it.
  if (pointerOverUI || !isOpen || !currentModule) return;
  currentModule->RightClickOnStarted(context);
}

void BuildingSystem::RightClickOnCanceled(const zeve::InputActionContext& context) {
  // Not guarded by the interface: a right press that ends over the phone still closes the tool.
  if (!isOpen || !currentModule) return;
  currentModule->RightClickOnCanceled(context);
}

// --- tools ---

std::optional<System::BuildingModule::BuildingModuleBase*> BuildingSystem::ModuleFor(BuildingMode mode) const {
  // Read from the bound template at the time of the call, so the piece must be bound before the
  // mode changes. With no template this is false and Create falls to the general tool.
  const bool chair = dynamic_cast<const Furniture::NotInteract::ChairFurniture*>(furnitureToBuild.get());
  // For Create with a table bound, row 0 fits the mode but wants a chair, so row 1 gives
  // NormalObjectModule; with a chair bound, row 0 gives ChairModule. Before Awake has filled
  // tools_ the answer is null.
  for (size_t i = 0; i < std::size(kTools); ++i)
    if (kTools[i].mode == mode && (!kTools[i].forChairs || chair)) return i < tools_.size() ? tools_[i] : nullptr;
  // An empty optional means the mode has no row at all, which ChangeModule treats differently from
  // a null tool (a row whose component is absent).
  return std::nullopt;
}

// Folds both "no row" and "no component" into null, so callers need a single test.
template <class Tool>
Tool* BuildingSystem::ToolOf(BuildingMode mode) const {
  return dynamic_cast<Tool*>(ModuleFor(mode).value_or(nullptr));
}

// Finds the painting tool whether or not it is the current one, so its style can be set before it
// is switched on.
System::BuildingModule::TileModule* BuildingSystem::GetChangeTileModule() const {
  return ToolOf<System::BuildingModule::TileModule>(BuildingMode::Tile);
}

void BuildingSystem::ChangeModule() {
  System::BuildingModule::BuildingModuleBase* previous = currentModule;
  // Disabled before the lookup, even when the same tool is chosen again, so picking a tool twice
  // restarts it with a disable and an enable.
  if (previous) previous->SetEnabled(false);
  std::optional<System::BuildingModule::BuildingModuleBase*> next = ModuleFor(currentBuildingMode);
  // A mode without a row keeps the previous tool running, though currentBuildingMode already holds
  // the new mode.
  if (!next) {
    if (previous) previous->SetEnabled(true);
    return;
  }
  // May become null here; the click handlers then ignore input until a mode with a present tool is
  // chosen.
  currentModule = *next;
  if (!currentModule) {
    zeve::Log::Warning("BuildingSystem: mode " + std::to_string(static_cast<int>(currentBuildingMode)) +
                       " has no tool on this object");
    return;
  }
  currentModule->SetEnabled(true);
}

void BuildingSystem::ChangeMode(BuildingMode mode) {
  SetGameState(Controller::State::Build);
  // Must be set before ChangeModule, which takes the mode from this field.
  currentBuildingMode = mode;
  ChangeModule();
}

// Sets what the next tool works with. It must come before ChangeMode, because the tool lookup
// reads furnitureToBuild and the tool may read the kind as soon as it is enabled.
void BuildingSystem::Bind(FurnitureBase* furnitureTemplate, FurnitureBaseSO* asset) {
  furnitureToBuild = furnitureTemplate;
  previewFurnitureBaseSo = asset;
  // Changes the template object itself, not a copy. GetFurnitureTemplate hands out the same object
  // for the same name, so the kind stays on it until another one is bound.
  if (furnitureTemplate) furnitureTemplate->ChangeFurnitureBaseSo(asset);
  SetGameState(Controller::State::Build);
}

void BuildingSystem::ChangeFurnitureAndModuleToBuild(FurnitureBase* furnitureTemplate, FurnitureBaseSO* asset) {
  Bind(furnitureTemplate, asset);
  ChangeMode(BuildingMode::Create);
}

void BuildingSystem::ChangeFurnitureAndModuleToKitchen(FurnitureBase* furnitureTemplate, FurnitureBaseSO* asset) {
  Bind(furnitureTemplate, asset);
  ChangeMode(BuildingMode::Kitchen);
}

void BuildingSystem::OpenFarm(FurnitureBase* furnitureTemplate, FurnitureBaseSO* asset) {
  Bind(furnitureTemplate, asset);
  // isAnimal is settled before ChangeMode enables the tool. An asset that is neither plant nor
  // animal, or null, leaves the flag as it was.
  if (auto* farm = ToolOf<System::BuildingModule::FarmPlantAndAnimalModule>(BuildingMode::FarmPlant)) {
    if (dynamic_cast<const Tessarets::FurnitureData::PlantDataSO*>(asset)) farm->isAnimal = false;
    if (dynamic_cast<const Tessarets::FurnitureData::AnimalDataSO*>(asset)) farm->isAnimal = true;
  }
  ChangeMode(BuildingMode::FarmPlant);
}

void BuildingSystem::ChangeBackGround(const zeve::Sprite* sprite) {
  if (zeve::SpriteRenderer* renderer = backGround.Get(*this)) renderer->sprite = sprite;
}

void BuildingSystem::OpenChangeZoneImage(Tessarets::LevelData::TileBaseSO* tile) {
  System::BuildingModule::TileModule* tileModule = GetChangeTileModule();
  if (tileModule) {
    // The style is handed over before the tool is enabled, so enabling it already finds the new
    // brush and not the last one.
    tileModule->currentTileBaseSo = tile;
    tileModule->UpdatePreviewSprite();
  }
  ChangeMode(BuildingMode::Tile);
  // Set after ChangeMode, so this value stands over anything enabling the tool did to the flag. A
  // null style counts as not a floor.
  if (tileModule) tileModule->isFloor = tile && tile->tileType == Tessarets::LevelData::TileType::Floor;
}

void BuildingSystem::UpdateZoneSprite() {
  if (System::BuildingModule::TileModule* tileModule = GetChangeTileModule()) tileModule->UpdatePreviewSprite();
}

void BuildingSystem::CloseCurrentModule() {
  // Has to be asked before the tool is disabled below, otherwise enabled() would be false and the
  // sound would never play. Closing an already closed tool is silent.
  if (isOpen && currentModule && currentModule->enabled())
    if (SonavoPlaySound* sound = SonavoPlaySound::Instance) sound->Play(SoundUI::Deselect);
  if (currentModule) currentModule->SetEnabled(false);
  SetGameState(Controller::State::Play);
  closeBuildingModule.Invoke();
  closeBuildingFarmModule.Invoke();
  closeBuildingKitchenModule.Invoke();
  // Cleared after the three close events, so their listeners can still see which kind was being
  // placed.
  previewFurnitureBaseSo = nullptr;
  zeve::Log::Info("Close Building Module");
}

// The tool is disabled and isOpen cleared before the event, so listeners find building mode
// already shut. Unlike CloseCurrentModule, it changes neither the game state nor the chosen kind.
void BuildingSystem::CloseBuildingMode() {
  if (currentModule) currentModule->SetEnabled(false);
  isOpen = false;
  OnBuildingModeClosed.Invoke();
}

// Does exactly what CloseBuildingMode does, event included.
void BuildingSystem::CloseBuildingModeNoScan() { CloseBuildingMode(); }

// Reads the colour index from the asset, so the new index must be stored there before this is
// called. Does nothing without both a preview and a kind.
void BuildingSystem::UpdateColorFurniture() {
  FurnitureBase* preview = previewFurniture.get();
  FurnitureBaseSO* asset = previewFurnitureBaseSo.get();
  if (preview && asset) preview->UpdateSprite(asset, asset->furnitureColorIndex);
}

void BuildingSystem::DeleteAllDinnerFurniture() {
  if (Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance) registry->DeleteAllFurniture();
  // Refreshed after the deletion, so the texts count what is left.
  if (Grid::GridSystem* grid = Grid::GridSystem::Instance) grid->UpdateTextInZone();
}

void BuildingSystem::DeleteAllInKitchenFurniture() {
  if (Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance) registry->DeleteAllKitchenFurniture();
  if (Grid::GridSystem* grid = Grid::GridSystem::Instance) grid->UpdateTextInZone();
  // Raised after the pieces are gone, and even when there is no registry; the diner and farm
  // versions raise no event.
  updateKitchenStationButton.Invoke();
}

void BuildingSystem::DeleteAllFarmFurniture() {
  if (Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance) registry->DeleteAllFarmFurniture();
  if (Grid::GridSystem* grid = Grid::GridSystem::Instance) grid->UpdateTextInZone();
}

// Looks the cell up anew from the stored position on each call, so no cell pointer is kept between
// frames. Null without a grid, a position or a cell there.
Grid::GridCellData* BuildingSystem::GetCurrentGridCellData() const {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  Grid::GridCellData* cell = nullptr;
  if (grid && currentGridCellData) grid->GetGridCellData(*currentGridCellData, cell);
  return cell;
}

void BuildingSystem::DebugBuilding(const std::string& text) const {
  if (showDebug && Save::SaveSystem::IsShowDebug) zeve::Log::Info("BuildingSystem // " + text);
}

FurnitureBase* BuildingSystem::InstantiateFurniture(const FurnitureBase& furnitureTemplate) const {
  zeve::GameObject* go = zeve::SceneManager::Instantiate(furnitureTemplate.gameObject());
  if (!go) return nullptr;
  // Switched on explicitly because templates are kept inactive.
  go->SetActive(true);
  go->transform().SetPosition(kParking);
  return go->GetComponent<FurnitureBase>();
}

FurnitureBase* BuildingSystem::GetFurnitureTemplate(const std::string& templateName) {
  // An entry whose object is gone no longer tests true, so it falls through and the template is
  // built again.
  if (auto it = templates_.find(templateName); it != templates_.end() && it->second) return it->second.get();
  if (!templateHolder_) {
    zeve::GameObject& holder = gameObject().scene()->CreateGameObject("FurnitureTemplates", &gameObject());
    // Switched off before a template is created under it, so that no template is ever active, not
    // even for a moment.
    holder.SetActive(false);  // templates never run
    templateHolder_ = &holder;
  }
  const nlohmann::json* templ = zeve::SceneManager::Template(templateName);
  zeve::GameObject* go = templ ? zeve::SceneManager::Instantiate(*templ, templateHolder_.get()) : nullptr;
  FurnitureBase* piece = go ? go->GetComponent<FurnitureBase>() : nullptr;
  if (!piece) {
    zeve::Log::Error("BuildingSystem: template '" + templateName + "' holds no furniture piece");
    // Removes the useless object and caches nothing, so a later request for the same name tries
    // again.
    if (go) zeve::Object::Destroy(go);
    return nullptr;
  }
  templates_[templateName] = piece;
  return piece;
}

FurnitureBase* BuildingSystem::CrateFurniture(FurnitureBase* furnitureTemplate) {
  Grid::GridCellData* cell = GetCurrentGridCellData();
  if (!furnitureTemplate || !cell) {
    zeve::Log::Error("BuildingSystem: CrateFurniture needs a template and a cell under the pointer");
    return nullptr;
  }
  FurnitureBase* piece = InstantiateFurniture(*furnitureTemplate);
  if (!piece) return nullptr;
  // The kind comes from the current choice, not from the template, so placement has to happen
  // before CloseCurrentModule clears it.
  piece->ChangeFurnitureBaseSo(previewFurnitureBaseSo.get());
  // The piece leaves the parking spot here, before it claims its cells; the steps from here to
  // AddData run in this order so that the registry receives a finished piece.
  piece->SetSortingOrderAndPosition(*cell);
  piece->SetupGrid(true);
  piece->SetColorWhite();
  piece->PlaceVfx();
  piece->SetupDeleteSelect();
  if (Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance) registry->AddData(piece);
  if (Grid::GridSystem* grid = Grid::GridSystem::Instance) grid->UpdateTextInZone(cell->zoneID);
  zeve::Log::Info(furnitureTemplate->gameObject().name() + " // Build Complete");
  // The cell has just been taken, so the verdict that allowed this placement no longer holds. A
  // tool must evaluate the position again before it can place another piece.
  canPlaceBuilding = false;
  if (FurnitureBase* preview = previewFurniture.get()) {
    // The ghost stands on the piece just placed, so it turns red and is hidden.
    preview->SetColorRed();
    preview->SetVisible(false);
  }
  return piece;
}

// --- checks ---

template <class List>
bool BuildingSystem::CheckCanGoToFurniture(zeve::Vector2 start, const List& pieces,
                                           std::vector<FurnitureBase*>& unreachable) {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  bool result = true;
  for (const auto& ref : pieces) {
    auto* piece = ref.get();
    if (!piece) continue;
    bool reachable = false;
    // One reachable interaction cell is enough and ends the search. A piece with no interaction
    // cells counts as unreachable.
    for (Grid::GridPosition at : piece->interactGridList) {
      Grid::GridCellData* cell = nullptr;
      // The order of the tests matters: cell is only read once the lookup has succeeded. Without a
      // grid no piece is reachable.
      bool go = grid && grid->GetGridCellData(at, cell) && grid->CheckIsCanGo(start, cell->GetCenterPosition());
      // Takes away an outline left by an earlier check. It runs on every test, which is why
      // CheckCanGoToAllFurniture outlines pieces only after all doors are done.
      piece->CloseSelect();
      if (go) {
        reachable = true;
        break;
      }
    }
    if (reachable) continue;
    zeve::Log::Info(piece->gameObject().name());
    // A table that two doors both fail to reach is met twice but listed once.
    if (std::find(unreachable.begin(), unreachable.end(), piece) == unreachable.end()) unreachable.push_back(piece);
    result = false;
  }
  return result;
}

bool BuildingSystem::CheckCanGoToAllFurniture() {
  zeve::Log::Info("===== CheckCanGoToAllFurniture =====");
  Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance;
  if (!registry) {
    zeve::Log::Error("BuildingSystem: no FurnitureDataManager to check the café against");
    return false;
  }
  bool anyDoor = false;
  // Looks for a door that still exists, as the list may hold empty references. With no door the
  // loop below would test nothing and the check would pass.
  for (const auto& door : registry->doorList) anyDoor = anyDoor || door.get();
  if (!anyDoor) {
    Warn(WarningText::NeedDoor);
    return false;
  }
  // Every piece some door fails to reach stays outlined, however many doors there are, and the
  // warning opens once.
  std::vector<FurnitureBase*> unreachable;
  bool result = true;
  // Records a failure without stopping, so the remaining lists and doors are still tested and all
  // cut-off pieces get collected.
  auto test = [&](zeve::Vector2 start, const auto& list, const char* name) {
    if (CheckCanGoToFurniture(start, list, unreachable)) return;
    zeve::Log::Info(name);
    result = false;
  };
  for (const auto& ref : registry->doorList) {
    Furniture::NotInteract::DoorFurniture* door = ref.get();
    Grid::GridCellData* doorCell = door ? door->GetCurrentGridCellData() : nullptr;
    // A door without a cell gives no starting point and is left out.
    if (!doorCell) continue;
    zeve::Vector2 start = doorCell->GetCenterPosition();
    test(start, registry->tableList, "tableList");
    test(start, registry->preparationCounterList, "preparationCounterList");
    test(start, registry->cookingCounterList, "cookingCounterList");
    test(start, registry->dishDeliverList, "dishDeliverList");
    test(start, registry->foodDeliverList, "foodDeliverList");
    test(start, registry->fridgeList, "fridgeList");
  }
  // Done last, since testing a piece for another door would close its outline again.
  for (FurnitureBase* piece : unreachable) {
    piece->SetupSelect();
    piece->OpenSelect();
    piece->SetColorRed();
  }
  if (!result) Warn(WarningText::Furniture);
  return result;
}

namespace {
// The first required type the zone lacks, in the checklist's order; none when all are there.
std::optional<FurnitureType> FirstMissing(Zone::Data::ZoneData& zone) {
  for (const auto& [type, present] : zone.requireFurnitureDictionary)
    if (!present) return type;
  return std::nullopt;
}

// Follows grid, zone system and zone, any of which may be absent; the caller's name goes into the
// log to show which check failed.
Zone::Data::ZoneData* ZoneOf(Zone::ShopZone shopZone, const char* check) {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  Zone::Data::ZoneSystem* zones = grid ? grid->zoneSystem.Get(*grid) : nullptr;
  Zone::Data::ZoneData* zone = zones ? zones->GetZoneData(shopZone) : nullptr;
  if (!zone)
    zeve::Log::Error(std::string("BuildingSystem: ") + check + " found no " +
                     (shopZone == Zone::ShopZone::Diner ? "Diner" : "Kitchen") + " zone; the check fails");
  return zone;
}
}  // namespace

bool BuildingSystem::CheckHaveAllRequireDinerFurniture() {
  if (Save::SaveSystem::IsShowDebug) zeve::Log::Info("===== CheckHaveAllRequireDinerFurniture =====");
  Zone::Data::ZoneData* zone = ZoneOf(Zone::ShopZone::Diner, "CheckHaveAllRequireDinerFurniture");
  if (!zone) return false;
  std::optional<FurnitureType> missing = FirstMissing(*zone);
  if (!missing) return true;
  if (Save::SaveSystem::IsShowDebug) zeve::Log::Info(nlohmann::json(*missing).get<std::string>());
  // Only the first missing type is reported: with both chair and table lacking, the player sees
  // one popup and the other follows on the next check. A type not listed here fails the check
  // without a popup.
  switch (*missing) {
    case FurnitureType::Chair: Warn(WarningText::NeedChair); break;
    case FurnitureType::DishDeliver: Warn(WarningText::NeedDishDelivery); break;
    case FurnitureType::Door: Warn(WarningText::NeedDoor); break;
    case FurnitureType::FoodDeliver: Warn(WarningText::NeedFoodDelivery); break;
    case FurnitureType::Table: Warn(WarningText::NeedTable); break;
    default: break;
  }
  return false;
}

bool BuildingSystem::CheckHaveAllRequireKitchenFurniture() {
  Zone::Data::ZoneData* zone = ZoneOf(Zone::ShopZone::Kitchen, "CheckHaveAllRequireKitchenFurniture");
  if (!zone) return false;
  std::optional<FurnitureType> missing = FirstMissing(*zone);
  if (!missing) return true;
  zeve::Log::Info(nlohmann::json(*missing).get<std::string>());
  // Other missing types also fail the check, but only show up in the log.
  if (*missing == FurnitureType::FoodDeliver) Warn(WarningText::NeedFoodDeliveryKitchen);
  if (*missing == FurnitureType::Fridge) Warn(WarningText::NeedFridgeKitchen);
  return false;
}

// The furniture check is skipped when the reach check fails, so one attempt to close opens at most
// one warning.
bool BuildingSystem::CheckCanClose() { return CheckCanGoToAllFurniture() && CheckHaveAllRequireDinerFurniture(); }

// --- path graph ---

void BuildingSystem::FitPathGraph() {
  Pathfinder* path = Pathfinder::active;
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  if (!path) return;
  path->SetWalkabilitySource(grid);
  // Without a grid there is no column count to go by, so the width stays as it is.
  if (grid) path->SetWidthKeepingFarEdge(grid->xDir);
}

void BuildingSystem::UpdateNavixPath() {
  if (!Pathfinder::active) return;
  FitPathGraph();
  // A sliced scan still running is finished by this one and reports on the next frame.
  Pathfinder::active->Scan();
}

bool BuildingSystem::IsScanning() const { return isScanning || LibraryScanning(); }

void BuildingSystem::StartScanMap(std::function<void()> onComplete) {
  zeve::Log::Info("1.ScanMap | " + Flag(LibraryScanning()));
  // Both tests are needed: isScanning covers the whole routine, including the wait after the scan,
  // and the other covers scans not started here.
  if (isScanning || LibraryScanning()) {
    zeve::Log::Warning("ScanMap: a scan is running; this request and its callback are dropped");
    return;
  }
  scanRoutine_ = StartCoroutine(ScanMap(std::move(onComplete)));
}

// Takes the callback by value, so it lives in the routine's own frame across the wait; a reference
// could outlive the caller's object.
zeve::Routine BuildingSystem::ScanMap(std::function<void()> onComplete) {
  zeve::Log::Info("2.ScanMap | " + Flag(LibraryScanning()));
  isScanning = true;
  // Shared with the scan's completion callback, so the flag still exists if the scan finishes
  // after this routine has been dropped.
  auto done = std::make_shared<bool>(false);
  if (Pathfinder* path = Pathfinder::active) {
    FitPathGraph();
    path->ScanAsync([](float progress) { zeve::Log::Info("progress = " + Fraction(progress)); },
                    [done] { *done = true; });
  } else {
    *done = true;  // no graph to scan: done on the next frame
  }
  // Also ends when the path graph disappears mid-scan; otherwise the routine would wait forever
  // and isScanning would block later requests.
  co_await zeve::WaitUntil{[&] { return *done || !Pathfinder::active; }};
  zeve::Log::Info("3.ScanMap | " + Flag(LibraryScanning()));
  // Cleared before the callback, so that onComplete can itself ask for another scan without being
  // refused by this flag.
  isScanning = false;
  if (onComplete) onComplete();
}

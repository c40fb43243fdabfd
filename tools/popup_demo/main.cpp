// popup_demo: the station and farm pop-ups on the real café. A new café is started; a stove gets
// an order whose ingredients are all in and a cook half-way through it, and the player clicks
// it; then the pointer rests on a growing plot and on a fish pond.
//   popup_demo [--screenshot FILE.png] [--lang CODE] [--zoom SIZE] [--data-dir DIR]
// With --screenshot the run is drawn offscreen: FILE-cooking.png (the cooking pop-up counting
// down), FILE-preparing.png (an order still waiting for a line), FILE-dish.png (a dish's pop-up), FILE-farm.png (the plot's hover
// pop-up), FILE-pond.png (the fish pond's, at its own point) and FILE-walkers.png (a hen and a
// cow walking up the screen and down it).
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/CommandLine.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/Character/Employee/InteractTimer.h"
#include "Scripts/Farm/AnimalWalkAnimation.h"
#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"
#include "Scripts/Furniture/SingleInteract/AnimalStableFurniture.h"
#include "Scripts/Furniture/SingleInteract/PlantPlotFurniture.h"
#include "Scripts/ScenesLoader/InitializationLoader.h"
#include "Scripts/UI/FurniturePopupManager/FurniturePopupManager.h"
#include "Scripts/UI/MainMenu/NewGameStart.h"
#include "tools/common/DemoRun.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"

using namespace zeve;
using Furniture::MultiInteract::CookingCounterFurniture;
using Furniture::SingleInteract::AnimalStableFurniture;
using Furniture::SingleInteract::AnimalState;
using Furniture::SingleInteract::PlantPlotFurniture;
using Furniture::SingleInteract::PlantState;

namespace {

using demo::kStep;

int Fail(const std::string& why) { return demo::Fail("popup_demo", why); }

// A free cell of the zone kind (kitchen: neither diner nor farm) on a floor row, at least
// `fromRow` up, leftmost first.
Grid::GridCellData* FreeCell(Grid::GridSystem& grid, bool farm, bool kitchen, int fromRow) {
  Grid::GridCellData* best = nullptr;
  for (auto& [pos, cell] : grid.gridCellDataDictionary) {
    if (cell.isHaveBuilding || cell.isInteractGrid || cell.gridType != Grid::GridType::Floor) continue;
    if (farm != cell.isFarm || kitchen != (!cell.isFarm && !cell.isDiner) || pos.y < fromRow) continue;
    if (!best || pos.y < best->gridPosition.y || (pos.y == best->gridPosition.y && pos.x < best->gridPosition.x)) best = &cell;
  }
  return best;
}

Furniture::BaseClass::FurnitureBase* Place(const std::string& templ, const std::string& kind, Grid::GridCellData& cell) {
  BuildingSystem* building = BuildingSystem::Instance;
  Furniture::BaseClass::FurnitureBase* source = building ? building->GetFurnitureTemplate(templ) : nullptr;
  auto* asset = AssetDatabase::Get<Tessarets::FurnitureData::FurnitureBaseSO>(kind);
  if (!source || !asset) return nullptr;
  Furniture::BaseClass::FurnitureBase* piece = building->InstantiateFurniture(*source);
  piece->ChangeFurnitureBaseSo(asset);
  piece->SetSortingOrderAndPosition(cell);
  piece->SetupGrid(true);
  if (auto* registry = Data::FurnitureDataManager::Instance) registry->AddData(piece);
  return piece;
}

void LookAt(Vector3 at, float zoom) {
  if (Camera* cam = Camera::main()) {
    cam->orthographicSize = zoom;
    cam->transform().SetPosition({at.x, at.y + zoom * 0.25f, cam->transform().position().z});
  }
}

void Steps(int n) {
  for (int i = 0; i < n; ++i) Runtime::Step(kStep);
}

}  // namespace

int main(int argc, char** argv) {
  std::string shot, lang = "en", dataDir = "/tmp/zeve_popup_demo";
  float zoom = 1.6f;
  CLI::App app{"Shows the station and farm pop-ups on the real cafe.", "popup_demo"};
  app.add_option("--screenshot", shot, "write the pictures as FILE-<what>.png");
  app.add_option("--lang", lang, "language code");
  app.add_option("--zoom", zoom, "the camera's half height in world units")->check(CLI::PositiveNumber);
  app.add_option("--data-dir", dataDir, "save folder of the run");
  if (std::optional<int> rc = HandleCommandLine(app, argc, argv)) return *rc;
  if (!demo::Prepare("popup_demo", dataDir, !shot.empty())) return 1;
  auto renderToken = Runtime::RenderHook().Add([] { Graphics::RenderFrame(); });
  if (!Localization::SetLanguage(lang)) return Fail("no language " + lang);
  if (!demo::LoadScenes(kStep)) return Fail("the start-up scene did not finish");
  NewGameStart::Run(0, "", true);
  Steps(30);

  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  FurniturePopupManager* popups = FurniturePopupManager::Instance;
  WorkManager* board = WorkManager::Instance;
  if (!grid || !popups || !board) return Fail("the world lacks the grid, the pop-ups or the work board");
  if (CameraController::Instance) CameraController::Instance->SetEnabled(false);

  // The stove: an order with every line in, its cook 83 s from done; the player clicks it. The
  // café's own stove takes the order when it has one.
  board->AddOrderFoodList(AssetDatabase::Get<MenuData>("Omelette"), nullptr, nullptr);
  CookingCounterFurniture* stove = nullptr;
  if (auto* registry = Data::FurnitureDataManager::Instance)
    for (const auto& piece : registry->allFurniture)
      if (auto* c = dynamic_cast<CookingCounterFurniture*>(piece.get()); c && c->cookingOrderIndex != 0) stove = c;
  if (!stove) {
    Grid::GridCellData* kitchenCell = FreeCell(*grid, false, true, 1);
    stove = kitchenCell ? dynamic_cast<CookingCounterFurniture*>(Place("Furniture/CookingCounter", "201_Cooking_Stove", *kitchenCell))
                        : nullptr;
    if (!stove) return Fail("no stove could be placed");
    Steps(2);
    board->AddOrderFoodList(AssetDatabase::Get<MenuData>("Omelette"), nullptr, nullptr);
  }
  CookingOrder* order = board->GetCookingOrderById(stove->cookingOrderIndex);
  if (!order) return Fail("the stove took no order");
  GameObject& cookObject = SceneManager::ActiveScene().CreateGameObject("DemoCook");
  auto& cook = cookObject.AddComponent<CharacterWorkBehavior>();
  // One line still missing first: the preparing text and a dimmed picture.
  for (std::size_t i = 0; i + 1 < order->ingredientList.size(); ++i) order->ingredientList[i].SetDeliver();
  popups->OpenCookingCounterPopup(stove);
  LookAt(stove->transform().position(), zoom);
  Steps(3);
  if (!demo::Shot(shot, "preparing")) return Fail("cannot write the preparing picture");
  order->ingredientList.back().SetDeliver();
  popups->SetSendIngredientCookingCounter(stove);
  stove->worker.characterWork = &cook;
  cook.Timer().timer = 83.4f;
  popups->SetCookCookingCounter(stove);
  Steps(3);
  std::printf("cooking pop-up shown: %s\n", popups->GetCookingCounterShown() == stove ? "yes" : "no");
  if (!demo::Shot(shot, "cooking")) return Fail("cannot write the cooking picture");
  popups->CloseAllClickPopup();
  stove->worker.characterWork.reset();
  // The dish pop-up a click on food opens.
  popups->OpenMenuPopup(AssetDatabase::Get<MenuData>("Omelette"));
  Steps(3);
  if (!demo::Shot(shot, "dish")) return Fail("cannot write the dish picture");
  popups->CloseAllClickPopup();

  // A growing wheat plot and a fish pond, each hovered.
  Grid::GridCellData* plotCell = FreeCell(*grid, true, false, 1);
  auto* plot = plotCell ? dynamic_cast<PlantPlotFurniture*>(Place("Furniture/PlantCrop", "801_Plant_Wheat", *plotCell)) : nullptr;
  if (!plot) return Fail("no plot could be placed");
  plot->AddWork(false);
  plot->ChangeState(PlantState::Growing);
  Steps(2);
  popups->OpenFarmPopup(plot);
  LookAt(plot->transform().position(), zoom);
  Steps(3);
  if (!demo::Shot(shot, "farm")) return Fail("cannot write the farm picture");
  popups->CloseAllHoldPopup();

  Grid::GridCellData* pondCell = FreeCell(*grid, true, false, 2);
  auto* pond = pondCell ? dynamic_cast<AnimalStableFurniture*>(Place("Furniture/StableWater", "810_Animal_FishPond", *pondCell)) : nullptr;
  if (pond) {
    pond->AddWork();
    pond->ChangeState(AnimalState::Growing);
    Steps(2);
    popups->OpenFarmPopup(pond);
    LookAt(pond->transform().position(), zoom);
    Steps(3);
    if (!demo::Shot(shot, "pond")) return Fail("cannot write the pond picture");
  }

  // The walkers turned up and down the screen: a hen and a cow each way.
  popups->CloseAllHoldPopup();
  std::vector<AnimalWalkAnimation*> walkers;
  for (const char* kind : {"807_Animal_Hen", "807_Animal_Hen", "808_Animal_Cow", "808_Animal_Cow"}) {
    Grid::GridCellData* cell = FreeCell(*grid, true, false, 1);
    const bool hen = std::string(kind).find("Hen") != std::string::npos;
    auto* stable = cell ? dynamic_cast<AnimalStableFurniture*>(Place(hen ? "Furniture/StableWalk2" : "Furniture/StableWalk4", kind, *cell))
                        : nullptr;
    if (stable && stable->animalWalkAnimation) walkers.push_back(stable->animalWalkAnimation.get());
  }
  Steps(2);
  for (std::size_t i = 0; i < walkers.size(); ++i) {
    walkers[i]->SetCanMove(false);
    walkers[i]->PlayAnimation(i % 2 ? AnimalWalk::Down : AnimalWalk::Up);
  }
  if (!walkers.empty()) {
    LookAt(walkers.front()->transform().position(), zoom);
    Steps(2);
    if (!demo::Shot(shot, "walkers")) return Fail("cannot write the walkers picture");
  }

  Runtime::RenderHook().Remove(renderToken);
  Runtime::Reset();
  Graphics::Shutdown();
  Application::SetPlaying(false);
  return 0;
}

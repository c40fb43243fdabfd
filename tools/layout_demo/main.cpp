// layout_demo: carpets, floor and wall decorations, windows and cooking counters of several
// footprint sizes on the real café, each piece's footprint box outlined. A new café is started, its
// diner emptied but for the doors, and the pieces placed as a loaded layout places them. Kinds of
// a size the catalogue lacks are given that size in this run only.
//   layout_demo [--screenshot FILE.png] [--zoom SIZE] [--data-dir DIR]
// With --screenshot the run is drawn offscreen: FILE-diner.png and FILE-kitchen.png.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Engine/Core/CommandLine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"
#include "Scripts/Furniture/NotInteract/DoorFurniture.h"
#include "Scripts/Tessarets/FurnitureData/CarpetFurnitureSO.h"
#include "Scripts/Tessarets/FurnitureData/CookingCounterSO.h"
#include "Scripts/Tessarets/FurnitureData/FloorDecorationSO.h"
#include "Scripts/Tessarets/FurnitureData/WallDecorationSO.h"
#include "Scripts/Tessarets/FurnitureData/WindowSO.h"
#include "Scripts/UI/MainMenu/NewGameStart.h"
#include "tools/common/DemoRun.h"

using namespace zeve;
using Furniture::BaseClass::FurnitureBase;
using Tessarets::FurnitureData::FurnitureSize;

namespace {

using demo::kStep;

int Fail(const std::string& why) { return demo::Fail("layout_demo", why); }

using demo::Seconds;

template <class Asset>
void Resize(const char* kind, FurnitureSize size) {
  if (auto* asset = AssetDatabase::Get<Asset>(kind)) asset->furnitureSize = size;
}

// Outlines every enabled box collider of the piece with the building frame, drawn over everything.
void Outline(FurnitureBase& piece) {
  std::vector<BoxCollider2D*> boxes;
  piece.gameObject().GetComponentsInChildren<BoxCollider2D>(boxes, false);
  const Vector2 cell = Grid::GridSystem::GetCellSize();
  for (BoxCollider2D* box : boxes) {
    if (!box->enabled()) continue;
    GameObject& frame = box->gameObject().scene()->CreateGameObject("Box", &box->gameObject());
    frame.transform().localPosition = {box->offset.x, box->offset.y, 0};
    frame.transform().localScale = {box->size.x / cell.x, box->size.y / cell.y, 1};
    SpriteRenderer& sr = frame.AddComponent<SpriteRenderer>();
    sr.SetSprite("Grid/select_frame.svg");
    sr.SetSortingLayerName("Effect");
    sr.sortingOrder = 50;
    sr.color = {0.1f, 0.9f, 1, 1};
  }
}

FurnitureBase* Place(const char* templ, const char* kind, int x, int y) {
  BuildingSystem* building = BuildingSystem::Instance;
  Grid::GridCellData* cell = nullptr;
  if (!building || !Grid::GridSystem::Instance->GetGridCellData(Grid::GridPosition(x, y), cell)) return nullptr;
  const FurnitureBase* t = building->GetFurnitureTemplate(std::string("Furniture/") + templ);
  auto* asset = AssetDatabase::Get<Tessarets::FurnitureData::FurnitureBaseSO>(kind);
  if (!t || !asset) return nullptr;
  FurnitureBase* piece = building->InstantiateFurniture(*t);
  piece->ChangeFurnitureBaseSo(asset);
  piece->SetSortingOrderAndPosition(*cell);
  piece->SetupGrid(true);
  Data::FurnitureDataManager::Instance->AddData(piece);
  Outline(*piece);
  std::printf("%s %s at (%d, %d)\n", templ, kind, x, y);
  return piece;
}

}  // namespace

int main(int argc, char** argv) {
  std::string shot, dataDir = "/tmp/zeve_layout_demo";
  float zoom = 1.6f;
  CLI::App app{"Places pieces of several footprint sizes on the real cafe.", "layout_demo"};
  app.add_option("--screenshot", shot, "write the pictures as FILE-<what>.png");
  app.add_option("--zoom", zoom, "the camera's half height in world units")->check(CLI::PositiveNumber);
  app.add_option("--data-dir", dataDir, "save folder of the run");
  if (std::optional<int> rc = HandleCommandLine(app, argc, argv)) return *rc;
  if (!demo::Prepare("layout_demo", dataDir, !shot.empty())) return 1;
  auto renderToken = Runtime::RenderHook().Add([] { Graphics::RenderFrame(); });
  if (!demo::LoadScenes(kStep)) return Fail("the start-up scene did not finish");
  NewGameStart::Run(0, "", true);
  Seconds(0.5f);
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance;
  if (!grid || !registry || !BuildingSystem::Instance) return Fail("the world lacks the grid, the registry or the building system");

  // The diner's columns; its pieces but the doors go.
  int minX = 1 << 20, maxX = -(1 << 20), kitchenMin = 1 << 20, kitchenMax = -(1 << 20);
  for (auto& [pos, cell] : grid->gridCellDataDictionary) {
    if (cell.isDiner) minX = std::min(minX, pos.x), maxX = std::max(maxX, pos.x);
    if (cell.zoneID.shopZone == Zone::ShopZone::Kitchen)
      kitchenMin = std::min(kitchenMin, pos.x), kitchenMax = std::max(kitchenMax, pos.x);
  }
  std::printf("diner columns %d..%d, kitchen %d..%d\n", minX, maxX, kitchenMin, kitchenMax);
  std::vector<FurnitureBase*> gone;
  for (const auto& piece : registry->allFurniture) {
    FurnitureBase* p = piece.get();
    const Grid::GridCellData* anchor = p ? p->GetCurrentGridCellData() : nullptr;
    if (anchor && anchor->isDiner && !dynamic_cast<Furniture::NotInteract::DoorFurniture*>(p)) gone.push_back(p);
  }
  for (FurnitureBase* p : gone) {
    p->isPlaySoundWhereRemove = false;
    p->RemoveFurniture(false);
  }
  Seconds(0.5f);

  // Footprints run from the anchor toward lower x (the world's right).
  using namespace Tessarets::FurnitureData;
  Resize<WindowSO>("504_Window_Tall", FurnitureSize::X1Y4);
  Resize<WindowSO>("502_Window_Arch", FurnitureSize::X2Y2);
  Resize<WallDecorationSO>("401_Wall_Picture", FurnitureSize::X2Y2);
  Resize<WallDecorationSO>("406_Wall_PlateRack", FurnitureSize::X3Y1);
  Resize<FloorDecorationSO>("311_Floor_Bookshelf", FurnitureSize::X2Y1);
  const int r = maxX;
  Place("Carpet", "203_Carpet_Woven", r, 0);      // X2Y1
  Place("Carpet", "201_Carpet_Round", r - 3, 0);  // X2Y2
  Place("Carpet", "202_Carpet_Striped", r - 6, 1);  // X3Y2
  Place("FloorDecoration", "301_Floor_Fern", r, 2);         // X1Y1
  Place("FloorDecoration", "341_Floor_Fountain", r - 2, 2);  // X2Y2
  Place("FloorDecoration", "313_Floor_Radio", r - 3, 0);    // X1Y1, on the round rug
  Place("FloorDecoration", "311_Floor_Bookshelf", r - 6, 3);  // X2Y1
  Place("Window", "501_Window_Square", r, 5);    // X1Y1: the template's
  Place("Window", "504_Window_Tall", r - 2, 4);  // X1Y4
  Place("Window", "502_Window_Arch", r - 4, 5);  // X2Y2
  Place("WallDecoration", "402_Wall_Clock", r - 7, 6);     // X1Y1
  Place("WallDecoration", "401_Wall_Picture", r - 8, 4);   // X2Y2
  Place("WallDecoration", "406_Wall_PlateRack", r - 7, 5);  // X3Y1: no layout, the anchor cell

  // Kitchen: a one-cell stove and an oven made two cells wide, bound to an order so their pop-up
  // click areas show.
  Resize<CookingCounterSO>("202_Cooking_Oven", FurnitureSize::X2Y1);
  std::vector<FurnitureBase*> counters;
  for (auto [kind, x] : {std::pair{"201_Cooking_Stove", kitchenMax - 1}, {"202_Cooking_Oven", kitchenMax - 3}}) {
    Grid::GridCellData* cell = nullptr;
    for (int i = 0; i < 2; ++i)
      if (grid->GetGridCellData(Grid::GridPosition(x - i, 0), cell) && cell->building) cell->building->RemoveFurniture(false);
    if (FurnitureBase* c = Place("CookingCounter", kind, x, 0)) counters.push_back(c);
  }
  Seconds(0.5f);
  for (FurnitureBase* c : counters) {
    static_cast<Furniture::MultiInteract::CookingCounterFurniture*>(c)->SetFreeCookingOrderIndexList(1);
    Outline(*c);
  }
  Seconds(0.3f);

  if (CameraController::Instance) CameraController::Instance->SetEnabled(false);
  Camera* cam = Camera::main();
  if (!cam) return Fail("no camera");
  cam->orthographicSize = zoom;
  auto look = [&](int fromX, int toX, const char* what) {
    const Vector3 a = Grid::GridSystem::GetWorldPosition({fromX, 0}), b = Grid::GridSystem::GetWorldPosition({toX, 4});
    cam->transform().SetPosition({(a.x + b.x) / 2, (a.y + b.y) / 2 + 0.2f, cam->transform().position().z});
    Seconds(0.1f);
    return demo::Shot(shot, what);
  };
  if (!look(minX, maxX, "diner")) return Fail("cannot write the diner picture");
  if (!look(kitchenMin, kitchenMax, "kitchen")) return Fail("cannot write the kitchen picture");

  Runtime::RenderHook().Remove(renderToken);
  Runtime::Reset();
  Graphics::Shutdown();
  return 0;
}

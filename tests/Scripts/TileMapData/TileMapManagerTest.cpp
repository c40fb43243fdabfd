// Tile maps of a café of three zones (10, 6 and 8 columns): what each map shows, zone widening,
// soil rule tiles and the checks on loaded zone records.
#include "Scripts/TileMapData/TileMapManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/Zone/Data/ZoneSystem.h"
#include "Scripts/Building/Zone/ExpandZoneSystem.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/AI/AIMove.h"
#include "Scripts/AI/MovementPoint.h"
#include "Scripts/Character/Customer/CustomerBehavior.h"
#include "Scripts/Character/Customer/CustomerManager.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Furniture/SingleInteract/AnimalStableFurniture.h"
#include "Scripts/Furniture/SingleInteract/PlantPlotFurniture.h"
#include "Scripts/Impression/CustomerImpression.h"
#include "Scripts/Impression/ImpressionRecordManager.h"
#include "Scripts/Inventory/InventorySO.h"
#include "Scripts/TileMapData/FarmCustomAutoTile.h"
#include "support/TestWorld.h"

namespace {
using Grid::GridCellData;
using Grid::GridPosition;
using Tessarets::LevelData::TileBaseSO;
using Tessarets::LevelData::TileType;
using Zone::ShopZone;
using zeve::AssetDatabase;
using zeve::Sprite;
using zeve::TileCell;

// One picture per name, made on first use in a run (pictures go with the engine's reset).
struct MadePictures {
  std::map<std::string, const Sprite*> made;
  // Without this, Pic would hand out pointers to pictures that the reset has destroyed.
  void Reset() { made.clear(); }
};
// try_emplace puts a null entry in first and reports whether the name is new, so a second call
// with the same name returns the same pointer. The tests rely on this, as they compare sprites by
// address.
const Sprite* Pic(const std::string& name) {
  auto [it, fresh] = zeve::EngineState::Of<MadePictures>().made.try_emplace(name, nullptr);
  if (fresh) it->second = Sprite::FromSvgText(name, R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="34"></svg>)");
  return it->second;
}

// A style whose every row holds `tiles` distinct tiles named <name>_<n>.
nlohmann::json Style(const std::string& name, TileType type, int id, int tiles, int points = 0) {
  // One row serves all four heights, so in these tests the column decides a cell's tile, not its
  // height. With 3 tiles the endings run from _0 to _2.
  nlohmann::json row = nlohmann::json::array();
  for (int i = 0; i < tiles; ++i) row.push_back(name + "_" + std::to_string(i));
  nlohmann::json variant = {{"tileTop", row}, {"tileMidTop", row}, {"tileMidBottom", row}, {"tileBottom", row}};
  return {{"type", "TileBaseSO"},
          {"name", name},
          {"fields", {{"tileID", id}, {"tileType", type}, {"stylePoint", points}, {"tileSpriteList", {variant}}}}};
}

// Grid columns of the starting café: 0 to 9 are the diner, 10 to 15 the kitchen, 16 to 23 the
// farm. Rows 0 to 3 are floor and 4 to 7 wall. The fixture wires zones, maps, grid, camera and
// expansion together by hand; tests change cells and then call SetupTile or ExpandZone to see the
// maps follow.
class TileMapTest : public ::testing::Test, public zeve::test::TestWorld {
 protected:
  void SetUp() override {
    Screen();
    // The pictures have to exist before the catalogue is loaded, because the styles refer to them
    // by name. Three are made for each style, though Wall2 uses two and Fence1 one.
    for (const char* s : {"Floor3", "Floor3b", "Wall2", "Fence1"})
      for (int i = 0; i < 3; ++i) Pic(std::string(s) + "_" + std::to_string(i));
    for (const char* s : {"dry", "wet", "stall"}) Pic(s);
    Catalogue("tiles",
              {{"assets",
                {Style("Floor3", TileType::Floor, 1, 3, 2), Style("Floor3b", TileType::Floor, 2, 3, 5),
                 Style("Wall2", TileType::Wall, 1, 2, 1), Style("Fence1", TileType::Fence, 1, 1),
                 {{"type", "LevelManageSO"},
                  {"name", "Levels"},
                  {"fields",
                   {{"floorListSO", {"Floor3", "Floor3b"}}, {"wallListSO", {"Wall2"}}, {"fenceListSO", {"Fence1"}}}}},
                 {{"type", "FarmCustomAutoTile"},
                  {"name", "Dry"},
                  {"fields", {{"defaultSprite", "dry"}, {"friendTiles", {"Wet"}}}}},
                 {{"type", "FarmCustomAutoTile"}, {"name", "Wet"}, {"fields", {{"defaultSprite", "wet"}}}},
                 {{"type", "FarmCustomAutoTile"}, {"name", "Stall"}, {"fields", {{"defaultSprite", "stall"}}}}}}});
    zeve::GameObject& root = world.Create("Cafe");
    zones = &world.Create("ZoneSystem", &root).AddComponent<Zone::Data::ZoneSystem>();
    int id = 0;
    // The zone number follows the loop order, so the diner is 0, the kitchen 1 and the farm 2. The
    // farm gets a fence where the other zones get a wall.
    for (auto [kind, width] : {std::pair{ShopZone::Diner, 10}, {ShopZone::Kitchen, 6}, {ShopZone::Farm, 8}}) {
      auto preset = std::make_shared<Zone::Data::ZonePresetData>();
      preset->zoneID = {id++, kind};
      preset->gridSizeX = width;
      preset->floorSO = Find("Floor3");
      preset->wallSO = Find(kind == ShopZone::Farm ? "Fence1" : "Wall2");
      // A recognisable colour, by which a later test sees whether loading has changed these
      // initial presets.
      preset->gridDebugColor = {10, 20, 30, 200};
      zones->initzoneDataArray.push_back(preset);
    }
    // Copies the initial presets into zoneDataArray, from which the grid is built further down, so
    // this must come before CreateGrid.
    zones->NewGameInitData();
    zeve::GameObject& mapsGo = world.Create("TileMap", &root);
    tiles = &mapsGo.AddComponent<TileMapData::TileMapManager>();
    tiles->levelManageSo = AssetDatabase::Find<Tessarets::LevelData::LevelManageSO>("Levels");
    // Seven references get seven separate Tilemaps, so a tile drawn on the wrong map is visible to
    // the tests.
    for (auto* ref : {&tiles->tileMapWall, &tiles->tileMapFloor, &tiles->tileMapFloorPreView, &tiles->tileMapWallPreView,
                      &tiles->tileDirt, &tiles->tileDirtPreView, &tiles->tileFarmWall})
      *ref = &world.Create("Map", &mapsGo).AddComponent<zeve::Tilemap>();
    zeve::GameObject& camGo = world.Create("Camera");
    camGo.AddComponent<zeve::Camera>();
    camera = &camGo.AddComponent<CameraController>();
    camera->cam = camGo.GetComponent<zeve::Camera>();
    grid = &world.Create("Grid", &root).AddComponent<Grid::GridSystem>();
    // Grid and tile map manager point at each other, and the expansion points at grid and zones.
    // The grid's links must be in place before CreateGrid, which takes the zone widths and also
    // leaves the maps drawn.
    grid->zoneSystem = zones;
    grid->tileMapManager = tiles;
    tiles->gridSystem = grid;
    expand = &world.Create("Expand", &root).AddComponent<Zone::ExpandZoneSystem>();
    expand->gridSystem = grid;
    expand->zoneSystem = zones;
    grid->CreateGrid();
    // Follows CreateGrid because the limit depends on the grid's width.
    grid->SetCameraLimitXPosition();
  }

  static TileBaseSO* Find(const char* name) { return AssetDatabase::Find<TileBaseSO>(name); }
  // The result points at the grid's own cell, so a test can paint by writing to it, but the maps
  // show that only after a redraw. An expansion moves cells to other columns, so ask again by
  // position afterwards instead of keeping the pointer.
  GridCellData* Cell(int x, int y) {
    GridCellData* cell = nullptr;
    grid->GetGridCellData(GridPosition(x, y), cell);
    return cell;
  }
  // Tile maps count columns the other way: grid column 18 is stored at tile column -18. The sign
  // is turned here once for the helpers below.
  static const Sprite* Shown(zeve::SceneRef<zeve::Tilemap>& ref, TileMapData::TileMapManager& owner, int x, int y) {
    return ref.Get(owner)->GetSprite(TileCell{-x, y});
  }
  const Sprite* Floor(int x, int y) { return Shown(tiles->tileMapFloor, *tiles, x, y); }
  const Sprite* Wall(int x, int y) { return Shown(tiles->tileMapWall, *tiles, x, y); }
  const Sprite* FarmWall(int x, int y) { return Shown(tiles->tileFarmWall, *tiles, x, y); }

  Zone::Data::ZoneSystem* zones = nullptr;
  TileMapData::TileMapManager* tiles = nullptr;
  CameraController* camera = nullptr;
  Grid::GridSystem* grid = nullptr;
  Zone::ExpandZoneSystem* expand = nullptr;
};

// The index is the column modulo the row's length, counted over the whole café: column 12 gives 12
// % 3 = 0. Counted from the kitchen's edge at 10 it would be 2, and the pattern would break
// between the zones.
TEST_F(TileMapTest, AThreeTileRowRepeatsEveryThreeColumnsAcrossZones) {
  ASSERT_NE(Floor(0, 0), nullptr);
  EXPECT_EQ(Floor(0, 0), Pic("Floor3_0"));
  EXPECT_EQ(Floor(3, 0), Floor(0, 0));
  EXPECT_EQ(Floor(6, 0), Floor(0, 0));
  EXPECT_EQ(Floor(12, 2), Floor(0, 2));  // the kitchen keeps the café's rhythm
  EXPECT_EQ(Floor(1, 0), Pic("Floor3_1"));
  // The wall style has two tiles, so the same rule gives 1 % 2 = 1 and 2 % 2 = 0.
  EXPECT_EQ(Wall(1, 5), Pic("Wall2_1"));
  EXPECT_EQ(Wall(2, 5), Pic("Wall2_0"));
}

TEST_F(TileMapTest, EachCellGoesToItsOwnMap) {
  for (int y = 0; y < 8; ++y) {
    SCOPED_TRACE(y);
    bool floorRow = y <= 3;
    EXPECT_EQ(Floor(5, y) != nullptr, floorRow);    // diner
    EXPECT_EQ(Floor(20, y) != nullptr, floorRow);   // farm floor is on the floor map too
    EXPECT_EQ(Wall(5, y) != nullptr, !floorRow);
    EXPECT_EQ(Wall(20, y), nullptr);                // the farm's wall rows are on their own map
    EXPECT_EQ(FarmWall(20, y) != nullptr, y == 4);  // a fence draws only its lowest row
  }
  EXPECT_EQ(FarmWall(20, 4), Pic("Fence1_0"));
  // Clearing must also reach the farm's own wall map, hence the second count.
  tiles->ClearAllTiles();
  EXPECT_EQ(tiles->tileMapFloor.Get(*tiles)->tileCount(), 0);
  EXPECT_EQ(tiles->tileFarmWall.Get(*tiles)->tileCount(), 0);
}

TEST_F(TileMapTest, AnUnknownStyleDrawsNothingAndScoresNothing) {
  int before = grid->GetStylePointInDinner();
  GridCellData* cell = Cell(2, 1);
  // No floor style has the id 99, so the lookup fails; the rest of the diner must keep its points.
  cell->tileID = 99;
  tiles->SetupTile();
  EXPECT_EQ(Floor(2, 1), nullptr);
  EXPECT_EQ(grid->GetStylePointInDinner(), before - 2);  // the cell's 2 points are gone, nothing added
  // Wild indices of a known style fall back instead of reading past the lists.
  cell->tileID = 1;
  // Variant 40 falls back to the first one and index -7 to the column's tile, 2 % 3 = 2.
  cell->tileColorIndex = 40;
  cell->tileIndex = -7;
  tiles->SetupTile();
  EXPECT_EQ(Floor(2, 1), Pic("Floor3_2"));
}

TEST_F(TileMapTest, SoilTilesGoOnTheSoilMap) {
  GridCellData* cell = Cell(18, 0);
  tiles->plantDirt = AssetDatabase::Find<TileMapData::FarmCustomAutoTile>("Dry");
  tiles->SetPlantDirt(*cell);
  EXPECT_EQ(Shown(tiles->tileDirt, *tiles, 18, 0), Pic("dry"));
  tiles->RemoveDirt(*cell);
  EXPECT_EQ(Shown(tiles->tileDirt, *tiles, 18, 0), nullptr);
  tiles->SetPlantDirtPreView(*cell);
  EXPECT_EQ(Shown(tiles->tileDirtPreView, *tiles, 18, 0), Pic("dry"));
  int water = 0;
  // Only onWater has a listener, so the count of 1 also shows that CallOnProduct does not raise
  // it.
  tiles->onWater.Add([&] { ++water; });
  tiles->CallOnWater();
  tiles->CallOnProduct();  // nobody listens: nothing happens
  EXPECT_EQ(water, 1);
}

TEST_F(TileMapTest, FarmPiecesRedrawTheSoilOfTheirState) {
  using Furniture::SingleInteract::AnimalState;
  using Furniture::SingleInteract::PlantState;
  // Wet serves both the plot and the stable, while Dry and Stall differ, so a piece that draws the
  // other's ground is noticed.
  tiles->plantDirt = AssetDatabase::Find<TileMapData::FarmCustomAutoTile>("Dry");
  tiles->plantDirtWater = AssetDatabase::Find<TileMapData::FarmCustomAutoTile>("Wet");
  tiles->animalDirt = AssetDatabase::Find<TileMapData::FarmCustomAutoTile>("Stall");
  tiles->animalDirtFeed = AssetDatabase::Find<TileMapData::FarmCustomAutoTile>("Wet");
  auto& plot = world.Create("Plot").AddComponent<Furniture::SingleInteract::PlantPlotFurniture>();
  auto& stable = world.Create("Stable").AddComponent<Furniture::SingleInteract::AnimalStableFurniture>();
  for (auto [piece, x] : {std::pair<Furniture::BaseClass::FurnitureBase*, int>{&plot, 18}, {&stable, 20}}) {
    ASSERT_TRUE(Cell(x, 1)->isFarm);
    // The link goes both ways: the cell knows its piece, which lets SetupTile reach it, and the
    // piece knows its position, which tells it where its soil goes.
    Cell(x, 1)->SetIsHaveBuilding(true, piece);
    piece->currentGridPosition = GridPosition(x, 1);
  }
  // Both pieces change state together. Growing is the one state here with the wet tile; before and
  // after it they show their dry ground.
  struct Case {
    PlantState plant;
    AnimalState animal;
    const char* plotSoil;
    const char* stableGround;
  } cases[] = {{PlantState::Water, AnimalState::Hungry, "dry", "stall"},
               {PlantState::Growing, AnimalState::Growing, "wet", "wet"},
               {PlantState::Ready, AnimalState::Ready, "dry", "stall"}};  // a ripe plot is dry again
  for (const Case& c : cases) {
    plot.plantState = c.plant;
    stable.animalState = c.animal;
    tiles->SetupTile();  // a redraw lets each farm piece put its own soil back
    EXPECT_EQ(Shown(tiles->tileDirt, *tiles, 18, 1), Pic(c.plotSoil)) << c.plotSoil;
    EXPECT_EQ(Shown(tiles->tileDirt, *tiles, 20, 1), Pic(c.stableGround)) << c.stableGround;
    EXPECT_EQ(Floor(18, 1), Pic("Floor3_0")) << "the floor stays under the soil";
  }
  plot.currentGridPosition.reset();  // an unbound piece draws nothing
  // The map is cleared first because soil from the last case would still lie there and hide
  // whether SetTile drew anything.
  tiles->ClearAllTiles();
  plot.SetTile();
  EXPECT_EQ(Shown(tiles->tileDirt, *tiles, 18, 1), nullptr);
}

TEST(FarmCustomAutoTile, RuleMatchesSelfAndFriendsOnly) {
  TileMapData::FarmCustomAutoTile dry, wet, stall;
  dry.friendTiles.emplace_back(&wet);
  const Sprite* plain = Sprite::FromSvgText("plain_tile", R"(<svg width="4" height="4"></svg>)");
  // A neighbour is a pair of sprite and rule tile. NotThis is true for a friend as well:
  // friendship counts for ThisOrFriend alone.
  struct Case {
    const char* what;
    zeve::TileSlot neighbour;
    bool thisOrFriend, isThis, notThis;
  } cases[] = {
      {"self", {nullptr, &dry}, true, true, false},
      {"friend", {nullptr, &wet}, true, false, true},
      {"stranger", {nullptr, &stall}, false, false, true},
      {"plain tile", {plain, nullptr}, false, false, true},
      {"empty", {}, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(dry.RuleMatch(TileMapData::FarmCustomAutoTile::ThisOrFriend, c.neighbour), c.thisOrFriend);
    EXPECT_EQ(dry.RuleMatch(zeve::RuleTile::This, c.neighbour), c.isThis);
    EXPECT_EQ(dry.RuleMatch(zeve::RuleTile::NotThis, c.neighbour), c.notThis);
  }
  EXPECT_FALSE(wet.HasFriendTile({nullptr, &dry}));  // friendship is one-way
}

TEST_F(TileMapTest, WideningEachZoneByTwo) {
  // A waiter and a customer in the café; the customer's target marker shows where it was sent.
  auto& employees = world.Create("Employees").AddComponent<EmployeeManager>();
  auto& customers = world.Create("Customers").AddComponent<CustomerManager>();
  auto& waiter = world.Create("Waiter").AddComponent<CharacterWorkBehavior>();
  employees.activeEmployeesList.emplace_back(&waiter);
  zeve::GameObject& guestGo = world.Create("Guest");
  zeve::GameObject& guestTarget = world.Create("Target", &guestGo);
  guestGo.AddComponent<MovementPoint>().target = &guestTarget;
  auto& guestMove = guestGo.AddComponent<AIMove>();
  guestGo.AddComponent<CustomerImpression>();
  auto& guest = guestGo.AddComponent<CustomerBehavior>();
  guest.customerIndex = 1;  // a follower: only its target marker moves
  customers.activeCustomer.emplace_back(&guest);
  // One frame lets the new components start before the zones change.
  world.Step();
  // New diner columns go in at the front, so the paint moves from 0, 10 and 16 to 2, 12 and 18.
  // New kitchen columns leave column 0 in place and push the other two; new farm columns move none
  // of the three. The camera shifts by 2 columns of 0.48, so by -0.96, except for the farm.
  struct Case {
    ShopZone zone;
    int dinerTileAt, kitchenTileAt, farmTileAt;  // where the painted cells of columns 0, 10, 16 end up
    float cameraShift;
  } cases[] = {
      {ShopZone::Diner, 2, 12, 18, -0.96f},
      {ShopZone::Kitchen, 0, 12, 18, -0.96f},
      {ShopZone::Farm, 0, 10, 16, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.zone));
    // Each case starts again from 24 columns: the zones are reset first, then the grid is built
    // from them, then the camera limit follows the grid.
    zones->NewGameInitData();
    grid->CreateGrid();
    grid->SetCameraLimitXPosition();
    camera->camera()->transform().SetPosition({-3, 1.5f, -10});
    for (int x : {0, 10, 16}) Cell(x, 1)->tileID = 2;  // painted with the other floor
    tiles->SetupTile();
    // The limit's left edge moves with the total width, so it shifts for the farm too, where the
    // camera itself stays.
    float leftBefore = camera->limitCameraXPosition.x;
    waiter.targetGridPosition = {4, 1};
    guestMove.hasGridPosition = true;
    guestMove.currentGridPosition = {4, 1};
    // 99 is far from the café's columns, so a marker left alone can be told apart from one that
    // was sent.
    guestTarget.transform().localPosition = {99, 99, 0};

    expand->ExpandZone(c.zone, 2);

    // Characters move with the diner and the kitchen; the farm lies behind them all.
    if (c.zone == ShopZone::Farm) {
      EXPECT_EQ(waiter.targetGridPosition, (GridPosition{4, 1}));
      EXPECT_EQ(guestTarget.transform().localPosition.x, 99);
    } else {
      // The stored goal becomes 4 + 2 = 6, and the guest's marker goes to the world position of
      // that same column.
      EXPECT_EQ(waiter.targetGridPosition, (GridPosition{6, 1}));
      EXPECT_NEAR(guestTarget.transform().localPosition.x, Grid::GridSystem::GetWorldPosition({6, 1}).x, 1e-4);
    }

    // Both counts must follow, the grid's and the one that the expansion keeps: 24 + 2 = 26.
    EXPECT_EQ(grid->GetX(), 26);
    EXPECT_EQ(expand->currentX, 26);
    EXPECT_EQ(zones->GetZonePresetData(c.zone)->gridSizeX, (c.zone == ShopZone::Diner ? 10 : c.zone == ShopZone::Kitchen ? 6 : 8) + 2);
    EXPECT_NEAR(camera->limitCameraXPosition.x, leftBefore - 0.96f, 1e-4);
    EXPECT_NEAR(camera->camera()->transform().position().x, -3 + c.cameraShift, 1e-4);
    // A moved cell keeps its stored tile index. The kitchen's paint from column 10 has index 10 %
    // 3 = 1 and still shows that tile at column 12, where the column alone would give 0.
    for (int at : {c.dinerTileAt, c.kitchenTileAt, c.farmTileAt}) EXPECT_EQ(Cell(at, 1)->tileID, 2) << "column " << at;
    // The moved tiles are drawn where their cells now are; a new column has the zone's style.
    EXPECT_EQ(Floor(c.kitchenTileAt, 1), Pic("Floor3b_" + std::to_string(10 % 3)));
    // For the kitchen, column 16 held paint before the move, so the id 1 shows that none was left
    // behind.
    EXPECT_EQ(Cell(c.zone == ShopZone::Farm ? 25 : c.zone == ShopZone::Kitchen ? 16 : 1, 1)->tileID, 1);
  }
}

// The diner's decoration is judged again whenever its cells change: after a widening and after
// the zones are rebuilt from a save. A diner floor cell scores 2 (5 painted), a wall column 1.
TEST_F(TileMapTest, WideningOrLoadingTheZonesJudgesTheDinerAgain) {
  // No link is set to this component, so the judging has to find it by itself.
  auto& impressions = world.Create("Impressions").AddComponent<ImpressionRecordManager>();
  // With 10 columns, 40 floor cells at 2 make 80, three painted ones add 5 - 2 = 3 each and the
  // wall columns add 10, so 99 points over 10 x 8 = 80 cells. With 12 columns it is 96 + 9 + 12 =
  // 117 over 96. Widening the kitchen or the farm leaves the diner's numbers alone.
  struct Case {
    const char* what;
    std::function<void()> change;
    int stylePoints, dinerCells;
  } cases[] = {
      {"loaded", [&] { expand->UpdateZoneFromSave(); }, 40 * 2 + 3 * 3 + 10, 80},
      {"diner widened", [&] { expand->ExpandZone(ShopZone::Diner, 2); }, 48 * 2 + 3 * 3 + 12, 96},
      {"kitchen widened", [&] { expand->ExpandZone(ShopZone::Kitchen, 2); }, 40 * 2 + 3 * 3 + 10, 80},
      {"farm widened", [&] { expand->ExpandZone(ShopZone::Farm, 2); }, 40 * 2 + 3 * 3 + 10, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    zones->NewGameInitData();
    grid->CreateGrid();
    // The expected points include this paint in the loaded case too, so rebuilding the zones must
    // keep the painted cells.
    for (int x : {1, 2, 3}) Cell(x, 2)->tileID = 2;
    // -1 is a value that no case here expects, so a number left from the case before cannot pass
    // as new.
    impressions.currentStylePoint = -1;
    impressions.currentDinnerGridAmount = -1;
    impressions.decorationInZoneImpression = -1;
    c.change();
    EXPECT_EQ(impressions.currentStylePoint, c.stylePoints);
    EXPECT_EQ(impressions.currentDinnerGridAmount, c.dinerCells);
    // The impression is points per diner cell, for example 99 / 80 = 1.2375.
    EXPECT_FLOAT_EQ(impressions.decorationInZoneImpression, static_cast<float>(c.stylePoints) / static_cast<float>(c.dinerCells));
  }
}

TEST_F(TileMapTest, ZoneLookupsFallBackToTheDiner) {
  // Zone numbers end at 2, so 3 is unknown and gives the diner.
  EXPECT_EQ(zones->GetZoneID(3), (Zone::ZoneID{0, ShopZone::Diner}));
  EXPECT_EQ(zones->GetZoneID(1, 1), (Zone::ZoneID{2, ShopZone::Farm}));
}

TEST_F(TileMapTest, LoadedZoneRecordsAreCheckedAndWhitened) {
  // Styles are given by name, so a record can hold a name that exists nowhere, as in the last
  // case. The colour differs from the one that loading must set.
  auto preset = [&](int id, ShopZone kind, int width, const char* floor = "Floor3", const char* wall = "Wall2") {
    Zone::Data::ZonePresetData p;
    p.zoneID = {id, kind};
    p.gridSizeX = width;
    p.floorSO = zeve::DataAssetRef<TileBaseSO>(floor);
    p.wallSO = zeve::DataAssetRef<TileBaseSO>(wall);
    p.gridDebugColor = {1, 2, 3, 4};
    return p;
  };
  using V = std::vector<Zone::Data::ZonePresetData>;
  // One bad record refuses the whole set. In the case of two zones the diner has width 12, which
  // would show if good records were kept one by one.
  struct Case {
    const char* what;
    V presets;
    bool kept;
  } cases[] = {
      {"a widened café", {preset(0, ShopZone::Diner, 12), preset(1, ShopZone::Kitchen, 6), preset(2, ShopZone::Farm, 9, "Floor3", "Fence1")}, true},
      {"two zones", {preset(0, ShopZone::Diner, 12), preset(1, ShopZone::Kitchen, 6)}, false},
      {"four zones", {preset(0, ShopZone::Diner, 1), preset(1, ShopZone::Kitchen, 1), preset(2, ShopZone::Farm, 1), preset(3, ShopZone::Farm, 1)}, false},
      {"no columns", {preset(0, ShopZone::Diner, 0), preset(1, ShopZone::Kitchen, 6), preset(2, ShopZone::Farm, 8)}, false},
      {"a million columns", {preset(0, ShopZone::Diner, 1000000), preset(1, ShopZone::Kitchen, 6), preset(2, ShopZone::Farm, 8)}, false},
      {"two diners", {preset(0, ShopZone::Diner, 10), preset(1, ShopZone::Diner, 6), preset(2, ShopZone::Farm, 8)}, false},
      {"numbers out of order", {preset(0, ShopZone::Diner, 10), preset(5, ShopZone::Kitchen, 6), preset(2, ShopZone::Farm, 8)}, false},
      {"a wall as floor", {preset(0, ShopZone::Diner, 10, "Wall2"), preset(1, ShopZone::Kitchen, 6), preset(2, ShopZone::Farm, 8)}, false},
      {"an unknown style", {preset(0, ShopZone::Diner, 10, "Floor3", "Nope"), preset(1, ShopZone::Kitchen, 6), preset(2, ShopZone::Farm, 8)}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The zones are not reset between cases: the first leaves widths 12 and 9, so the next refusal
    // has to put 10 and 8 back and not just keep what was there.
    zones->ApplyLoadedPresets(c.presets);
    ASSERT_EQ(zones->zoneDataArray.size(), 3u);
    EXPECT_EQ(zones->zoneDataArray[0]->gridSizeX, c.kept ? 12 : 10);
    EXPECT_EQ(zones->zoneDataArray[2]->gridSizeX, c.kept ? 9 : 8);
    // The colour is set on both paths, for accepted records and for the copies used after a
    // refusal. An alpha of 51 is a fifth of 255.
    for (const auto& p : zones->zoneDataArray) EXPECT_EQ(p->gridDebugColor, (zeve::Color32{255, 255, 255, 51}));
    // The initial presets are cloned, never handed out (an expansion must not widen them).
    EXPECT_NE(zones->zoneDataArray[0].get(), zones->initzoneDataArray[0].get());
  }
  // The initial colour is still there after nine loads, so the whitening worked on copies.
  EXPECT_EQ(zones->initzoneDataArray[0]->gridDebugColor, (zeve::Color32{10, 20, 30, 200}));
}

// A loaded width must be one the zone's expansion level can have: up to 10 columns a level for
// the diner and the farm, 4 for the kitchen, on top of the new-game width (10, 6, 8 here).
TEST_F(TileMapTest, LoadedWidthsFollowTheExpansionLevels) {
  // The upper bound is start width plus level times step: diner level 1 gives 10 + 10 = 20, so 21
  // becomes 20 and 16 stays. Kitchen level 1 gives 6 + 4 = 10, farm level 10 gives 8 + 100 = 108.
  // The start width is the lower bound, so the farm's 3 becomes 8.
  struct Case {
    ShopZone zone;
    int level, saved, read;
  } cases[] = {
      {ShopZone::Diner, 0, 1000, 10}, {ShopZone::Diner, 0, 10, 10},  {ShopZone::Diner, 1, 16, 16},
      {ShopZone::Diner, 1, 20, 20},   {ShopZone::Diner, 1, 21, 20},  {ShopZone::Diner, 2, 12, 12},
      {ShopZone::Kitchen, 1, 10, 10}, {ShopZone::Kitchen, 1, 14, 10}, {ShopZone::Farm, 0, 3, 8},
      {ShopZone::Farm, 10, 999, 108},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.zone)) + " level " + std::to_string(c.level) + " width " + std::to_string(c.saved));
    zones->NewGameInitData();
    InventorySO inventory;
    (c.zone == ShopZone::Diner ? inventory.expandDinerLevel : c.zone == ShopZone::Kitchen ? inventory.expandKitchenLevel : inventory.expandFarmLevel) = c.level;
    // Written after NewGameInitData, which would otherwise put the start width back.
    zones->GetZonePresetData(c.zone)->gridSizeX = c.saved;
    zeve::LogCapture log;
    zones->FitWidthsToLevels(inventory);
    EXPECT_EQ(zones->GetZonePresetData(c.zone)->gridSizeX, c.read);
    // A message is expected exactly when the width was changed, so a valid save stays quiet.
    EXPECT_EQ(log.Contains("columns wide at expansion level"), c.saved != c.read);
  }
}

}  // namespace

namespace {

TEST_F(TileMapTest, PaintingACellTakesTheStyleColumnAndVariant) {
  TileBaseSO* other = Find("Floor3b");
  GridCellData* cell = Cell(4, 2);
  // Column 4 in a row of 3 gives 4 % 3 = 1. GetTileBuilding further down returns the same picture
  // but also writes the style's id and this index into the cell.
  EXPECT_EQ(other->GetTileBuildingOnly(*cell), Pic("Floor3b_1"));
  EXPECT_EQ(cell->tileID, 1);  // only a look
  EXPECT_EQ(other->GetTileBuilding(*cell), Pic("Floor3b_1"));
  EXPECT_EQ(cell->tileID, 2);
  EXPECT_EQ(cell->tileIndex, 1);
  // An unknown variant chosen on the style gives null, unlike one stored in a cell, which falls
  // back to the first variant.
  other->currentColorIndex = 5;  // a variant the style lacks
  EXPECT_EQ(other->GetTileBuildingOnly(*cell), nullptr);
  EXPECT_EQ(other->GetCurrentLevelSprite(), nullptr);
  // Row 5 is above the fence's lowest row, 4, so there is nothing to draw, though an upper row
  // still reports a length of 1.
  EXPECT_EQ(Find("Fence1")->GetTileBuildingOnly(*Cell(20, 5)), nullptr);
  EXPECT_EQ(Find("Fence1")->GetTileLength(Tessarets::LevelData::TilePosition::Top), 1);
  EXPECT_FALSE(other->GetIsUnlock());
  other->ClaimReward(false);
  EXPECT_TRUE(other->GetIsUnlock());
}

}  // namespace

// The grid as the game builds it: a café of three zones, 10, 6 and 8 columns wide, with the
// path graph over its floor cells.
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>
#include <set>

#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Building/Grid/GridDebug.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Furniture/NotInteract/ChairFurniture.h"
#include "Scripts/Tessarets/FurnitureData/ChairSO.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "support/CafePath.h"
#include "support/TestWorld.h"

// A furniture kind for tests: the base asset with nothing added.
// A chair's kind, so chairs take it.
class TestKindSO : public Tessarets::FurnitureData::ChairSO {};
// The catalogue in SetUp asks for "TestKindSO" by its type name, so the class must be registered
// before those entries can become assets.
ZEVE_REGISTER_ASSET(TestKindSO);

namespace {
using Furniture::BaseClass::FurnitureType;
using Grid::GridCellData;
using Grid::GridPosition;
using Grid::GridSystem;
using Grid::GridType;
using Tessarets::LevelData::TilePosition;
using Tessarets::LevelData::TileType;
using Zone::ShopZone;
using zeve::AssetDatabase;
using zeve::Vector3;

// A style whose rows hold `tiles` tiles each.
nlohmann::json Style(const char* name, TileType type, int id, int points, int tiles = 3) {
  // The four rows of a style share this one array, so `tiles` is the length that a column number
  // wraps around: with 4 tiles, column 13 takes tile 1.
  nlohmann::json row = nlohmann::json::array();
  for (int i = 0; i < tiles; ++i) row.push_back("tile");
  return {{"type", "TileBaseSO"},
          {"name", name},
          {"fields",
           {{"tileID", id},
            {"tileType", type},
            {"stylePoint", points},
            {"currentColorIndex", 0},
            {"tileSpriteList", {{{"tileTop", row}, {"tileMidTop", row}, {"tileMidBottom", row}, {"tileBottom", row}}}}}}};
}

// Each test gets a new café of 24 columns by 8 rows, where rows 0 to 3 are floor and 4 to 7 wall.
// Tests read and edit cells directly through Cell and put pieces on them with Place. Cells change
// at once, but the path graph follows only on path.Rescan(), so a test that asks for routes must
// rescan after placing or freeing a piece.
class CafeGridTest : public ::testing::Test, public zeve::test::TestWorld {
 protected:
  void SetUp() override {
    Screen();
    // This is the sprite that the style rows refer to by name, so it is made before the catalogue
    // is loaded.
    zeve::Sprite::FromSvgText("tile", R"(<svg width="48" height="34"></svg>)");
    // The tests lean on these numbers. Plain floor has 4 tiles and plain wall 2, for the tile
    // index checks; both plain styles score 0, wood floor 1, brick wall 4 and the fence 7, for the
    // style score.
    Catalogue("grid", {{"assets",
                        {Style("FloorPlain", TileType::Floor, 1, 0, 4), Style("FloorWood", TileType::Floor, 2, 1),
                         Style("WallPlain", TileType::Wall, 1, 0, 2), Style("WallBrick", TileType::Wall, 2, 4),
                         Style("FenceLow", TileType::Fence, 1, 7, 1),
                         {{"type", "LevelManageSO"},
                          {"name", "Levels"},
                          {"fields",
                           {{"floorListSO", {"FloorPlain", "FloorWood"}},
                            {"wallListSO", {"WallPlain", "WallBrick"}},
                            {"fenceListSO", {"FenceLow"}}}}},
                         {{"type", "TestKindSO"}, {"name", "001_Chair"}, {"fields", {{"stylePoint", 3}}}},
                         {{"type", "TestKindSO"}, {"name", "002_Plant"}, {"fields", {{"stylePoint", 2}, {"blocksPath", false}}}}}}});
    zeve::GameObject& root = world.Create("Cafe");
    zones = &world.Create("ZoneSystem", &root).AddComponent<Zone::Data::ZoneSystem>();
    int id = 0;
    for (auto [kind, width] : {std::pair{ShopZone::Diner, 10}, {ShopZone::Kitchen, 6}, {ShopZone::Farm, 8}}) {
      auto preset = std::make_shared<Zone::Data::ZonePresetData>();
      // The id is raised here, before the colour below uses it: the zones get ids 0, 1 and 2 but
      // red values of 40, 80 and 120. The ids must match the order in zoneDataArray, since tests
      // look zones up by both.
      preset->zoneID = {id++, kind};
      preset->gridSizeX = width;
      preset->floorSO = AssetDatabase::Find<Tessarets::LevelData::TileBaseSO>("FloorPlain");
      preset->wallSO = AssetDatabase::Find<Tessarets::LevelData::TileBaseSO>("WallPlain");
      preset->gridDebugColor = {static_cast<std::uint8_t>(40 * id), 200, 120, 90};
      zones->zoneDataArray.push_back(preset);
    }
    // Only the diner gets a checklist, with table before door. Tests that update every zone
    // therefore expect exactly these two reports, in this order.
    zones->requireFurnitureTypeDictionary[ShopZone::Diner] = {};
    zones->requireFurnitureTypeDictionary[ShopZone::Diner][FurnitureType::Table] = false;
    zones->requireFurnitureTypeDictionary[ShopZone::Diner][FurnitureType::Door] = false;
    tiles = &world.Create("TileMap", &root).AddComponent<TileMapData::TileMapManager>();
    tiles->levelManageSo = AssetDatabase::Find<Tessarets::LevelData::LevelManageSO>("Levels");
    camera = &world.Create("Camera").AddComponent<CameraController>();
    // Holder and picture are separate objects: the arrow component sits on the holder, whose
    // position the arrow test reads, and shows or hides the picture.
    arrowHolder = &world.Create("Arrow");
    arrowPicture = &world.Create("Picture", arrowHolder);
    arrow = &arrowHolder->AddComponent<UI::PointArrowWorldSpace>();
    arrow->pointArrowObject = arrowPicture;
    grid = &world.Create("Grid", &root).AddComponent<GridSystem>();
    // The grid needs its zones, tile map and arrow before CreateGrid, which builds the cells from
    // the zone presets. The rescan comes last because the graph takes its walkable nodes from
    // those cells.
    grid->zoneSystem = zones;
    grid->tileMapManager = tiles;
    grid->pointArrow = arrow;
    grid->CreateGrid();
    path.Rescan();
  }

  // The pointer starts as null and stays so for a position off the map. Most callers use the
  // result unchecked, so they must pass a position inside the 24 by 8 cells.
  GridCellData* Cell(int x, int y) {
    GridCellData* cell = nullptr;
    grid->GetGridCellData(GridPosition(x, y), cell);
    return cell;
  }
  static Vector3 World(int x, int y) { return GridSystem::GetWorldPosition({x, y}); }
  // A piece of that kind standing on the given floor cells.
  template <class Piece = Furniture::NotInteract::ChairFurniture>
  Piece& Place(const char* kind, std::initializer_list<GridPosition> cells) {
    // Only the cells learn about the piece: it is neither moved there nor added to a zone, and the
    // graph does not see it until a rescan. With no cells given, the result is a loose piece that
    // stands nowhere.
    Piece& piece = world.Create(kind).AddComponent<Piece>();
    piece.ChangeFurnitureBaseSo(AssetDatabase::Find<TestKindSO>(kind));
    for (GridPosition p : cells) Cell(p.x, p.y)->SetIsHaveBuilding(true, &piece);
    return piece;
  }
  // Fills the four floor rows of one column. As the rows above are wall, this cuts the café in two
  // once the graph is rescanned.
  void BlockColumn(int x, const char* kind = "001_Chair") {
    for (int y = 0; y < 4; ++y) Place(kind, {{x, y}});
  }
  zeve::GameObject* Square(int x, int y) { return &Cell(x, y)->cell->gameObject(); }
  zeve::SpriteRenderer* SquareRenderer(int x, int y) { return Cell(x, y)->cell->renderer(); }
  bool CanGo(GridPosition a, GridPosition b) { return grid->CheckIsCanGo(Cell(a.x, a.y), Cell(b.x, b.y)); }

  // Built together with the fixture, before SetUp has made a grid, so it knows no cells until the
  // rescan at the end of SetUp.
  zeve::test::CafePath path{world.Create("Path")};
  Zone::Data::ZoneSystem* zones = nullptr;
  TileMapData::TileMapManager* tiles = nullptr;
  CameraController* camera = nullptr;
  zeve::GameObject* arrowHolder = nullptr;
  zeve::GameObject* arrowPicture = nullptr;
  UI::PointArrowWorldSpace* arrow = nullptr;
  GridSystem* grid = nullptr;
};

TEST_F(CafeGridTest, BuildsOneCellPerColumnAndRowInMapOrder) {
  EXPECT_EQ(grid->GetX(), 24);
  auto all = grid->GetAllGridCellData();
  ASSERT_EQ(all.size(), 192u);
  // Cells are listed column by column, eight rows each: entry 9 is column 1, row 1, because 9 / 8
  // = 1 and 9 % 8 = 1.
  for (size_t i = 0; i < all.size(); ++i)
    EXPECT_EQ(all[i]->gridPosition, GridPosition(static_cast<int>(i / 8), static_cast<int>(i % 8)));

  // The farthest corner shows the cell size and direction. A cell is 0.48 wide and 0.34 high, and
  // columns run toward negative x, so column 23 lies at -23 * 0.48 = -11.04 and row 7 at 7 * 0.34
  // = 2.38. Turning that centre back into a position must give the same cell.
  GridCellData* farWall = Cell(23, 7);
  ASSERT_NE(farWall, nullptr);
  EXPECT_EQ(farWall->gridType, GridType::Wall);
  EXPECT_EQ(farWall->zoneID, (Zone::ZoneID{2, ShopZone::Farm}));
  EXPECT_TRUE(farWall->isFarm);
  EXPECT_FALSE(farWall->isDiner);
  EXPECT_NEAR(farWall->centerPosition.x, -11.04f, 1e-5f);
  EXPECT_NEAR(farWall->centerPosition.y, 2.38f, 1e-5f);
  EXPECT_EQ(grid->GetGridPosition(farWall->GetCenterPosition()), GridPosition(23, 7));
  EXPECT_EQ(Cell(24, 0), nullptr);
  EXPECT_EQ(Cell(0, 8), nullptr);
  EXPECT_EQ(Cell(0, -1), nullptr);

  // The four tile heights repeat: once over the floor rows 0 to 3 and again over the wall rows 4
  // to 7.
  const TilePosition byRow[] = {TilePosition::Bottom, TilePosition::MidBottom, TilePosition::MidTop, TilePosition::Top,
                                TilePosition::Bottom, TilePosition::MidBottom, TilePosition::MidTop, TilePosition::Top};
  for (int y = 0; y < 8; ++y) {
    EXPECT_EQ(Cell(13, y)->tilePosition, byRow[y]) << "row " << y;
    EXPECT_EQ(Cell(13, y)->tileType, y < 4 ? TileType::Floor : TileType::Wall);
    EXPECT_EQ(Cell(13, y)->tileIndex, y < 4 ? 13 % 4 : 13 % 2);  // the column within the style's row
  }
  EXPECT_EQ(Cell(11, 0)->zoneID.shopZone, ShopZone::Kitchen);
  EXPECT_EQ(Cell(9, 0)->zoneID.shopZone, ShopZone::Diner);
  // The count takes in wall cells as well as floor: 10 columns times 8 rows.
  EXPECT_EQ(grid->GetGridAmountInDinner(), 80);

  // The overlay squares start hidden, one per cell, named after the cell.
  EXPECT_FALSE(Square(0, 0)->activeSelf());
  EXPECT_EQ(Square(23, 7)->name(), "23 7");
  EXPECT_EQ(SquareRenderer(23, 7)->sortingLayerName(), "Wall");
  EXPECT_EQ(SquareRenderer(23, 3)->sortingLayerName(), "Floor");

  world.Step();  // Start hands the pan range to the camera
  // The range reaches the outer edges of the café, half a cell beyond the outermost centres: -23.5
  // * 0.48 = -11.28 on the left and 0.5 * 0.48 = 0.24 on the right. The pair's x is the lower
  // limit and its y the upper.
  EXPECT_NEAR(camera->limitCameraXPosition.x, -11.28f, 1e-5f);
  EXPECT_NEAR(camera->limitCameraXPosition.y, 0.24f, 1e-5f);
}

TEST_F(CafeGridTest, RebuildingKeepsNoStaleCellsOrSquares) {
  auto squares = [&] {
    // Inactive objects are included in the search, because the squares start hidden and would
    // otherwise not be found.
    std::vector<Grid::GridDebug*> all;
    grid->gameObject().GetComponentsInChildren<Grid::GridDebug>(all, true);
    return all.size();
  };
  EXPECT_EQ(squares(), 192u);
  grid->CreateGrid();
  // The squares are counted only after a step, by which time those of the first grid must be gone.
  // Without that clean-up there would be 384 of them, and six zone groups instead of three.
  world.Step();
  EXPECT_EQ(grid->GetAllGridCellData().size(), 192u);
  EXPECT_EQ(squares(), 192u);
  EXPECT_EQ(grid->gameObject().children().size(), 3u);  // one group per zone
  EXPECT_EQ(zones->zoneImageList.size(), 3u);
  EXPECT_EQ(zones->zoneDataDictionary.size(), 3u);
  EXPECT_EQ(zones->zoneDataDictionary.begin()->second.gridInZone.size(), 80u);
}

TEST_F(CafeGridTest, MoveGridKeepsTilesWithTheirZone) {
  // New columns go in at the low end of the growing zone. Cells of that zone and of the zones
  // after it move up by two, and cells of earlier zones stay. The farm's painted cell at column 23
  // is the exception to look at: nothing comes after it and the new columns are the highest ones,
  // so it keeps its place.
  struct Case {
    ShopZone zone;
    GridPosition painted, expected, freshDefault;
  } cases[] = {
      {ShopZone::Diner, {0, 0}, {2, 0}, {1, 0}},      // the new diner columns are 0 and 1
      {ShopZone::Kitchen, {9, 1}, {9, 1}, {11, 1}},   // diner cells stay; new kitchen columns 10, 11
      {ShopZone::Kitchen, {10, 2}, {12, 2}, {10, 2}},
      {ShopZone::Farm, {23, 3}, {23, 3}, {25, 3}},    // all stay; the farm gains the highest columns
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.painted.ToString());
    // Each row widens one zone by two, so the widths are put back first; otherwise the third row
    // would start from a café that is already wider.
    for (int i = 0; i < 3; ++i) zones->zoneDataArray[static_cast<size_t>(i)]->gridSizeX = (int[]){10, 6, 8}[i];
    grid->CreateGrid();  // a fresh café each time
    GridCellData* painted = Cell(c.painted.x, c.painted.y);
    painted->tileID = 2;
    painted->tileIndex = 7;  // copied as it is, even out of the style's range
    painted->tileColorIndex = 1;
    // The preset's width has to grow before MoveGrid is called. The rebuilt grid is then 24 + 2 =
    // 26 columns wide.
    zones->GetZonePresetData(c.zone)->gridSizeX += 2;
    grid->MoveGrid(c.zone, 2);
    EXPECT_EQ(grid->GetX(), 26);
    GridCellData* moved = Cell(c.expected.x, c.expected.y);
    EXPECT_EQ(moved->tileID, 2);
    EXPECT_EQ(moved->tileIndex, 7);
    EXPECT_EQ(moved->tileColorIndex, 1);
    // A column that is new gets style 1 and the tile that its own number wraps to, for example 11
    // % 4 = 3 or 25 % 4 = 1, and nothing from the painted cell.
    EXPECT_EQ(Cell(c.freshDefault.x, c.freshDefault.y)->tileID, 1);
    EXPECT_EQ(Cell(c.freshDefault.x, c.freshDefault.y)->tileIndex, c.freshDefault.x % 4);
  }
}

TEST_F(CafeGridTest, MoveGridRefusesAnUnknownZoneKind) {
  zeve::LogCapture log;
  Cell(3, 0)->tileID = 2;
  // A value outside the known zone kinds. The refusal must come before anything is rebuilt, so
  // both the width and the painted tile are unchanged afterwards.
  grid->MoveGrid(static_cast<ShopZone>(7), 2);
  EXPECT_TRUE(log.Contains("shopZone"));
  EXPECT_EQ(grid->GetX(), 24);
  EXPECT_EQ(Cell(3, 0)->tileID, 2);
}

TEST_F(CafeGridTest, OnlyFloorCellsWithoutABlockingPieceAreWalkable) {
  // Rows 3 and 4 are the border: the last floor row can be walked on, the first wall row cannot.
  EXPECT_TRUE(Cell(4, 3)->IsWalkable());
  EXPECT_FALSE(Cell(4, 4)->IsWalkable());
  Place("001_Chair", {{4, 3}});
  Place("002_Plant", {{5, 3}});
  EXPECT_FALSE(Cell(4, 3)->IsWalkable());
  EXPECT_TRUE(Cell(5, 3)->IsWalkable());  // its kind lets characters through
  GridCellData* orphan = Cell(6, 3);
  // Only the flag is set here, with no piece behind it, so there is no kind to ask whether it lets
  // characters through.
  orphan->isHaveBuilding = true;  // claimed by a piece that is gone: treated as blocked
  EXPECT_FALSE(orphan->IsWalkable());
  // The graph covers exactly the café's floor cells, its far edge on the café's right edge.
  const zeve::Path::GridGraph& graph = path.path->graph();
  ASSERT_EQ(graph.nodeCount(), 24 * 4);
  // The graph counts nodes from the café's left edge, while grid columns start at the right edge,
  // hence the 23 - x. Position (0, 0) is node 23 and (7, 2) is 2 * 24 + 16 = 64.
  auto node = [](int x, int y) { return y * 24 + (23 - x); };
  for (GridPosition p : {GridPosition(0, 0), GridPosition(23, 3), GridPosition(7, 2)}) {
    EXPECT_NEAR(graph.NodePosition(node(p.x, p.y)).x, World(p.x, p.y).x, 1e-5f);
    EXPECT_NEAR(graph.NodePosition(node(p.x, p.y)).y, World(p.x, p.y).y, 1e-5f);
  }
  // The cells above answered at once, but the graph still holds the state from SetUp. After this
  // its nodes must agree with the cells, including the one claimed without a piece.
  path.Rescan();
  EXPECT_FALSE(path.path->graph().IsWalkable(node(4, 3)));
  EXPECT_TRUE(path.path->graph().IsWalkable(node(5, 3)));
  EXPECT_FALSE(path.path->graph().IsWalkable(node(6, 3)));
  EXPECT_TRUE(path.path->graph().IsWalkable(node(7, 3)));
}

TEST_F(CafeGridTest, BlockingAColumnDisconnectsTheSidesUntilItIsFreed) {
  EXPECT_TRUE(CanGo({2, 0}, {20, 3}));
  // The distance counts the nodes on the route, start included, and moves only along rows and
  // columns: 18 columns, 3 rows and the starting node make 22.
  EXPECT_EQ(grid->CheckDistance(World(2, 0), World(20, 3)), 18 + 3 + 1);
  BlockColumn(12);
  EXPECT_TRUE(CanGo({2, 0}, {20, 3}));  // until the next rescan
  path.Rescan();
  EXPECT_FALSE(CanGo({2, 0}, {20, 3}));
  EXPECT_TRUE(CanGo({2, 0}, {11, 3}));
  EXPECT_TRUE(CanGo({13, 0}, {20, 3}));
  // An unreachable goal is reported as the largest int, so it loses any comparison for the
  // shortest way. Code that adds to this value has to check for it first.
  EXPECT_EQ(grid->CheckDistance(World(2, 0), World(20, 3)), INT_MAX);
  // A blocked target is reached through its nearest walkable node.
  EXPECT_TRUE(CanGo({2, 0}, {12, 1}));
  // The route ends at (11, 1), the free node beside the blocked goal: 9 steps plus the starting
  // node make 10.
  EXPECT_EQ(grid->CheckDistance(World(2, 1), World(12, 1)), 10);

  // Freeing a single cell of the column is enough to reconnect the sides, but every route now has
  // to pass through row 2.
  Cell(12, 2)->RemoveIsHaveBuilding();
  path.Rescan();
  EXPECT_TRUE(CanGo({2, 0}, {20, 3}));
  EXPECT_EQ(grid->CheckDistance(World(11, 0), World(13, 0)), 2 + 2 + 2 + 1);  // up to row 2 and back
}

TEST_F(CafeGridTest, ClosestByPathKeepsTheEarlierOnTiesAndNeverPicksTheUnreachable) {
  BlockColumn(6);
  path.Rescan();
  // From (3, 0): (8, 0) lies behind the wall; (1, 0) and (5, 0) are two columns away either way.
  std::vector<GridCellData*> cells{Cell(8, 0), Cell(1, 0), Cell(5, 0), Cell(3, 3)};
  // The first cell in the list lies behind the wall, so the unreachable one must be replaced
  // although it was seen first. The last, (3, 3), is three rows away and loses to the two that are
  // two columns away.
  EXPECT_EQ(grid->CheckDistance(World(3, 0), cells), Cell(1, 0));
  cells = {Cell(8, 0), Cell(5, 0), Cell(1, 0)};
  EXPECT_EQ(grid->CheckDistance(World(3, 0), cells), Cell(5, 0));
  cells = {Cell(8, 0), Cell(9, 2)};  // none reachable: the first stands
  EXPECT_EQ(grid->CheckDistance(World(3, 0), cells), Cell(8, 0));
  // The empty vector is written with its type so that the overload for cells is chosen. No
  // candidates means null, unlike a list of unreachable ones, which gives its first entry.
  EXPECT_EQ(grid->CheckDistance(World(3, 0), std::vector<GridCellData*>{}), nullptr);

  // A type known only to this test works here because the staff search accepts a list of any
  // behaviour type and uses just the positions.
  struct Employee : zeve::Behaviour {};
  auto& far = world.Create("Far").AddComponent<Employee>();
  auto& behind = world.Create("Behind").AddComponent<Employee>();
  auto& nearA = world.Create("NearA").AddComponent<Employee>();
  auto& nearB = world.Create("NearB").AddComponent<Employee>();
  far.transform().SetPosition(World(0, 3));
  behind.transform().SetPosition(World(7, 0));
  nearA.transform().SetPosition(World(2, 1));
  nearB.transform().SetPosition(World(4, 1));
  zeve::GameObject& job = world.Create("Job");
  job.transform().SetPosition(World(3, 1));
  // The job is at (3, 1). The first candidate stands beyond the blocked column, the second is 3
  // columns and 2 rows away, and the last two are one column away on either side, so list order
  // decides between them.
  std::vector<Employee*> staff{&behind, &far, &nearA, &nearB};
  EXPECT_EQ(grid->CheckDistance(staff, job.transform()), &nearA);
  staff = {&behind, &far, &nearB, &nearA};
  EXPECT_EQ(grid->CheckDistance(staff, job.transform()), &nearB);
  EXPECT_EQ(grid->CheckDistance(std::vector<Employee*>{}, job.transform()), nullptr);
}

TEST_F(CafeGridTest, FreeCellBesideACharacter) {
  GridCellData* out = nullptr;
  // Beside (3, 1), toward (6, 1): the right-hand neighbour in the world, x + 1.
  ASSERT_TRUE(grid->GetGridPositionAroundCharacter(World(6, 1).xy(), World(3, 1).xy(), out));
  EXPECT_EQ(out, Cell(4, 1));
  // Boxed in: pieces on three sides and the wall above.
  Place("001_Chair", {{2, 3}, {4, 3}, {3, 2}});
  path.Rescan();
  ASSERT_TRUE(grid->GetGridPositionAroundCharacter(World(6, 1).xy(), World(3, 3).xy(), out));
  // With no free neighbour, the character's own cell is the answer, and the call still counts as a
  // success.
  EXPECT_EQ(out, Cell(3, 3));
  // This point lies below row 0, so there is no cell to start from. The result still held the cell
  // from the call before, which is why the null check matters: a failed call must clear it.
  EXPECT_FALSE(grid->GetGridPositionAroundCharacter(World(6, 1).xy(), {0, -3}, out));
  EXPECT_EQ(out, nullptr);
}

TEST_F(CafeGridTest, RandomCellsFollowTheirFiltersAndAlwaysEnd) {
  // Pieces: a diner table at (2, 0), a farm plot at (18, 0).
  Place("001_Chair", {{2, 0}});
  Place("001_Chair", {{18, 0}});
  path.Rescan();
  std::set<GridPosition> seen;
  // One draw proves little about a random choice, so the tests here draw hundreds of cells and
  // check that none breaks the filter.
  for (int i = 0; i < 400; ++i) {
    GridCellData* c = grid->RandomPosition();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->gridType, GridType::Floor);
    EXPECT_FALSE(c->isHaveBuilding);
  }
  // Near a diner cell: its own column's other floor rows and five columns each side, never an
  // occupied cell.
  seen.clear();
  for (int i = 0; i < 400; ++i) seen.insert(grid->RandomNearPosition(Cell(3, 1))->gridPosition);
  EXPECT_FALSE(seen.count({2, 0}));
  EXPECT_FALSE(seen.count({3, 1}));
  for (GridPosition p : seen) {
    EXPECT_LE(std::abs(p.x - 3), 5);
    EXPECT_LT(p.y, 4);
  }
  // Around (3, 1) the reachable range is columns 0 to 8 in four rows, 36 cells, less its own cell
  // and the occupied one: 34. More than 20 different results show that the draw spreads over the
  // range and does not settle on a few cells.
  EXPECT_GT(seen.size(), 20u);
  // On the farm a plot does not rule its cell out.
  seen.clear();
  for (int i = 0; i < 600; ++i) seen.insert(grid->RandomNearPosition(Cell(18, 2))->gridPosition);
  EXPECT_TRUE(seen.count({18, 0}));

  seen.clear();
  // The farmer's zone is columns 16 to 23. The occupied plot at (18, 0) has to turn up, because
  // the farm filter does not exclude cells with a piece on them.
  for (int i = 0; i < 400; ++i) seen.insert(grid->RandomPositionInZone(EmployeeJob::Farmer, Cell(20, 1))->gridPosition);
  EXPECT_TRUE(seen.count({18, 0}));
  for (GridPosition p : seen) EXPECT_TRUE(p.x >= 16 && p.y < 4);
  seen.clear();
  // For the waiter it is the other way round: the draw stays in diner columns 0 to 9 and must
  // never give the occupied table cell.
  for (int i = 0; i < 400; ++i) seen.insert(grid->RandomPositionInZone(EmployeeJob::Waiter, Cell(5, 1))->gridPosition);
  EXPECT_FALSE(seen.count({2, 0}));
  for (GridPosition p : seen) EXPECT_TRUE(p.x < 10 && p.y < 4);
  // The cook starts at (5, 1) in the diner and is still sent to the kitchen, columns 10 to 15: the
  // job picks the zone, not the cell the character stands on.
  for (int i = 0; i < 100; ++i) {
    GridPosition p = grid->RandomPositionInZone(EmployeeJob::Cook, Cell(5, 1))->gridPosition;
    EXPECT_TRUE(p.x >= 10 && p.x < 16 && p.y < 4);
  }
}

TEST_F(CafeGridTest, RandomCellsEndWhenNothingCanBeReached) {
  // The waiter stands at (0, 0), walled in by pieces on (1, 0) and (0, 1).
  Place("001_Chair", {{1, 0}, {0, 1}});
  path.Rescan();
  // In the corner two pieces are enough to shut the character in, since there is no column or row
  // below 0. With nothing reachable, the search has to stop and give back the starting cell, even
  // to the cook, whose zone lies elsewhere.
  EXPECT_EQ(grid->RandomNearPosition(Cell(0, 0)), Cell(0, 0));
  EXPECT_EQ(grid->RandomPositionInZone(EmployeeJob::Waiter, Cell(0, 0)), Cell(0, 0));
  EXPECT_EQ(grid->RandomPositionInZone(EmployeeJob::Cook, Cell(0, 0)), Cell(0, 0));
  EXPECT_EQ(grid->RandomNearPosition(nullptr), nullptr);

  // A café without a free floor cell has no random cell at all.
  for (GridCellData* c : grid->GetAllGridCellData())
    if (c->gridType == GridType::Floor) c->isHaveBuilding = true;
  // RandomPosition has no starting cell to fall back on, so a full café gives null and callers
  // must be ready for it.
  EXPECT_EQ(grid->RandomPosition(), nullptr);
}

TEST_F(CafeGridTest, StyleScoreOfTheDiner) {
  // The plain styles score nothing and no furniture has been added, so the starting score is 0 and
  // each later number comes from the changes made here.
  EXPECT_EQ(grid->GetStylePointInDinner(), 0);
  Zone::Data::ZoneData* diner = nullptr;
  ASSERT_TRUE(grid->GetZoneData({0, ShopZone::Diner}, diner));
  // Place only claims the cell. The score reads the zone's own furniture list, so each piece is
  // also added there.
  diner->AddFurniture(&Place("001_Chair", {{1, 0}}));
  diner->AddFurniture(&Place("002_Plant", {{2, 0}}));
  for (int x = 0; x < 8; ++x) Cell(x, 1)->tileID = 2;  // FloorWood, 1 point each
  for (int x : {3, 4}) {
    Cell(x, 4)->tileID = 2;  // WallBrick, 4 points per column
    Cell(x, 5)->tileID = 2;  // only the lowest wall row counts
  }
  // Furniture gives 3 + 2 = 5, the eight wooden floor cells 8 and the two brick columns 2 * 4 = 8,
  // in total 21. Had row 5 counted too, the bricks alone would have given 16.
  EXPECT_EQ(grid->GetStylePointInDinner(), 5 + 8 + 8);
  for (int x = 0; x < 10; ++x) {  // painting row 5 changes nothing
    Cell(x, 5)->tileType = TileType::Fence;
    Cell(x, 5)->tileID = 1;
  }
  EXPECT_EQ(grid->GetStylePointInDinner(), 21);
  // A style id has meaning only together with its tile type: id 1 is the plain wall worth 0 in the
  // wall list but the fence worth 7 in the fence list. That lifts 21 to 28, and the painted
  // kitchen cells add nothing.
  Cell(5, 4)->tileType = TileType::Fence;  // a fence column counts from the fence list
  Cell(5, 4)->tileID = 1;
  Cell(11, 4)->tileID = 2;  // a kitchen wall does not count
  Cell(11, 0)->tileID = 2;
  EXPECT_EQ(grid->GetStylePointInDinner(), 28);
}

TEST_F(CafeGridTest, OverlaysShowAndColourTheirCells) {
  // The cells checked next lie around one corner of the selection: (10, 4) is kitchen wall, (10,
  // 3) is kitchen floor and (9, 4) is diner wall, so both the zone and the row filter are tested.
  grid->SetGridDebug(ShopZone::Kitchen, GridType::Wall, true);
  EXPECT_TRUE(Square(10, 4)->activeSelf());
  EXPECT_FALSE(Square(10, 3)->activeSelf());
  EXPECT_FALSE(Square(9, 4)->activeSelf());
  grid->SetGridDebug(ShopZone::Kitchen, GridType::Wall, false);
  EXPECT_FALSE(Square(10, 4)->activeSelf());

  zones->dontPlaceGridDebugColor = {255, 0, 0, 128};
  const zeve::Color red = zones->dontPlaceGridDebugColor.ToColor();
  const zeve::Color kitchen = zones->zoneDataArray[1]->gridDebugColor.ToColor();
  grid->SetKitchenGridDebug();
  for (int x = 10; x < 16; ++x)
    for (int y = 0; y < 4; ++y) {
      // The marked floor cells are the two middle rows and the outer columns. That leaves the
      // zone's own colour on columns 11 to 14 of rows 0 and 3, eight cells out of 24.
      bool marked = y == 1 || y == 2 || x == 10 || x == 15;
      EXPECT_TRUE(Square(x, y)->activeSelf());
      EXPECT_EQ(SquareRenderer(x, y)->color == red, marked) << x << ", " << y;
    }
  EXPECT_FALSE(Square(10, 4)->activeSelf());
  grid->CloseKitchenGridDebug();
  EXPECT_FALSE(Square(12, 1)->activeSelf());
  // Closing must restore the colour as well as hide the square; otherwise the warning colour would
  // still be there when the ordinary overlay is opened next.
  EXPECT_EQ(SquareRenderer(12, 1)->color, kitchen);

  // Unlike the kitchen overlay, this one colours the zone's floor cells with the warning colour
  // without leaving any out; the wall rows stay hidden.
  grid->SetZoneGridDebugRedTutorial(ShopZone::Farm);
  EXPECT_TRUE(Square(20, 2)->activeSelf());
  EXPECT_EQ(SquareRenderer(20, 2)->color, red);
  EXPECT_FALSE(Square(20, 5)->activeSelf());
  grid->CloseZoneGridDebugRedTutorial(ShopZone::Farm);
  EXPECT_FALSE(Square(20, 2)->activeSelf());
  EXPECT_EQ(SquareRenderer(20, 2)->color, zones->zoneDataArray[2]->gridDebugColor.ToColor());

  // Every square was hidden by now, so this call shows them. The two opposite corners stand for
  // the whole map.
  grid->ShowOrHideGridDebug();
  EXPECT_TRUE(Square(0, 0)->activeSelf());
  EXPECT_TRUE(Square(23, 7)->activeSelf());
}

TEST_F(CafeGridTest, KitchenOverlayNeedsItsZones) {
  // Only the diner's preset remains, while the cells built in SetUp are still there. Both calls
  // must notice the missing kitchen, log one line each and leave the squares alone.
  zones->zoneDataArray.resize(1);
  zeve::LogCapture log;
  grid->SetKitchenGridDebug();
  grid->CloseKitchenGridDebug();
  EXPECT_EQ(log.Count("kitchen"), 2);
  EXPECT_FALSE(Square(12, 1)->activeSelf());
}

TEST_F(CafeGridTest, TutorialArrowPointsAtZoneCells) {
  // A cell that is no floor cell of the zone hides the arrow instead of pointing at the origin.
  struct Case {
    const char* what;
    std::function<void()> open;
    bool shown;
    Vector3 expected;
  } cases[] = {
      {"kitchen cell", [&] { grid->OpenPointArrow(ShopZone::Kitchen, {12, 0}); }, true, World(12, 0)},
      {"no diner cell there", [&] { grid->OpenPointArrow(ShopZone::Diner, {12, 0}); }, false, {}},
      {"wall row", [&] { grid->OpenPointArrow(ShopZone::Kitchen, {12, 5}); }, false, {}},
      {"food deliver", [&] { grid->OpenPointArrowFoodDeliverDinner(); }, true, World(9, 3)},
  };
  for (const Case& c : cases) {
    // The arrow is first opened on a valid cell, so each case starts with it visible. A hidden
    // arrow is then the result of the case itself and not a leftover.
    grid->OpenPointArrow(ShopZone::Kitchen, {13, 0});
    c.open();
    EXPECT_EQ(arrow->IsPointArrowActive(), c.shown) << c.what;
    if (c.shown) {
      // The position is checked only for a visible arrow, because a hidden one may rest anywhere.
      // The food deliver case expects the diner's last column in its top floor row, (9, 3).
      EXPECT_EQ(arrowHolder->transform().position(), c.expected) << c.what;
    }
  }
}

TEST_F(CafeGridTest, ChecklistsReportEachRequiredType) {
  std::vector<std::pair<FurnitureType, bool>> heard;
  // The listener keeps every report in the order it arrives, so the comparisons below also catch a
  // missing, repeated or misplaced one.
  grid->onUpdateBuilding.Add([&](FurnitureType t, bool has) { heard.emplace_back(t, has); });
  Zone::Data::ZoneData* diner = nullptr;
  ASSERT_TRUE(grid->GetZoneData({0, ShopZone::Diner}, diner));
  auto& table = Place<Furniture::SingleInteract::TableFurniture>("001_Chair", {{4, 0}});
  // The type is set by hand because the piece was given a chair's kind, and the checklist goes by
  // the type.
  table.furnitureType = FurnitureType::Table;
  diner->AddFurniture(&table);
  grid->UpdateTextInZone();
  using P = std::pair<FurnitureType, bool>;
  EXPECT_EQ(heard, (std::vector<P>{{FurnitureType::Table, true}, {FurnitureType::Door, false}}));
  heard.clear();
  diner->RemoveFurniture(&table);
  // Three calls are checked together below. The first repeats the diner's list, now without its
  // table, the second names an id that does not exist and adds nothing, and the last reports its
  // type as present although no such piece was added.
  grid->UpdateTextInZone({0, ShopZone::Diner});
  grid->UpdateTextInZone({5, ShopZone::Diner});  // no such zone: nothing
  grid->UpdateFurniture(FurnitureType::PlantCrop);
  EXPECT_EQ(heard, (std::vector<P>{{FurnitureType::Table, false}, {FurnitureType::Door, false}, {FurnitureType::PlantCrop, true}}));

  grid->OpenAllContainerInZone();
  for (const auto& image : zones->zoneImageList) EXPECT_TRUE(image->container->activeSelf());
  grid->CloseAllContainerInZone();
  for (const auto& image : zones->zoneImageList) EXPECT_FALSE(image->container->activeSelf());
}

// The diner's table line stays struck while any table stands; the last one's removal unstrikes it.
TEST_F(CafeGridTest, TheLastTableRemovedUnstrikesTheTableLine) {
  std::vector<bool> heard;
  // Door reports are filtered out, so each update should leave exactly one entry.
  grid->onUpdateBuilding.Add([&](FurnitureType t, bool has) {
    if (t == FurnitureType::Table) heard.push_back(has);
  });
  Zone::Data::ZoneData* diner = nullptr;
  ASSERT_TRUE(grid->GetZoneData({0, ShopZone::Diner}, diner));
  const Zone::Data::ZoneImage* image = nullptr;
  for (const auto& i : zones->zoneImageList)
    if (i->zonePresetData->zoneID.shopZone == ShopZone::Diner) image = i.get();
  ASSERT_NE(image, nullptr);
  auto& first = Place<Furniture::SingleInteract::TableFurniture>("001_Chair", {{4, 0}});
  auto& second = Place<Furniture::SingleInteract::TableFurniture>("001_Chair", {{6, 0}});
  for (auto* table : {&first, &second}) {
    table->furnitureType = FurnitureType::Table;
    diner->AddFurniture(table);
  }
  // The steps depend on each other and must run in this order: the line stays struck through after
  // the first removal because one table is left, and becomes plain when the second goes.
  struct Step {
    Furniture::SingleInteract::TableFurniture* removed;
    bool has;
    const char* line;
  } steps[] = {{&first, true, "<s>Table</s>"}, {&second, false, "Table"}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.line);
    heard.clear();
    diner->RemoveFurniture(step.removed);
    grid->UpdateTextInZone();
    EXPECT_EQ(heard, std::vector<bool>{step.has});
    const std::string* line = image->requireFurnitureText.Find(FurnitureType::Table);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(*line, step.line);
  }
}

TEST_F(CafeGridTest, ChecklistLabelsExistForEveryKind) {
  // The checklist must be in place before CreateGrid runs again below, since that call builds the
  // lines whose labels are read here.
  zones->requireFurnitureTypeDictionary[ShopZone::Kitchen] = {};
  for (FurnitureType t : {FurnitureType::DishWasher, FurnitureType::PlantCrop, FurnitureType::CookingCounter})
    zones->requireFurnitureTypeDictionary[ShopZone::Kitchen][t] = false;
  zeve::LogCapture log;
  grid->CreateGrid();
  grid->UpdateTextInZone();
  // The capture starts before the rebuild, so a furniture type without a label that gets logged in
  // either call would show up here.
  EXPECT_TRUE(log.Lines().empty()) << log.Text();
  const Zone::Data::ZoneImage* kitchen = nullptr;
  for (const auto& image : zones->zoneImageList)
    if (image->zonePresetData->zoneID.shopZone == ShopZone::Kitchen) kitchen = image.get();
  ASSERT_NE(kitchen, nullptr);
  std::vector<std::string> labels;
  for (const auto& entry : kitchen->requireFurnitureText) labels.push_back(entry.value);
  // Labels come in the order the types were added, with the type's name split into words. They are
  // plain because the kitchen has none of these pieces.
  EXPECT_EQ(labels, (std::vector<std::string>{"Dish Washer", "Plant Crop", "Cooking Counter"}));
}

TEST_F(CafeGridTest, CellClaims) {
  GridCellData* c = Cell(4, 0);
  // Both pieces are placed on no cell, so every claim on the cell is made explicitly below. The
  // second is really a chair; what matters is only that it is not a table.
  auto& table = Place<Furniture::SingleInteract::TableFurniture>("001_Chair", {});
  auto& counter = Place("001_Chair", {});
  c->SetIsHaveBuilding(true, &counter);
  c->SetIsInteractGrid(true, &counter);
  // Claiming twice is deliberate: the piece must be listed once, or the single removal below would
  // leave a claim behind.
  c->SetIsInteractGrid(true, &counter);
  EXPECT_EQ(c->interactFurnitureInGird.size(), 1u);
  EXPECT_FALSE(c->CheckIsCanInteractTable());  // only a counter uses it
  c->SetIsInteractGrid(true, &table);
  EXPECT_TRUE(c->CheckIsCanInteractTable());
  // The two questions differ: the cell also has a building on it, and the general check still says
  // no while the table check says yes.
  EXPECT_FALSE(c->CheckIsCanInteract());
  // The interact flag belongs to all users of the cell together. It stays on while the table is
  // listed and goes off with the last one.
  c->RemoveInteractFurniture(&counter);
  EXPECT_TRUE(c->isInteractGrid);
  c->RemoveInteractFurniture(&table);
  EXPECT_FALSE(c->isInteractGrid);
  EXPECT_FALSE(Cell(4, 5)->CheckIsCanInteractTable());

  struct Walker : zeve::Behaviour {};
  auto& one = world.Create("One").AddComponent<Walker>();
  auto& two = world.Create("Two").AddComponent<Walker>();
  c->AddAi(&one);
  // The same walker is added twice but counts once, so the cell is not crowded until a different
  // one arrives, and one removal is enough to end that.
  c->AddAi(&one);
  EXPECT_FALSE(c->HaveTwoAiInGrid());
  c->AddAi(&two);
  EXPECT_TRUE(c->HaveTwoAiInGrid());
  c->RemoveAi(&one);
  EXPECT_FALSE(c->HaveTwoAiInGrid());
}

TEST(GridDirectionTest, FacingFromOneCellToAnother) {
  // Columns run to the left in the world, so a target with a higher column is on the left. The
  // vertical answer looks only at the rows and falls back to down when they are equal, as does the
  // full answer for a target on the same cell.
  struct Case {
    GridPosition self, target;
    Directions every, vertical;
  } cases[] = {
      {{3, 1}, {5, 1}, Directions::Left, Directions::Down},
      {{5, 1}, {3, 1}, Directions::Right, Directions::Down},
      {{3, 2}, {3, 1}, Directions::Down, Directions::Down},
      {{3, 1}, {3, 2}, Directions::Up, Directions::Up},
      {{3, 1}, {3, 1}, Directions::Down, Directions::Down},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GridSystem::GetDirectionEveryDirection(c.self, c.target), c.every) << c.self.ToString();
    EXPECT_EQ(GridSystem::GetDirectionYDirection(c.self, c.target), c.vertical) << c.self.ToString();
  }
}

}  // namespace

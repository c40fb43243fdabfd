// The layout section over the game's own catalogue, templates and starting layouts: what a
// recorded layout holds, a save and load through a real file, and damaged layouts.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/Zone/ExpandZoneSystem.h"
#include "Scripts/Furniture/NotInteract/DoorFurniture.h"
#include "Scripts/Furniture/SingleInteract/PlantPlotFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/Save/SaveFurnitureSystem.h"
#include "Scripts/Save/SaveKeys.h"
#include "Scripts/Save/SaveStateFarmCodec.h"
#include "Scripts/Save/SaveSystem.h"
#include "support/CafePath.h"
#include "support/LayoutSaver.h"
#include "support/ShippedZones.h"
#include "support/TestWorld.h"

namespace {
using Grid::GridPosition;
using Tessarets::Layout::FurniturePresetSo;
using Tessarets::Layout::FurnitureSaveData;
using zeve::AssetDatabase;

// What a placed piece looks like from outside, for comparing two worlds.
struct PieceView {
  // The asset name of the piece's kind, such as "301_Floor_Fern".
  std::string kind;
  GridPosition cell;
  bool mirrored;
  int colour;
  // Compares all four members, so a piece that comes back in the right cell with a lost flip or
  // colour still counts as different.
  bool operator==(const PieceView&) const = default;
};
// GoogleTest finds this function through the namespace of its argument and uses it in failure
// messages. Without it a mismatch between two lists of pieces would print as raw bytes.
void PrintTo(const PieceView& p, std::ostream* os) {
  *os << p.kind << " at " << p.cell.ToString() << (p.mirrored ? " mirrored" : "") << " colour " << p.colour;
}

// Each test gets a fresh world holding the save system, the zones, the grid, the furniture
// registry and the layout section. No furniture is placed by SetUp itself: a test calls
// NewGameSkipData or NewGameInitData, or fills a preset and builds from it. Pieces and Tiles take
// snapshots to compare the world at two moments.
class SaveFurnitureSystemTest : public ::testing::Test, public zeve::test::TestWorld {
 protected:
  // The catalogue has to be available before the Find below asks for an asset from it. The
  // references between grid, zones and registry are set before the one frame at the end, so no
  // component runs a frame half wired.
  void SetUp() override {
    Screen().DataFolder().ShippedCatalogue();
    saves = &world.Create("SaveSystem").AddComponent<Save::SaveSystem>();
    zones = &zeve::test::AddShippedZones(world);
    grid = &world.Create("Grid").AddComponent<Grid::GridSystem>();
    grid->zoneSystem = zones;
    registry = &world.Create("Registry").AddComponent<Data::FurnitureDataManager>();
    registry->furnitureManageSo = AssetDatabase::Find<Tessarets::FurnitureData::FurnitureManageSo>("FurnitureManageSo");
    layout = &zeve::test::AddLayoutSaver(world);
    world.Step();
  }
  // Copies plain values out of the live pieces, so a snapshot stays valid after the pieces are
  // gone and another layout stands in the world. The order is the registry's own and can differ
  // after a load, which is why the comparison sorts first.
  std::vector<PieceView> Pieces() const {
    std::vector<PieceView> out;
    for (const auto& p : registry->allFurniture)
      out.push_back({p->GetFurnitureBaseSo()->name(), *p->currentGridPosition, p->IsMirrored(), p->colorIndex});
    return out;
  }
  // One record per grid cell, in the order of GetAllGridCellData, farm cells included. Index i
  // therefore names the same cell in two snapshots taken from grids of the same shape.
  std::vector<Tessarets::Layout::TileSaveData> Tiles() const {
    std::vector<Tessarets::Layout::TileSaveData> out;
    for (Grid::GridCellData* cell : grid->GetAllGridCellData()) out.emplace_back(*cell);
    return out;
  }
  // Gives null when the lookup fills in no cell. The tests use the result without a check, so they
  // must pass coordinates that lie on the grid.
  Grid::GridCellData* Cell(int x, int y) {
    Grid::GridCellData* cell = nullptr;
    grid->GetGridCellData(GridPosition(x, y), cell);
    return cell;
  }

  // The initializer uses world, which comes from the TestWorld base and is therefore constructed
  // before this member. The path object exists before SetUp runs.
  zeve::test::CafePath path{world.Create("Path")};
  // This pointer and the ones below own nothing. SetUp fills them with components that belong to
  // the world, so they are valid only as long as it is.
  Save::SaveSystem* saves = nullptr;
  Zone::Data::ZoneSystem* zones = nullptr;
  Grid::GridSystem* grid = nullptr;
  Data::FurnitureDataManager* registry = nullptr;
  Save::SaveFurnitureSystem* layout = nullptr;
};

TEST_F(SaveFurnitureSystemTest, ANewGameBuildsTheDesignerLayoutAndLeavesItUnchanged) {
  // A reference to the designer's preset itself and not a copy, so the checks after the call would
  // see a change made to it.
  const FurniturePresetSo& skip = *layout->skipData;
  // Taken before the layout is built. Reading it afterwards would hide pieces that the new game
  // had added to or removed from the preset.
  const size_t designerPieces = skip.furnitureSaveData.size();
  layout->NewGameSkipData();
  EXPECT_EQ(registry->allFurniture.size(), designerPieces);
  EXPECT_EQ(skip.furnitureSaveData.size(), designerPieces);
  EXPECT_TRUE(skip.tileSaveData.empty());
  // The new game works on the first entry of the preset list, filled with the same number of
  // pieces, and the registry is pointed at that entry. Later recording goes into it and not into
  // the designer's preset.
  EXPECT_EQ(layout->currentData, layout->allFurniturePresetSoList[0].get());
  EXPECT_EQ(registry->furniturePresetSo.get(), layout->currentData);
  EXPECT_EQ(layout->currentData->furnitureSaveData.size(), designerPieces);
  // Three tables of two seats each, two rows apart, so none is joined.
  ASSERT_EQ(registry->tableList.size(), 3u);
  // A table joined to a neighbour could report a different number of seats, so two for each table
  // also shows that the three stand apart.
  for (const auto& table : registry->tableList) EXPECT_EQ(table->availableSeatAmount, 2);
}

TEST_F(SaveFurnitureSystemTest, ARecordedLayoutListsDoorsFirstAndKeepsNoFarmTiles) {
  layout->NewGameSkipData();
  // Column 22 lies in the farm: the diner takes 10 columns and the kitchen 6, so the farm starts
  // at column 16.
  Data::FurnitureDataManager::FurnitureBase* plot = registry->CreatePieceFromEntry(
      FurnitureSaveData(AssetDatabase::Find<Tessarets::FurnitureData::FurnitureBaseSO>("801_Plant_Wheat"),
                        Grid::GridSystem::GetWorldPosition({22, 0}), {}, {}, 0));
  ASSERT_NE(plot, nullptr);
  // The cast is unchecked and relies on the wheat entry creating a plant plot. Another kind of
  // piece here would be undefined behaviour and not a failed test.
  auto* wheat = static_cast<Furniture::SingleInteract::PlantPlotFurniture*>(plot);
  // Three values that differ from a newly placed plot's, so the checks below can tell a recorded
  // state from a default one.
  wheat->plantState = Furniture::SingleInteract::PlantState::Growing;
  wheat->currentDuration = 12.5f;
  wheat->isGrown = true;
  // A second door placed last still records first.
  registry->CreatePieceFromEntry(FurnitureSaveData(AssetDatabase::Find<Tessarets::FurnitureData::FurnitureBaseSO>("121_Door_Wood"),
                                                   Grid::GridSystem::GetWorldPosition({6, 0}), {}, {}, 0));
  FurniturePresetSo& current = *layout->currentData;
  // Takes only the preset to fill; the pieces and tiles come from the running world. Nothing is
  // written to a file in this test.
  Save::SaveFurnitureSystem::AddSaveData(current);

  // Two doors and the plot are the least there can be. The assertion also guards the fixed indices
  // 0 and 1 below.
  ASSERT_GE(current.furnitureSaveData.size(), 3u);
  int grown = 0;
  EXPECT_EQ(current.furnitureSaveData[0].furnitureBaseSo.name(), "121_Door_Wood");
  EXPECT_EQ(current.furnitureSaveData[1].furnitureBaseSo.name(), "121_Door_Wood");
  // Starts behind the two doors. A door at any later index would mean that doors and other pieces
  // are mixed in the record.
  for (size_t i = 2; i < current.furnitureSaveData.size(); ++i) {
    const FurnitureSaveData& r = current.furnitureSaveData[i];
    EXPECT_NE(r.furnitureBaseSo.name(), "121_Door_Wood");
    // A search that may match only at position 0 is a prefix test: "801_Plant_Wheat" passes and
    // "301_Floor_Fern" does not.
    const bool farm = r.furnitureBaseSo.name().rfind("80", 0) == 0;  // plots and stables
    EXPECT_EQ(r.hasSaveStateFarm, farm) << r.furnitureBaseSo.name();
    if (farm) {
      EXPECT_EQ(r.zoneID.shopZone, Zone::ShopZone::Farm) << r.furnitureBaseSo.name();
    }
    // Records hold world positions, so the position is turned back into a cell to find the plot
    // placed above. The designer's layout may hold farm pieces of its own, which only have to
    // carry some farm state.
    if (r.hasSaveStateFarm && Grid::GridSystem::Instance->GetGridPosition(r.positionToSpawn.xy()) == Grid::GridPosition{22, 0}) {
      ++grown;
      EXPECT_EQ(r.saveStateFarm.plantState, Furniture::SingleInteract::PlantState::Growing);
      EXPECT_FLOAT_EQ(r.saveStateFarm.currentDuration, 12.5f);
      EXPECT_TRUE(r.saveStateFarm.isGrown);
    }
  }
  // The checks inside the loop run only when the plot is found, so without this count a plot
  // missing from the record would pass unnoticed.
  EXPECT_EQ(grown, 1) << "the growing plot is recorded with its state";
  EXPECT_EQ(current.tileSaveData.size(), 16u * 8u);  // diner and kitchen cells only
  // Columns 0 to 15 are the diner and the kitchen; 16 would be the first farm column.
  for (const auto& [position, tile] : current.tileSaveData) EXPECT_LT(position.x, 16);
}

// The order matters: change the world, take the snapshots, save, build something else, drop the
// cached copy, read the file again, load, and only then compare.
TEST_F(SaveFurnitureSystemTest, AFurnishedCafeComesBackFromTheFileAsItWas) {
  layout->NewGameSkipData();
  // A flipped decoration keeps its flip (a chair would turn back toward its table).
  for (auto& piece : registry->allFurniture)
    if (piece->GetFurnitureBaseSo()->name() == "301_Floor_Fern") {
      piece->FlipMainSprite();
      piece->pricePaid = 45;  // what the player paid; the designer's pieces have no price paid
    }
  // One changed cell in the diner and one in the kitchen. Between them they cover the three tile
  // values, the id, the colour and the index, with numbers chosen by the test.
  Cell(2, 1)->tileID = 3;
  Cell(2, 1)->tileColorIndex = 2;
  Cell(12, 6)->tileIndex = 1;
  const std::vector<PieceView> pieces = Pieces();
  const auto tiles = Tiles();

  // Saving puts the layout into the cached copy of the slot, and the next line writes that copy to
  // disk.
  layout->Save(false);
  zeve::ZSV::StoreCachedFile(saves->saveSettings);
  // Another layout in between, so the load has to bring everything back.
  layout->NewGameInitData();
  world.Step();
  // Proves that the world really changed in between. If both layouts had the same number of
  // pieces, a load that did nothing could look like a success.
  ASSERT_NE(Pieces().size(), pieces.size());
  // The cached copy has to go before the file is cached again. Otherwise the load could be served
  // from memory and the test would say nothing about the file.
  zeve::ZSV::RemoveCachedFile(saves->saveSettings);
  zeve::ZSV::CacheFile(saves->saveSettings);
  layout->Load();
  world.Step();

  std::vector<PieceView> loaded = Pieces();
  // Orders by cell first and by kind for pieces that share a cell. Sorting is needed because a
  // record lists doors first, so the loaded pieces can stand in another order than they were
  // placed.
  auto byCell = [](const PieceView& a, const PieceView& b) { return a.cell < b.cell || (a.cell == b.cell && a.kind < b.kind); };
  std::vector<PieceView> expected = pieces;
  std::sort(expected.begin(), expected.end(), byCell);
  std::sort(loaded.begin(), loaded.end(), byCell);
  EXPECT_EQ(loaded, expected);
  // PieceView does not hold the price, so it is checked here. The ferns must come back with 45 and
  // everything else with -1, the value for no price paid.
  for (auto& piece : registry->allFurniture)
    EXPECT_EQ(piece->pricePaid, piece->GetFurnitureBaseSo()->name() == "301_Floor_Fern" ? 45 : -1)
        << piece->GetFurnitureBaseSo()->name();
  const auto loadedTiles = Tiles();
  // Asserted and not only expected, since the loop below uses one index for both lists.
  ASSERT_EQ(loadedTiles.size(), tiles.size());
  for (size_t i = 0; i < tiles.size(); ++i) {
    // Farm cells are passed over because a recorded layout keeps no tiles for them, as the test
    // above shows.
    if (grid->GetAllGridCellData()[i]->zoneID.shopZone != Zone::ShopZone::Farm) {
      EXPECT_EQ(loadedTiles[i], tiles[i]) << i;
    }
  }
}

TEST_F(SaveFurnitureSystemTest, AnOversizedPresetIndexIsLoggedAndIgnored) {
  // Stores an index far past the end of the preset list, as a damaged slot could.
  saves->SaveData(Save::SaveKeys::kFurnitureSaveDataIndex, 9);
  // Kept to show that the refused index leaves the layout in use alone and does not replace it
  // with null or another entry.
  FurniturePresetSo* before = layout->currentData;
  zeve::LogCapture log;
  layout->LoadData();
  EXPECT_TRUE(log.Contains("\"furnitureSaveData-index\" held 9, which names no layout"));
  EXPECT_EQ(layout->currentData, before);
  EXPECT_EQ(layout->indexPresetList, 0) << "the index naming no layout would be saved back";
}

TEST_F(SaveFurnitureSystemTest, ALayoutFromOutsideLeavesOutUnknownKindsAndPiecesOffTheGrid) {
  // Neither new-game call is made here, so the test makes the cells itself before anything can be
  // placed on them.
  grid->CreateGrid();
  FurniturePresetSo& preset = *layout->currentData;
  // Four records, of which two can be built: a good door, a record with no kind, a fridge far off
  // the grid, and a fridge on a good cell with a colour number that does not exist.
  preset.furnitureSaveData = {
      FurnitureSaveData(AssetDatabase::Find<Tessarets::FurnitureData::FurnitureBaseSO>("121_Door_Wood"),
                        Grid::GridSystem::GetWorldPosition({0, 0}), {}, {}, 0),
      FurnitureSaveData(nullptr, Grid::GridSystem::GetWorldPosition({3, 0}), {}, {}, 0),
      FurnitureSaveData(AssetDatabase::Find<Tessarets::FurnitureData::FurnitureBaseSO>("151_Fridge"), {-500, 3, 0}, {}, {}, 0),
      FurnitureSaveData(AssetDatabase::Find<Tessarets::FurnitureData::FurnitureBaseSO>("151_Fridge"),
                        Grid::GridSystem::GetWorldPosition({12, 0}), {}, {}, 99),
  };
  zeve::LogCapture log;
  // The registry builds from the preset it points at, so this has to be set before the call below.
  registry->furniturePresetSo = &preset;
  registry->CrateFurnitureFormPreset();
  EXPECT_TRUE(log.Contains("unknown kind"));
  EXPECT_TRUE(log.Contains("lies on no cell"));
  // The door is piece 0 and the second fridge is piece 1, so the two refused records leave no gaps
  // in the list. The size is asserted because index 1 is read next.
  ASSERT_EQ(registry->allFurniture.size(), 2u);
  EXPECT_EQ(registry->allFurniture[1]->colorIndex, 0);  // an unknown colour falls back to the first
}

// Pieces stacked on one cell by a hostile slot: the first keeps the cell, the rest stay out, so
// thousands of copies cost nothing in play.
TEST_F(SaveFurnitureSystemTest, PiecesStackedOnOneCellKeepOnlyTheFirst) {
  grid->CreateGrid();
  FurniturePresetSo& preset = *layout->currentData;
  // Appends the given number of identical records to the preset without placing anything. The
  // building happens later in a single call.
  auto add = [&preset](const char* name, int x, int y, int copies) {
    for (int i = 0; i < copies; ++i)
      preset.furnitureSaveData.push_back(FurnitureSaveData(AssetDatabase::Find<Tessarets::FurnitureData::FurnitureBaseSO>(name),
                                                           Grid::GridSystem::GetWorldPosition({x, y}), {}, {}, 0));
  };
  // Removes whatever the preset held, so the counts below come from these records alone.
  preset.furnitureSaveData.clear();
  add("121_Door_Wood", 0, 0, 4);
  add("101_Table_Round", 5, 1, 6);
  // Together with the doors and tables this makes 4 + 6 + 1000 = 1010 records, of which three may
  // become pieces.
  add("111_Chair_Wood", 7, 1, 1000);
  zeve::LogCapture log;
  registry->furniturePresetSo = &preset;
  registry->CrateFurnitureFormPreset();
  EXPECT_TRUE(log.Contains("already takes and is left out"));
  ASSERT_EQ(registry->allFurniture.size(), 3u);
  // The separate door and table lists must not have picked up the refused copies either.
  EXPECT_EQ(registry->doorList.size(), 1u);
  EXPECT_EQ(registry->tableList.size(), 1u);
  // The refused copies must not have cleared the cell on their way out: each of the three cells
  // still points at a building.
  for (auto [x, y] : {std::pair{0, 0}, std::pair{5, 1}, std::pair{7, 1}}) EXPECT_NE(Cell(x, y)->building.get(), nullptr) << x;
}

}  // namespace

namespace {

// Widening a zone by two columns: which pieces move along and which stay.
TEST_F(SaveFurnitureSystemTest, WideningAZoneMovesThePiecesBehindIt) {
  struct Case {
    Zone::ShopZone zone;
    // The columns by which each of the four test pieces should move. The kitchen has two values
    // because its first column behaves differently from the rest when the kitchen itself is
    // widened.
    int dinerShift, kitchenFirstColumnShift, kitchenShift, farmShift;
  } cases[] = {{Zone::ShopZone::Diner, 2, 2, 2, 2}, {Zone::ShopZone::Kitchen, 0, 0, 2, 2}, {Zone::ShopZone::Farm, 0, 0, 0, 0}};
  auto& expand = world.Create("Expand").AddComponent<Zone::ExpandZoneSystem>();
  expand.gridSystem = grid;
  expand.zoneSystem = zones;
  // With the widths 10, 6 and 8, the kitchen starts at column 10 and the farm at 16. Widening the
  // kitchen by two then leaves the pieces at 5 and 10 alone and moves those at 12 and 17 to 14 and
  // 19.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.zone));
    // Builds the layout anew for each zone, so pieces moved in one case do not carry into the
    // next.
    layout->NewGameSkipData();
    auto* fern = AssetDatabase::Find<Tessarets::FurnitureData::FurnitureBaseSO>("301_Floor_Fern");
    Zone::Data::ZoneData* kitchen = zones->GetZoneData(Zone::ShopZone::Kitchen);
    Zone::Data::ZoneData* farm = zones->GetZoneData(Zone::ShopZone::Farm);
    ASSERT_TRUE(kitchen && farm);
    // Copied as numbers before the zone grows, because the expected columns below are counted from
    // where the zones started.
    const int kitchenFirst = kitchen->gridInZone.front().x, farmFirst = farm->gridInZone.front().x;
    auto* diner = registry->CreatePieceFromEntry(FurnitureSaveData(fern, Grid::GridSystem::GetWorldPosition({5, 3}), {}, {}, 0));
    auto* edge = registry->CreatePieceFromEntry(FurnitureSaveData(fern, Grid::GridSystem::GetWorldPosition({kitchenFirst, 2}), {}, {}, 0));
    auto* inner = registry->CreatePieceFromEntry(FurnitureSaveData(fern, Grid::GridSystem::GetWorldPosition({kitchenFirst + 2, 1}), {}, {}, 0));
    auto* field = registry->CreatePieceFromEntry(FurnitureSaveData(fern, Grid::GridSystem::GetWorldPosition({farmFirst + 1, 0}), {}, {}, 0));
    ASSERT_TRUE(diner && edge && inner && field);
    // Counted after the four ferns were added, so a piece lost or doubled by the widening shows
    // up.
    const size_t pieces = registry->allFurniture.size();
    expand.ExpandZone(c.zone, 2);
    EXPECT_EQ(registry->allFurniture.size(), pieces);
    EXPECT_EQ(diner->currentGridPosition->x, 5 + c.dinerShift);
    EXPECT_EQ(edge->currentGridPosition->x, kitchenFirst + c.kitchenFirstColumnShift);
    EXPECT_EQ(inner->currentGridPosition->x, kitchenFirst + 2 + c.kitchenShift);
    EXPECT_EQ(field->currentGridPosition->x, farmFirst + 1 + c.farmShift);
    // A move has to keep three things in step: the piece's own cell, the cell's link back to the
    // piece, and the position on screen. A piece with only some of them updated would be drawn in
    // one place and occupy another.
    for (auto* piece : {diner, edge, inner, field}) {
      Grid::GridCellData* cell = piece->GetCurrentGridCellData();
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->building.get(), piece);
      EXPECT_EQ(piece->transform().position(), cell->centerPosition);
    }
    // Puts the widths back to 10, 6 and 8, so the next case starts from the same zones.
    for (auto& preset : zones->zoneDataArray) preset->gridSizeX = preset->zoneID.shopZone == Zone::ShopZone::Diner ? 10
                                                                  : preset->zoneID.shopZone == Zone::ShopZone::Kitchen ? 6 : 8;
  }
}

}  // namespace

namespace {

// A saved layout naming a kind this game does not have loads the rest of the café.
TEST_F(SaveFurnitureSystemTest, ASavedPieceOfAnUnknownKindIsLeftOutAtLoad) {
  layout->NewGameSkipData();
  // Counted before the unknown record is added: this is the number the load has to reach again.
  const size_t pieces = registry->allFurniture.size();
  FurniturePresetSo& current = *layout->currentData;
  // Records the real pieces first, so the unknown one sits at the end of an otherwise good layout.
  Save::SaveFurnitureSystem::AddSaveData(current);
  current.furnitureSaveData.emplace_back(nullptr, Grid::GridSystem::GetWorldPosition({4, 0}), zeve::Quaternion{}, Zone::ZoneID{}, 0);
  // A null asset carries no name, so the reference is replaced by one that holds only the name.
  // That name is what the log line is later searched for.
  current.furnitureSaveData.back().furnitureBaseSo = zeve::DataAssetRef<Tessarets::FurnitureData::FurnitureBaseSO>("999_Unknown");
  layout->SaveData();
  zeve::LogCapture log;
  layout->Load();
  EXPECT_TRUE(log.Contains("999_Unknown"));
  EXPECT_EQ(registry->allFurniture.size(), pieces);
}

// A layout written before pieces kept their price reads as "price unknown"; a damaged price is
// refused like any other damaged member.
TEST(FurnitureSaveDataTest, AnOlderRecordWithoutThePricePaidReadsAsUnknown) {
  // The colour index 2 serves as a witness: it has to survive the read in which the price is
  // missing.
  FurnitureSaveData record(nullptr, {1, 2, 0}, {}, {}, 2);
  record.pricePaid = 120;
  zeve::zsv::Json json = zeve::zsv::Codec<FurnitureSaveData>::Write(record);
  FurnitureSaveData back;
  ASSERT_TRUE(zeve::zsv::Codec<FurnitureSaveData>::Read(json, back));
  EXPECT_EQ(back.pricePaid, 120);
  // Makes sure that the erase below takes away something real. With another member name in the
  // file, the older record would be tested with its price still in place.
  ASSERT_TRUE(json.contains("pricePaid")) << json.dump();
  json.erase("pricePaid");
  FurnitureSaveData older;
  ASSERT_TRUE(zeve::zsv::Codec<FurnitureSaveData>::Read(json, older));
  // Only the missing member gets its "unknown" value of -1. The rest of the record is still read,
  // as the colour shows.
  EXPECT_EQ(older.pricePaid, -1);
  EXPECT_EQ(older.colorIndex, 2);
  json["pricePaid"] = "lots";
  // A new record for each read, so no value left by an earlier one can hide a failure.
  FurnitureSaveData damaged;
  // Either answer counts as a refusal: a false result or a SaveError thrown from inside the read.
  bool refused = false;
  try {
    refused = !zeve::zsv::Codec<FurnitureSaveData>::Read(json, damaged);
  } catch (const zeve::zsv::SaveError&) {
    refused = true;
  }
  EXPECT_TRUE(refused);
}

}  // namespace

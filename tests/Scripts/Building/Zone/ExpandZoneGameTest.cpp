// The game started through its start-up scene with a new café: while a day runs nothing widens
// and nothing is paid; closed for real, each zone is bought one expansion step and widened by
// two columns, the pieces keep their zones, and a restart from the slot file gives the widened
// café back.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/Zone/Data/ZoneSystem.h"
#include "Scripts/Building/Zone/ExpandZoneSystem.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/ScenesLoader/InitializationLoader.h"
#include "Scripts/UI/MainMenu/MainMenuUI.h"
#include "Scripts/UI/MainMenu/NewGameStart.h"
#include "Scripts/Save/SaveSystem.h"
#include "support/TestWorld.h"

using namespace zeve;
using Zone::ShopZone;

namespace {

constexpr float kPricePowMult = 1.5f;

void StartScenes(test::TestWorld& world) {
  ComponentFactory::ClearOverrides();
  ScenesLoader::InitializationLoader::ResetStatus();
  SceneManager::LoadSceneAsync(ScenesLoader::InitializationLoader::kSceneName);
  for (int i = 0; i < 60 && !ScenesLoader::InitializationLoader::Finished(); ++i) world.Step();
  ASSERT_TRUE(ScenesLoader::InitializationLoader::Finished());
}

struct Piece {
  std::string kind;
  int x, y;
  ShopZone zone;
  bool operator==(const Piece&) const = default;
  bool operator<(const Piece& o) const { return std::tie(x, y, kind) < std::tie(o.x, o.y, o.kind); }
};
void PrintTo(const Piece& p, std::ostream* os) { *os << p.kind << " at " << p.x << "," << p.y; }

std::vector<Piece> Pieces() {
  std::vector<Piece> out;
  for (const auto& p : Data::FurnitureDataManager::Instance->allFurniture) {
    Grid::GridCellData* cell = p ? p->GetCurrentGridCellData() : nullptr;
    if (!cell) continue;
    EXPECT_EQ(cell->building.get(), p.get()) << p->GetFurnitureBaseSo()->name();
    out.push_back({p->GetFurnitureBaseSo()->name(), cell->gridPosition.x, cell->gridPosition.y, cell->zoneID.shopZone});
  }
  std::sort(out.begin(), out.end());
  return out;
}

float CameraX() { return CameraController::Instance->camera()->gameObject().transform().position().x; }

// Where the first diner piece stands in world x: the view keeps it when the camera follows.
float DinerPieceX() {
  for (const auto& p : Data::FurnitureDataManager::Instance->allFurniture) {
    Grid::GridCellData* cell = p ? p->GetCurrentGridCellData() : nullptr;
    if (cell && cell->zoneID.shopZone == ShopZone::Diner) return Grid::GridSystem::GetWorldPosition(cell->gridPosition).x;
  }
  ADD_FAILURE() << "no diner piece";
  return 0;
}

std::map<ShopZone, int> Widths() {
  std::map<ShopZone, int> out;
  Grid::GridSystem& grid = *Grid::GridSystem::Instance;
  Zone::Data::ZoneSystem* zones = grid.zoneSystem.Get(grid);
  for (ShopZone z : {ShopZone::Diner, ShopZone::Kitchen, ShopZone::Farm}) out[z] = zones->GetZonePresetData(z)->gridSizeX;
  return out;
}

}  // namespace

TEST(ExpandZoneGameTest, AReallyClosedCafeWidensEachZoneForMoneyAndKeepsItAfterARestart) {
  test::TestWorld world(1.0f / 60.0f);
  world.DataFolder().StartUpSaves().ShippedCatalogue().ShippedTexts();
  std::vector<Piece> widened;
  std::map<ShopZone, int> widths;
  int money = 0;
  {
    StartScenes(world);
    NewGameStart::Run(0, "", true);
    for (int i = 0; i < 10; ++i) world.Step();
    InventoryManager* inventory = InventoryManager::Instance;
    Zone::ExpandZoneSystem* expand = Zone::ExpandZoneSystem::Instance;
    ASSERT_TRUE(inventory && expand && TimeCircleManager::Instance && Grid::GridSystem::Instance);
    // The new café stands between the land of its location.
    for (auto* land : {&expand->landLeft, &expand->landRight}) {
      zeve::SpriteRenderer* sr = land->Get(*expand);
      ASSERT_NE(sr, nullptr);
      EXPECT_NE(sr->sprite, nullptr) << sr->gameObject().name();
    }
    const std::vector<Piece> before = Pieces();
    const std::map<ShopZone, int> start = Widths();
    ASSERT_FALSE(before.empty());
    inventory->AddMoney(100000);

    // A day is running: the purchase and the widening both refuse.
    ASSERT_FALSE(TimeCircleManager::Instance->isRealClose);
    money = inventory->Money();
    {
      LogCapture log;
      EXPECT_FALSE(inventory->BuyExpansionStep(ShopZone::Diner, kPricePowMult));
      expand->ExpandZone(ShopZone::Diner, 2);
      EXPECT_TRUE(log.Contains("only while the café is really closed"));
    }
    EXPECT_EQ(inventory->Money(), money);
    EXPECT_EQ(Widths(), start);

    DailyTotalSummary::DailyTotalSummaryManager::Instance->CloseRestaurant(false);
    world.Step();
    ASSERT_TRUE(TimeCircleManager::Instance->isRealClose);
    for (ShopZone zone : {ShopZone::Diner, ShopZone::Kitchen, ShopZone::Farm}) {
      SCOPED_TRACE(static_cast<int>(zone));
      const std::optional<int> price = inventory->inventorySO->GetExpandPrice(zone, kPricePowMult);
      ASSERT_TRUE(price);
      money = inventory->Money();
      ASSERT_TRUE(inventory->BuyExpansionStep(zone, kPricePowMult));
      EXPECT_EQ(inventory->Money(), money - *price);
      const float cameraX = CameraX(), pieceX = DinerPieceX();
      expand->ExpandZone(zone, 2);
      world.Step();
      EXPECT_EQ(Widths()[zone], start.at(zone) + 2);
      // The camera follows the pieces two columns toward the world's left, so the café stays
      // where the player was looking; the farm grows at the far end and moves nothing.
      const float moved = zone == ShopZone::Farm ? 0.0f : -0.96f;
      EXPECT_NEAR(CameraX() - cameraX, moved, 1e-3);
      EXPECT_NEAR(DinerPieceX() - pieceX, zone == ShopZone::Diner ? -0.96f : 0.0f, 1e-3);
    }
    EXPECT_EQ(Grid::GridSystem::Instance->GetX(), start.at(ShopZone::Diner) + start.at(ShopZone::Kitchen) + start.at(ShopZone::Farm) + 6);
    EXPECT_EQ(expand->currentX, Grid::GridSystem::Instance->GetX());
    // Every piece keeps its zone; the diner's moved two columns, the farm's four.
    widened = Pieces();
    ASSERT_EQ(widened.size(), before.size());
    std::vector<Piece> sortedBefore = before;
    auto byKindAndRow = [](const Piece& a, const Piece& b) { return std::tie(a.zone, a.kind, a.y, a.x) < std::tie(b.zone, b.kind, b.y, b.x); };
    std::vector<Piece> sortedAfter = widened;
    std::sort(sortedBefore.begin(), sortedBefore.end(), byKindAndRow);
    std::sort(sortedAfter.begin(), sortedAfter.end(), byKindAndRow);
    for (size_t i = 0; i < sortedBefore.size(); ++i) {
      EXPECT_EQ(sortedAfter[i].kind, sortedBefore[i].kind);
      EXPECT_EQ(sortedAfter[i].zone, sortedBefore[i].zone) << sortedBefore[i].kind;
      EXPECT_EQ(sortedAfter[i].y, sortedBefore[i].y);
      const int shift = sortedAfter[i].x - sortedBefore[i].x;
      const std::vector<int> allowed = sortedBefore[i].zone == ShopZone::Diner  ? std::vector<int>{2}
                                       : sortedBefore[i].zone == ShopZone::Farm ? std::vector<int>{4}
                                                                                : std::vector<int>{2, 4};
      EXPECT_NE(std::find(allowed.begin(), allowed.end(), shift), allowed.end()) << sortedBefore[i].kind << " moved " << shift;
    }
    widths = Widths();
    money = inventory->Money();
  }

  // A new run of the game reads the file from disk.
  AssetDatabase::ResetAllToDesigner();
  world.Restart();
  StartScenes(world);
  ASSERT_NE(MainMenuUI::Instance, nullptr);
  MainMenuUI::Instance->Continue();
  world.Step();
  EXPECT_EQ(Widths(), widths);
  EXPECT_EQ(Pieces(), widened);
  // The land on the left touches the widened café's left edge.
  Zone::ExpandZoneSystem* expand = Zone::ExpandZoneSystem::Instance;
  zeve::SpriteRenderer* left = expand->landLeft.Get(*expand);
  ASSERT_TRUE(left && left->sprite);
  const float cafeLeftEdge = -(0.48f * static_cast<float>(Grid::GridSystem::Instance->GetX()) - 0.24f);
  EXPECT_NEAR(left->transform().position().x + left->WorldSize().x * 0.5f, cafeLeftEdge, 1e-3);
  EXPECT_EQ(InventoryManager::Instance->Money(), money);
  int level = 0, max = 0;
  for (ShopZone zone : {ShopZone::Diner, ShopZone::Kitchen, ShopZone::Farm}) {
    InventoryManager::Instance->inventorySO->GetExpandLevel(zone, level, max);
    EXPECT_EQ(level, 1) << static_cast<int>(zone);
  }
}

// Leaves in a save folder a new café widened the way a player widens one: the game starts
// headless through its start-up scene, a new game is begun (the starting layout), the café is
// closed for real, and each zone is bought one expansion step (money charged as the expansion
// window charges it) and widened by COLUMNS. The slot is saved; `zeve --continue --data-dir DIR`
// then shows that café.
//   widen_cafe DIR [COLUMNS]
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/CommandLine.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Graphics.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/Zone/Data/ZoneSystem.h"
#include "Scripts/Building/Zone/ExpandZoneSystem.h"
#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/ScenesLoader/InitializationLoader.h"
#include "Scripts/UI/MainMenu/NewGameStart.h"
#include "tools/common/DemoRun.h"

using namespace zeve;

namespace {

using demo::kStep;
constexpr float kPricePowMult = 1.5f;  // the expansion window's multiplier

void Frames(int n) {
  for (int i = 0; i < n; ++i) Runtime::Step(kStep);
}

const char* Name(Zone::ShopZone zone) {
  return zone == Zone::ShopZone::Diner ? "diner" : zone == Zone::ShopZone::Kitchen ? "kitchen" : "farm";
}

int Fail(const std::string& why) { return demo::Fail("widen_cafe", why); }

}  // namespace

int main(int argc, char** argv) {
  std::string dirName;
  int columns = 2;
  CLI::App app{"Leaves in a save folder a new cafe with every zone widened by COLUMNS.", "widen_cafe"};
  app.add_option("DIR", dirName, "the save folder")->required();
  app.add_option("COLUMNS", columns, "columns each zone grows by")->check(CLI::PositiveNumber);
  if (std::optional<int> rc = HandleCommandLine(app, argc, argv)) return *rc;
  const std::filesystem::path dir = std::filesystem::absolute(dirName);
  std::error_code ec;
  Paths::SetExecutablePath(std::filesystem::read_symlink("/proc/self/exe", ec));
  if (Paths::ResourceRoot().empty()) {
    std::fprintf(stderr, "widen_cafe: cannot find the game's Data/ and Assets/ folders; set ZEVE_ROOT\n");
    return 1;
  }
  std::filesystem::create_directories(dir);
  Paths::SetSaveDir(dir);
  Log::SetFile(dir / "Logs" / "widen_cafe.log");
  if (!Graphics::Init(GraphicsMode::None)) return 1;
  Application::SetPlaying(true);
  AssetDatabase::LoadAll();
  Localization::LoadAll();
  SceneManager::LoadSceneAsync(ScenesLoader::InitializationLoader::kSceneName);
  for (int i = 0; i < 600 && !ScenesLoader::InitializationLoader::Finished(); ++i) Runtime::Step(kStep);
  if (!ScenesLoader::InitializationLoader::Finished()) return Fail("the start-up scene did not finish");

  NewGameStart::Run(0, "", true);
  Frames(30);
  auto* days = DailyTotalSummary::DailyTotalSummaryManager::Instance;
  TimeCircleManager* circle = TimeCircleManager::Instance;
  InventoryManager* inventory = InventoryManager::Instance;
  Zone::ExpandZoneSystem* expand = Zone::ExpandZoneSystem::Instance;
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  if (!days || !circle || !inventory || !inventory->inventorySO || !expand || !grid || !Save::SaveSystem::Instance)
    return Fail("the world scene lacks a manager the expansion needs");
  std::printf("day started: %s\n", circle->isRealClose ? "no" : "yes");
  // The player's close button: customers sent home, the café really closed.
  days->CloseRestaurant(false);
  Frames(2);
  if (!circle->isRealClose) return Fail("the café did not close");

  for (Zone::ShopZone zone : {Zone::ShopZone::Diner, Zone::ShopZone::Kitchen, Zone::ShopZone::Farm}) {
    const int before = inventory->Money();
    // A step the purse cannot pay is topped up first, so the picture can still be made.
    if (auto price = inventory->inventorySO->GetExpandPrice(zone, kPricePowMult); price && *price > before) {
      inventory->AddMoney(*price - before);
      std::printf("topped the purse up by %d for the %s\n", *price - before, Name(zone));
    }
    // A wider step than a level can buy would be cut back when the café is loaded again.
    if (const int most = Zone::Data::ZoneSystem::ColumnsPerLevel(*inventory->inventorySO, zone); columns > most)
      return Fail(std::string("the ") + Name(zone) + " grows by at most " + std::to_string(most) + " columns a step");
    const int paying = inventory->Money();
    if (!inventory->BuyExpansionStep(zone, kPricePowMult)) return Fail(std::string("could not buy a step for the ") + Name(zone));
    expand->ExpandZone(zone, columns);
    Frames(2);
    Zone::Data::ZoneSystem* zones = grid->zoneSystem.Get(*grid);
    Zone::Data::ZonePresetData* preset = zones ? zones->GetZonePresetData(zone) : nullptr;
    std::printf("%s: paid %d, now %d columns wide (grid %d)\n", Name(zone), paying - inventory->Money(),
                preset ? preset->gridSizeX : -1, grid->GetX());
  }
  Save::SaveSystem::Instance->Save(false);
  Frames(2);
  int pieces = 0;
  if (auto* registry = Data::FurnitureDataManager::Instance)
    for (const auto& p : registry->allFurniture) pieces += p ? 1 : 0;
  std::printf("saved %s: %d pieces, money %d\n", (dir / Save::SaveSystem::GetSaveFileName(0)).string().c_str(), pieces,
              inventory->Money());
  Runtime::Reset();
  Graphics::Shutdown();
  Application::SetPlaying(false);
  return 0;
}

// looks_demo: how placed pieces look on the real café. A new café is started; the wall clock is
// swapped for the animated cuckoo clock, the stove starts its work clip and reaches its next look
// while working, and the windows show the backdrop through their glass.
//   looks_demo [--screenshot FILE.png] [--data-dir DIR]
// With --screenshot the run is drawn offscreen: FILE-cafe.png (the café, the clock's first
// frame, the stove at work), FILE-tick.png (half a second on: the clock's other frame, the
// stove's other work frame) and FILE-upgraded.png (the stove in its next look, still working).
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "Engine/Core/CommandLine.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Render/Graphics.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"
#include "Scripts/Furniture/NotInteract/WallDecorationFurniture.h"
#include "Scripts/UI/MainMenu/NewGameStart.h"
#include "Scripts/Furniture/SingleInteract/FoodDeliverFurniture.h"
#include "tools/common/DemoRun.h"

using namespace zeve;

namespace {

using demo::kStep;

int Fail(const std::string& why) { return demo::Fail("looks_demo", why); }

using demo::Seconds;

}  // namespace

int main(int argc, char** argv) {
  std::string shot, dataDir = "/tmp/zeve_looks_demo";
  CLI::App app{"Shows animated wall pieces, a working counter's looks and the windows on the real cafe.", "looks_demo"};
  app.add_option("--screenshot", shot, "write the pictures as FILE-<what>.png");
  app.add_option("--data-dir", dataDir, "save folder of the run");
  if (std::optional<int> rc = HandleCommandLine(app, argc, argv)) return *rc;
  if (!demo::Prepare("looks_demo", dataDir, !shot.empty())) return 1;
  auto renderToken = Runtime::RenderHook().Add([] { Graphics::RenderFrame(); });
  if (!demo::LoadScenes(kStep)) return Fail("the start-up scene did not finish");
  NewGameStart::Run(0, "", true);
  Seconds(1);

  auto* registry = Data::FurnitureDataManager::Instance;
  if (!registry) return Fail("no furniture registry");
  auto* cuckoo = AssetDatabase::Get<Tessarets::FurnitureData::FurnitureBaseSO>("411_Wall_CuckooClock");
  if (!cuckoo) return Fail("no cuckoo clock kind");
  Furniture::NotInteract::WallDecorationFurniture* clock = nullptr;
  for (const auto& ref : registry->allFurniture)
    if (auto* wall = dynamic_cast<Furniture::NotInteract::WallDecorationFurniture*>(ref.get()); wall && !clock) clock = wall;
  if (!clock) return Fail("the café has no wall decoration to swap");
  clock->ChangeFurnitureBaseSo(cuckoo);
  clock->SetupFurnitureData(true);

  Furniture::MultiInteract::CookingCounterFurniture* stove = nullptr;
  for (const auto& ref : registry->cookingCounterList)
    if (!stove) stove = ref.get();
  if (!stove) return Fail("the café has no cooking counter");
  CookingCounterSprite* look = stove->cookingCounterSprite.Get(*stove);
  if (!look) return Fail("the stove has no picture component");
  look->PlayInteractAnimation();
  Seconds(0.1f);
  if (!demo::Shot(shot, "cafe")) return Fail("cannot write the cafe picture");
  Seconds(0.5f);
  if (!demo::Shot(shot, "tick")) return Fail("cannot write the second picture");
  stove->UpgradeFurniture(1);
  Seconds(0.3f);
  if (!demo::Shot(shot, "upgraded")) return Fail("cannot write the upgraded picture");
  std::printf("stove working after the new look: %s\n", look->IsPlaying() ? "yes" : "no");

  // The little effects over kitchen pieces: the stove's start sparkle and a pass's hand-in star.
  if (InteractCounterEffect* effect = stove->interactCounterEffect.Get(*stove)) effect->PlayStartAnimation();
  for (const auto& ref : registry->foodDeliverList)
    if (InteractCounterEffect* effect = ref ? ref->interactCounterEffect.Get(*ref) : nullptr) effect->PlayFinishAnimation();
  Seconds(0.25f);
  if (!demo::Shot(shot, "effects")) return Fail("cannot write the effects picture");

  Runtime::RenderHook().Remove(renderToken);
  Runtime::Reset();
  Graphics::Shutdown();
  return 0;
}

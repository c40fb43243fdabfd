// A reset of the state home gives every engine service the state of a fresh process: what one
// run (or one test) leaves behind is gone for the next.
#include "Engine/Core/EngineState.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <random>

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/ShippedData.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Render/RecolorPalette.h"
#include "Engine/Render/RecoloredSprites.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Save/ZSV.h"
#include "support/TempDir.h"

namespace {
using namespace zeve;

// Registered below so that AssetDatabase::LoadJson can make one from the type name in the "data
// assets" case.
class FreshRunAsset : public DataAsset {
 public:
  int price = 1;
  ZEVE_ASSET_FIELDS(price)
};
ZEVE_REGISTER_ASSET(FreshRunAsset);

// Never finishes by itself, so the routine count can only return to zero because the reset dropped
// it.
Routine Forever() {
  while (true) co_await NextFrame();
}

// The save case writes and later asks about the cache with these same settings, so both lambdas
// speak of one file.
const zsv::SaveSettings kFile{"FreshRun.zsv", "tulipbox"};

// One engine service under test. The two functions belong together: fresh must answer false once
// use has run, otherwise the case would prove nothing about the reset.
struct Case {
  const char* service;
  std::function<void(const test::TempDir&)> use;  // leaves state behind, as a run would
  std::function<bool()> fresh;                     // what a fresh process has
};

// A new service needs just one more row here. Lambdas capture nothing; what they need on disk goes
// into the directory handed to them.
const Case kCases[] = {
    {"time",
     [](const test::TempDir&) {
       Time::timeScale = 0.25f;
       Time::frameCount = 9;
       Time::time = 3;
     },
     [] { return Time::timeScale == 1 && Time::frameCount == 0 && Time::time == 0; }},
    {"scenes", [](const test::TempDir&) { SceneManager::CreateScene("Left").CreateGameObject("Crate"); },
     [] { return SceneManager::LoadedScenes().empty(); }},
    {"routines", [](const test::TempDir&) { Routines::Start(Forever()); }, [] { return Routines::Count() == 0; }},
    {"data assets",
     [](const test::TempDir&) { AssetDatabase::LoadJson({{"type", "FreshRunAsset"}, {"name", "Left"}}); },
     [] { return AssetDatabase::FindAny("Left") == nullptr; }},
    {"save cache", [](const test::TempDir&) { ZSV::Save("FreshRun-money", 5, kFile); },
     [] { return !ZSV::IsCached(kFile); }},
    {"preferences",
     [](const test::TempDir& dir) {
       // The preferences are pointed at the case's own directory before anything is set, so the
       // key goes to that file.
       Prefs::SetFile(dir.path() / "prefs.json");
       Prefs::SetInt("FreshRun", 3);
     },
     [] { return !Prefs::HasKey("FreshRun"); }},
    {"languages",
     [](const test::TempDir& dir) {
       // The stream is a temporary, so the file is flushed and closed at the end of this
       // statement, before LoadFrom reads the directory.
       std::ofstream(dir.path() / "xx.json") << R"({"code": "xx", "terms": {"Hello": "Ola"}})";
       Localization::LoadFrom(dir.path());
     },
     [] { return !Localization::HasLanguageCode("xx") && Localization::CurrentLanguageCode() == "en"; }},
    {"random seed", [](const test::TempDir&) { Random::Seed(7); },
     [] { return Random::CurrentSeed() == 20260101u; }},
    {"field overrides", [](const test::TempDir&) { ComponentFactory::SetOverride("Crate", "size", 2); },
     [] { return ComponentFactory::UnusedOverrides().empty(); }},
    {"shipped data",
     [](const test::TempDir&) {
       ShippedData::Watch(true);
       ShippedData::ReportProblem("a broken scene");
     },
     [] { return ShippedData::IsWhole(); }},
    {"posted tasks", [](const test::TempDir&) { MainThread::Post([] {}); }, [] { return MainThread::Pending() == 0; }},
    {"error count", [](const test::TempDir&) { Log::Error("FreshRun: a run's error"); },
     [] { return Log::ErrorCount() == 0; }},
    {"audio engine", [](const test::TempDir&) { AudioEngine::Get(); }, [] { return AudioEngine::Current() == nullptr; }},
    {"recoloured pictures",
     [](const test::TempDir&) {
       const Sprite* base = Sprite::FromSvgText("FreshRun", R"(<svg width="4" height="4"></svg>)");
       RecolorPalette palette;
       // One swap, from the first colour to the second, gives a palette that is not empty for the
       // recoloured sprite to be made with.
       palette.swaps.push_back({{200, 85, 61, 255}, {61, 111, 200, 255}});
       RecoloredSprites::Get(*base, palette);
     },
     [] { return RecoloredSprites::Count() == 0; }},
};

// Each case goes through fresh, used, reset and fresh again. The cases share one process, so a
// service that one reset leaves dirty can also show up in a later case.
TEST(EngineStateTest, EachServiceStartsFreshAndIsFreshAgainAfterAReset) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.service);
    // Declared inside the loop, so every case has its own directory, and it is removed only after
    // the reset has run with the files still there.
    test::TempDir dir;
    EXPECT_TRUE(c.fresh()) << "the test runner's reset left it fresh";
    c.use(dir);
    // Guards the test itself: if use changed nothing, the last check would pass even with a reset
    // that does nothing.
    EXPECT_FALSE(c.fresh()) << "the run changed it";
    EngineState::Reset();
    EXPECT_TRUE(c.fresh());
  }
}

// Reports its own destruction through a bool owned by the test. The pointer must be set before the
// object dies, since OnDestroy writes through it unchecked.
struct Witness : Behaviour {
  bool* destroyed = nullptr;
  void OnDestroy() override { *destroyed = true; }
};

TEST(EngineStateTest, AResetDestroysWhatIsStillAliveBeforeTheServicesStartAgain) {
  bool destroyed = false;
  GameObject& go = SceneManager::CreateScene("Left").CreateGameObject("Witness");
  // The object is left alive on purpose: no Destroy and no frame step, so only the reset can set
  // the flag.
  go.AddComponent<Witness>().destroyed = &destroyed;
  EngineState::Reset();
  EXPECT_TRUE(destroyed);
}

TEST(EngineStateTest, TheRandomSequenceAfterAResetIsTheFirstRunsSequence) {
  // Both the seed and the position in the sequence are moved, so a reset that restored only one of
  // them would give other numbers.
  Random::Seed(99);
  Random::Range(0, 1000);
  EngineState::Reset();
  std::mt19937_64 fresh(20260101);
  // Range leaves out its upper bound, so Range(0, 1000) matches a distribution over 0 to 999. The
  // expected numbers are drawn here rather than written down, because the standard does not fix
  // what uniform_int_distribution makes of an engine's output, and libraries differ.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::Range(0, 1000), std::uniform_int_distribution<int>(0, 999)(fresh));
}

}  // namespace

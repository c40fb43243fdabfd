/*
 * Runs BackgroundManager on the BackdropRig objects with an invented location whose sprite names
 * spell out season, period and layer, so the path of a sprite tells which picture is shown. A
 * period change on a visible backdrop goes through the change clip, whose event swaps the pictures
 * and starts the light fade; a hidden backdrop swaps at once and gets its light when shown again.
 * Season changes are read from the weather objects, the recorded ambience posts and the state of a
 * thirsty plot. The helpers Played and Watered reset what they read, so the order in which a test
 * calls them matters.
 */
#include "Scripts/Background/BackgroundManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Audio/SonavoAmbientController.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Furniture/SingleInteract/PlantPlotFurniture.h"
#include "Scripts/Light/LightManager.h"
#include "Scripts/Save/SaveSystem.h"
#include "support/TestWorld.h"
#include "tests/Scripts/Background/BackdropRig.h"

namespace zeve {
namespace {

// The order must match the Season and TimePeriod enumerations, because MakeLocation uses the
// positions as indices. Season 3 is Winter, which the override test at the end relies on.
const char* const kSeasonNames[] = {"Fall", "Rainy", "Summer", "Winter"};
const char* const kPeriodNames[] = {"Dawn", "Day", "Dusk", "Night"};

// Pictures named "<Season>-<Period>-front" and "...-rear", so a test can read what is shown.
void MakeLocation() {
  nlohmann::json fields = {{"locationName", "Hillside"}, {"moreLand1", "land-1"}, {"moreLand2", "land-2"}};
  for (const char* s : {"land-1", "land-2"}) Sprite::FromSvgText(s, R"(<svg width="10" height="10"></svg>)");
  for (int p = 0; p < 4; ++p) {
    nlohmann::json list = nlohmann::json::array();
    for (int s = 0; s < 4; ++s) {
      std::string base = std::string(kSeasonNames[s]) + "-" + kPeriodNames[p];
      for (const char* layer : {"-front", "-rear"})
        Sprite::FromSvgText(base + layer, R"(<svg width="10" height="10"></svg>)");
      list.push_back({{"frontSprite", base + "-front"}, {"rearSprite", base + "-rear"}});
    }
    // Turns a period into its field name, "Dawn" into "dawnBackgrounds". The list under it holds
    // one entry per season in enumeration order, so entry 2 of "dayBackgrounds" is the Summer-Day
    // pair.
    std::string key = std::string(kPeriodNames[p]);
    key[0] = static_cast<char>(std::tolower(key[0]));
    fields[key + "Backgrounds"] = list;
  }
  AssetDatabase::LoadJson({{"type", "LocationDataSO"}, {"name", "Hillside"}, {"fields", fields}});
}

// Gives "none" for a missing renderer or sprite, so a broken lookup shows up as a readable
// mismatch instead of a crash.
std::string Shown(SpriteRenderer* r) { return r && r->sprite ? r->sprite->path() : "none"; }

class BackgroundTest : public ::testing::Test, public test::TestWorld {
 protected:
  void SetUp() override {
    Screen().Audio();
    MakeLocation();
    for (const auto& obj : test::BackdropRig()) SceneManager::Instantiate(obj);
    ambience = &world.Create("Ambience").AddComponent<SonavoAmbientController>();
    ambience->rtpcLerpSpeed = 0;  // the parameter stays down, so a season switch needs no fade-out frames
    furniture = &world.Create("Furniture").AddComponent<Data::FurnitureDataManager>();
    plot = &world.Create("Plot").AddComponent<Furniture::SingleInteract::PlantPlotFurniture>();
    plot->plantState = Furniture::SingleInteract::PlantState::Water;
    // The plot is put into the manager's list by hand, so that rain can reach it and move it from
    // Water to Growing, the change Watered looks for.
    furniture->plantPlotList.emplace_back(plot);
    world.Step();  // first frame: the designer state is shown
    bg = BackgroundManager::Instance;
    // A fatal failure in SetUp keeps the test body from running, so no test goes on to use a null
    // bg.
    ASSERT_NE(bg, nullptr);
    root = GameObject::Find("Background");
    front = root->FindChild("Front")->GetComponent<SpriteRenderer>();
    rear = root->FindChild("Rear")->GetComponent<SpriteRenderer>();
    frontTransition = root->FindChild("Front/FrontTransition")->GetComponent<SpriteRenderer>();
    overlay = GameObject::Find("WeatherFilter")->GetComponent<SpriteRenderer>();
    player = root->GetComponent<ClipPlayer>();
  }
  void Settle() { world.StepSeconds(2.0f); }  // past the change clip and the light fade
  // The season ambiences started since the last look.
  std::vector<std::string> Played() {
    std::vector<std::string> played;
    for (const AudioCall& call : recorder().Calls())
      if (call.kind == AudioCall::Kind::Post && call.name.starts_with("Play_Season_")) played.push_back(call.name);
    // Empties the whole recorder, not just the season posts, so other audio calls made so far are
    // gone as well.
    recorder().Clear();
    return played;
  }
  // Whether rain watered the thirsty plot since the last look; it is thirsty again afterwards.
  bool Watered() {
    const bool watered = plot->plantState == Furniture::SingleInteract::PlantState::Growing;
    plot->plantState = Furniture::SingleInteract::PlantState::Water;
    return watered;
  }

  SonavoAmbientController* ambience = nullptr;
  Data::FurnitureDataManager* furniture = nullptr;
  Furniture::SingleInteract::PlantPlotFurniture* plot = nullptr;
  BackgroundManager* bg = nullptr;
  GameObject* root = nullptr;
  SpriteRenderer *front = nullptr, *rear = nullptr, *frontTransition = nullptr, *overlay = nullptr;
  ClipPlayer* player = nullptr;
};

TEST_F(BackgroundTest, FirstFrameShowsTheDesignerSeasonPeriodAndLight) {
  EXPECT_EQ(Shown(front), "Summer-Day-front");
  EXPECT_EQ(Shown(rear), "Summer-Day-rear");
  // White is the Day entry of the colour list, so the first frame already carries the light of its
  // period.
  EXPECT_EQ(overlay->color, Color::White());
  EXPECT_FALSE(root->FindChild("Weather/Rain")->activeSelf());
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(BackgroundTest, AskingForTheCurrentPeriodChangesNothing) {
  // Tweens left from the setup would spoil the count below; after this, a count of zero proves
  // that the call started none.
  Tween::KillAll();
  bg->PlayChangeBackground(TimePeriod::Day);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(Tween::ActiveCount(), 0u);
  EXPECT_EQ(Shown(front), "Summer-Day-front");
}

TEST_F(BackgroundTest, ShownBackdropKeepsOldPicturesUntilTheClipEventThenFadesTheLight) {
  bg->PlayChangeBackground(TimePeriod::Night);
  // The period changes at once while the pictures wait for the clip, so code that reads
  // currentTimePeriod during the change is ahead of what is on screen.
  EXPECT_EQ(bg->currentTimePeriod, TimePeriod::Night);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(Shown(front), "Summer-Day-front");  // until ChangeBackgroundSprite
  // The transition sprite takes over the old picture at full alpha. It covers the front sprite
  // while that one is swapped beneath it, and its fade to 0 then reveals the new picture.
  EXPECT_EQ(Shown(frontTransition), "Summer-Day-front");
  EXPECT_FLOAT_EQ(frontTransition->color.a, 1);
  world.Step();  // the clip's event at time 0
  EXPECT_EQ(Shown(front), "Summer-Night-front");
  EXPECT_EQ(Shown(rear), "Summer-Night-rear");
  // The single tween belongs to the light; the transition sprite is faded by the clip and adds
  // none.
  EXPECT_EQ(Tween::ActiveCount(), 1u);  // the light fades
  Settle();
  EXPECT_NEAR(frontTransition->color.a, 0, 1e-4);
  // Compared as bytes, because the end of a fade in floats need not equal the listed Night colour
  // bit for bit.
  EXPECT_EQ(Color32::From(overlay->color), (Color32{0xAE, 0xB8, 0xE6, 255}));
}

TEST_F(BackgroundTest, HiddenBackdropSwapsAtOnceWithoutLightAndShowingAppliesIt) {
  // Stages 1 and 2 both hide the backdrop and must behave alike, so the same steps run for each,
  // starting from the visible stage 0.
  for (int stage : {1, 2}) {
    bg->SetActiveBackGround(0);
    Settle();
    bg->SetActiveBackGround(stage);
    EXPECT_FALSE(root->FindChild("Front")->activeSelf());
    EXPECT_FALSE(root->FindChild("Weather")->activeSelf());
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    // Picks a period that differs from the current one, since asking for the same period does
    // nothing. The first round goes from Day to Dusk, the second from Dusk to Dawn.
    TimePeriod next = bg->currentTimePeriod == TimePeriod::Dusk ? TimePeriod::Dawn : TimePeriod::Dusk;
    Color before = overlay->color;
    bg->PlayChangeBackground(next);
    EXPECT_FALSE(player->isPlaying());
    std::string want = std::string("Summer-") + TimePeriodName(next) + "-front";
    EXPECT_EQ(Shown(front), want);
    // Gives a fade time to run, so the unchanged colour below shows that none was started while
    // hidden, not merely that it had not got far.
    Settle();
    EXPECT_EQ(overlay->color, before) << "stage " << stage;
    bg->SetActiveBackGround(0);
    EXPECT_TRUE(root->FindChild("Front")->activeSelf());
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    Settle();
    EXPECT_EQ(overlay->color, LightManager::Instance->weatherColorList[static_cast<size_t>(next)]);
  }
  bg->SetActiveBackGround(7);  // not a stage: nothing
  EXPECT_TRUE(root->FindChild("Front")->activeSelf());
}

TEST_F(BackgroundTest, ParallaxMovesEachLayerByItsFactor) {
  Vector3 f0 = root->FindChild("Front")->transform().position();
  Vector3 r0 = root->FindChild("Rear")->transform().position();
  Vector3 w0 = root->FindChild("Weather")->transform().position();
  // Sets the starting point by hand so the shift is known: 13 - 3 = 10. Front then moves 2, Rear 8
  // and Weather the full 10, meaning factors of 0.2, 0.8 and 1; a layer with a larger factor keeps
  // closer to the camera.
  bg->lastCameraXPosition = 3;
  bg->ParallaxBackground(13);  // ten units to the right
  EXPECT_NEAR(root->FindChild("Front")->transform().position().x - f0.x, 2, 1e-5);
  EXPECT_NEAR(root->FindChild("Rear")->transform().position().x - r0.x, 8, 1e-5);
  EXPECT_NEAR(root->FindChild("Weather")->transform().position().x - w0.x, 10, 1e-5);
  EXPECT_FLOAT_EQ(root->FindChild("Front")->transform().position().y, f0.y);
  EXPECT_FLOAT_EQ(bg->lastCameraXPosition, 13);
  // The same position again is a shift of 0. Had the last position not been stored, the layers
  // would move another ten units' worth.
  bg->ParallaxBackground(13);
  EXPECT_NEAR(root->FindChild("Rear")->transform().position().x - r0.x, 8, 1e-5);
}

// What a season must bring: the rain object, the snow object, and whether a thirsty plot gets
// watered.
struct SeasonCase {
  Season season;
  bool rain, snow, waters;
};

TEST_F(BackgroundTest, SeasonsSetWeatherAmbienceAndTheDaysFirstPeriod) {
  const SeasonCase cases[] = {{Season::Fall, false, false, false},
                              {Season::Rainy, true, false, true},
                              {Season::Summer, false, false, false},
                              {Season::Winter, false, true, false}};
  // Dusk comes first in the list, unlike the Day the rig starts with, so ending at Dusk shows that
  // the period was taken from the list.
  bg->timePeriodList = {TimePeriod::Dusk, TimePeriod::Night, TimePeriod::Dawn, TimePeriod::Day};
  for (const SeasonCase& c : cases) {
    // Both results are dropped on purpose: the calls make the plot thirsty and empty the recorder,
    // so the checks below see this season alone.
    Watered();
    Played();
    bg->SetSeason(c.season);
    EXPECT_EQ(root->FindChild("Weather/Rain")->activeSelf(), c.rain) << SeasonName(c.season);
    EXPECT_EQ(root->FindChild("Weather/Snow")->activeSelf(), c.snow) << SeasonName(c.season);
    EXPECT_EQ(Watered(), c.waters) << SeasonName(c.season);
    // Comparing whole lists demands exactly one season post, so an ambience started twice or a
    // second season beside it would fail.
    EXPECT_EQ(Played(), std::vector<std::string>{std::string("Play_Season_") + SeasonName(c.season)});
    EXPECT_EQ(bg->currentTimePeriod, TimePeriod::Dusk);
  }
  bg->SetSeason(static_cast<Season>(9));  // outside the four: only the period rule applies
  EXPECT_TRUE(Played().empty());
}

TEST_F(BackgroundTest, RandomRainyWatersPlantsButALocationReapplyDoesNot) {
  int rainy = 0;
  // Tries seeds until Rainy has come up twice, with 64 as the limit. The count after the loop
  // makes the test fail if too few rainy draws came up, instead of passing with nothing checked.
  for (int seed = 0; seed < 64 && rainy < 2; ++seed) {
    Random::Seed(static_cast<std::uint64_t>(seed));
    Watered();
    bg->RandomSeason();
    if (bg->currentSeason != Season::Rainy) {
      EXPECT_FALSE(Watered());
      continue;
    }
    ++rainy;
    EXPECT_TRUE(Watered());
    // Without an argument the call applies the location again for the current season. Rain stays
    // on, but the plot stays dry, so reapplying cannot be used to water plants.
    bg->PlayChangeBackground();
    EXPECT_FALSE(Watered()) << "a reapply of the location waters nothing again";
    EXPECT_TRUE(root->FindChild("Weather/Rain")->activeSelf());
  }
  EXPECT_EQ(rainy, 2);
}

TEST_F(BackgroundTest, AKeptSeasonStaysThroughNewDays) {
  bg->keepSeason = true;
  // Written straight to the field, which switches no weather on. Snow turning active below shows
  // that RandomSeason still applies a kept season and skips only the draw.
  bg->currentSeason = Season::Winter;
  for (int seed = 0; seed < 8; ++seed) {
    Random::Seed(static_cast<std::uint64_t>(seed));
    bg->RandomSeason();
    EXPECT_EQ(bg->currentSeason, Season::Winter) << seed;
    EXPECT_TRUE(root->FindChild("Weather/Snow")->activeSelf());
  }
}

TEST_F(BackgroundTest, LocationReapplyShowsPicturesAnimatesAndLogsTheSeason) {
  LogCapture log;
  // Setting the field alone leaves pictures, weather and ambience at Summer; the reapply has to
  // bring all three to Winter.
  bg->currentSeason = Season::Winter;
  bg->PlayChangeBackground();
  EXPECT_EQ(Shown(front), "Winter-Day-front");  // at once, with the clip fading the old ones
  EXPECT_EQ(Shown(frontTransition), "Summer-Day-front");
  EXPECT_TRUE(player->isPlaying());
  EXPECT_TRUE(root->FindChild("Weather/Snow")->activeSelf());
  const std::vector<std::string> played = Played();
  ASSERT_FALSE(played.empty());
  // The recorder has not been emptied since the setup, so earlier season posts may stand in the
  // list. Only the last one tells what is playing now.
  EXPECT_EQ(played.back(), "Play_Season_Winter");
  EXPECT_TRUE(log.Contains("Season Winter"));
}

TEST_F(BackgroundTest, DebugLinesFollowTheSwitch) {
  {
    // Captured in a scope of its own, so these lines, logged with the switch off, do not mix with
    // those captured after it is turned on.
    LogCapture log;
    bg->RandomSeason();
    EXPECT_FALSE(log.Contains("RandomSeason RandomSeason RandomSeason"));
    EXPECT_FALSE(log.Contains("Weather : "));
  }
  Save::SaveSystem::IsShowDebug = true;
  LogCapture log;
  bg->SetSeason(Season::Fall);
  EXPECT_TRUE(log.Contains("Weather : Fall"));
  bg->RandomSeason();
  EXPECT_TRUE(log.Contains("RandomSeason RandomSeason RandomSeason"));
}

TEST_F(BackgroundTest, MissingPicturesAreLoggedAndTheShownOnesKept) {
  bg->timePeriodList = {TimePeriod::Dawn, TimePeriod::Day, TimePeriod::Dusk, TimePeriod::Night};
  // Loading an empty catalogue replaces the one with Hillside, so every later search for a
  // backdrop comes back with nothing.
  ASSERT_EQ(AssetDatabase::LoadJson({{"assets", nlohmann::json::array()}}), 0);  // a catalogue with no location
  LogCapture log;
  bg->PlayChangeBackground(TimePeriod::Dusk);
  bg->PlayChangeBackground();
  bg->SetActiveBackGround(0);
  EXPECT_EQ(Shown(front), "Summer-Day-front");
  // Dusk became the current period although its pictures were missing, so later attempts name Dusk
  // too. At least two of the three calls must report it.
  EXPECT_GE(log.Count("no backdrop for Summer Dusk"), 2);
  EXPECT_FALSE(player->isPlaying());
  Settle();  // showing the backdrop still applies the period's light
  EXPECT_EQ(overlay->color, LightManager::Instance->weatherColorList[static_cast<size_t>(TimePeriod::Dusk)]);
}

TEST_F(BackgroundTest, ExtraLandAndSigns) {
  bg->SetLocationMoreLand(AssetDatabase::Find<LocationDataSO>("Hillside"));
  auto land = [&](const char* n) { return Shown(root->FindChild(n)->GetComponent<SpriteRenderer>()); };
  EXPECT_EQ(land("RightMoreLand1"), "land-1");
  // The second land picture serves both sides: it is used for the outer right piece and for the
  // left one, while the first appears only at RightMoreLand1.
  EXPECT_EQ(land("RightMoreLand2"), "land-2");
  EXPECT_EQ(land("LeftMoreLand"), "land-2");
  // A null location has to be accepted without a crash.
  bg->SetLocationMoreLand(nullptr);
  bg->SetInteracableExpandSign(false);
  for (const char* n : {"LeftExpansionSign", "RightExpansionSign"})
    EXPECT_FALSE(root->FindChild(n)->GetComponent<CustomButton>()->interactable()) << n;
  bg->SetInteracableExpandSign(true);
  EXPECT_TRUE(root->FindChild("LeftExpansionSign")->GetComponent<CustomButton>()->interactable());
  bg->CheckToCloseExpandSign();
  EXPECT_TRUE(root->FindChild("LeftExpansionSign")->activeSelf());
}

// Uses no fixture, because the overrides must be in place before the objects are instantiated, and
// the fixture's SetUp would already have built them. A period given by name and a season given by
// number are both accepted.
TEST(BackgroundOverride, SetPicksThePeriodAndSeasonOfARun) {
  test::TestWorld world;
  Graphics::Init(GraphicsMode::None);
  MakeLocation();
  std::string error;
  ASSERT_TRUE(ComponentFactory::ParseOverride("BackgroundManager.currentTimePeriod=Night", &error));
  ASSERT_TRUE(ComponentFactory::ParseOverride("BackgroundManager.currentSeason=3", &error));
  for (const auto& obj : test::BackdropRig()) SceneManager::Instantiate(obj);
  world.Step();
  auto* front = GameObject::Find("Background/Front")->GetComponent<SpriteRenderer>();
  EXPECT_EQ(Shown(front), "Winter-Night-front");
  EXPECT_TRUE(GameObject::Find("Background/Weather/Snow")->activeSelf());
  LogCapture log;
  ComponentFactory::ClearOverrides();
  // Parsing succeeds although no period is called Nite: the text is checked only when a component
  // takes the value. Hence Background, element 2 of the rig, is instantiated again to bring out
  // the message.
  ASSERT_TRUE(ComponentFactory::ParseOverride("BackgroundManager.currentTimePeriod=Nite", &error));
  SceneManager::Instantiate(test::BackdropRig()[2]);
  EXPECT_TRUE(log.Contains("'currentTimePeriod' is not readable"));
}

}  // namespace
}  // namespace zeve

// The shipped tutorial's pages as data: every hook, phone event, arrow stage and line resolves in
// the five languages, the pages run in the arrow's order and end by saving and handing the café
// back, and the gifts pay for what each page asks so the first day starts as rich as a skipped one.
#include "BuildPaths.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Scripts/UI/Phone/Tutorial/PointArrowUI.h"
#include "Scripts/UI/Phone/Tutorial/TutorialHooks.h"

namespace zeve::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Load takes paths relative to this folder of the source tree, so the tests read the same data
// whatever the working directory.
const fs::path kData = fs::path(ZEVE_SOURCE_DIR) / "Data";
// A file that can't be opened gives the parser empty input, and it throws, which fails the running
// test instead of yielding empty data.
json Load(const fs::path& p) { return json::parse(std::ifstream(kData / p)); }

// The tutorial's pages in the order of its page list, each with its page component.
struct Page {
  // Last segment of the page's path in pageList. The localization terms, the kitchen checks and
  // the price table are all looked up by it.
  std::string name;
  json component;
};
// Joins two parts of the scene: the UITutorial component's pageList gives the order, and the
// objects under Pages give the components. The order of the objects in the hierarchy has no effect
// on the result.
std::vector<Page> ShippedPages() {
  const json scene = Load("Scenes/UIScene.json");
  const json* tutorial = nullptr;
  // Only top-level objects are searched. The pointer leads into scene, so it stays valid only
  // while this function runs.
  for (const json& o : scene["objects"])
    if (o.value("name", "") == "TutorialCanvas") tutorial = &o["children"][0];
  if (!tutorial) return {};
  const json& card = (*tutorial)["children"][0]["children"][0];
  // Keyed by object name, because pageList refers to pages by path and not by their position under
  // Pages.
  std::map<std::string, json> byName;
  for (const json& holder : card["children"])
    if (holder.value("name", "") == "Pages")
      for (const json& p : holder["children"])
        for (const json& c : p["components"])
          if (c["type"].get<std::string>().rfind("UITutorial", 0) == 0) byName[p["name"]] = c;
  std::vector<Page> out;
  for (const json& c : (*tutorial)["components"])
    if (c["type"] == "UITutorial")
      for (const json& ref : c["fields"]["pageList"]) {
        // A path such as "A/B/Plant" gives "Plant". Without a slash, rfind returns npos, npos + 1
        // wraps to 0 and the whole string is kept.
        const std::string path = ref.get<std::string>();
        const std::string name = path.substr(path.rfind('/') + 1);
        // A listed page with no object under Pages keeps its place with a null component, so a
        // test can report it by name.
        out.push_back({name, byName.count(name) ? byName[name] : json()});
      }
  return out;
}

// A list the page doesn't have counts as no hooks, since both openHooks and closeHooks are
// optional.
std::vector<UI::TutorialHookCall> Hooks(const json& fields, const char* list) {
  std::vector<UI::TutorialHookCall> out;
  if (fields.contains(list))
    for (const json& j : fields[list]) {
      UI::TutorialHookCall call;
      UI::from_json(j, call);
      out.push_back(call);
    }
  return out;
}

TEST(TutorialPages, EveryNameOfEveryPageResolvesInTheFiveLanguages) {
  const std::vector<Page> pages = ShippedPages();
  // Without a lower bound, an empty or cut-off page list would let the loop below pass without
  // checking anything.
  ASSERT_GE(pages.size(), 15u);
  std::map<std::string, json> tables;
  for (const char* lang : {"en", "ja", "zh-CN", "zh-TW", "ru"})
    tables[lang] = Load(fs::path("Localization/Tutorial") / (std::string(lang) + ".json"))["terms"];
  for (const Page& page : pages) {
    SCOPED_TRACE(page.name);
    // Must be an ASSERT: the next line indexes into the component, which a null one can't support.
    ASSERT_TRUE(page.component.is_object()) << "in the page list but not under Pages";
    const json& f = page.component["fields"];
    // Check answers with an empty string for a sound call, so a failure prints its complaint.
    for (const char* list : {"openHooks", "closeHooks"})
      for (const UI::TutorialHookCall& call : Hooks(f, list)) EXPECT_EQ(UI::TutorialHooks::Check(call), "");
    for (const json& e : f.value("nextOnPhoneEvents", json::array())) EXPECT_TRUE(UI::TutorialHooks::IsPhoneEvent(e.get<std::string>()));
    const PointArrowTutorial stage = f["tutorialStage"].get<PointArrowTutorial>();
    // Converting the stage back to text catches a name that the conversion turned into some other
    // stage.
    EXPECT_EQ(json(stage).get<std::string>(), f["tutorialStage"].get<std::string>());
    std::vector<std::string> terms = f["tutorialTextTerms"].get<std::vector<std::string>>();
    // The goal term isn't listed in the data but built from the page's name, so renaming a page
    // "Plant" also needs a new "Tutorial/Plant/Goal" in each table.
    terms.push_back("Tutorial/" + page.name + "/Goal");
    // A missing term and an empty one fail alike, since value falls back to "".
    for (const std::string& term : terms)
      for (const auto& [lang, table] : tables) EXPECT_FALSE(table.value(term, "").empty()) << term << " in " << lang;
  }
}

// Each page ends by its kind's event, a phone event, the kitchen app's unlock and upgrade checks, or
// the clock; and only the last saves and hands the café back.
TEST(TutorialPages, EveryPageHasAWayToCloseAndOnlyTheLastEndsTheTutorial) {
  const std::vector<Page> pages = ShippedPages();
  ASSERT_FALSE(pages.empty());
  // These pages are matched by name, and each must also carry the stage given here.
  const std::map<std::string, PointArrowTutorial> kitchenChecks = {{"UnlockStove", PointArrowTutorial::UnlockingTheCoffeeMaker1},
                                                                  {"UnlockMill", PointArrowTutorial::UnlockingTheMill1},
                                                                  {"UpgradeStove", PointArrowTutorial::UpgradeTheCoffeeMaker1}};
  for (size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(pages[i].name);
    const json& f = pages[i].component["fields"];
    const std::string kind = pages[i].component["type"];
    // Any kind other than the plain UITutorialPage is taken to bring its own closing event. A
    // plain page needs one of the other three ways.
    const bool byEvent = kind != "UITutorialPage" || !f.value("nextOnPhoneEvents", json::array()).empty() ||
                         f.value("isAutoClose", false) || kitchenChecks.count(pages[i].name);
    EXPECT_TRUE(byEvent);
    if (kitchenChecks.count(pages[i].name)) {
      EXPECT_EQ(f["tutorialStage"].get<PointArrowTutorial>(), kitchenChecks.at(pages[i].name));
    }
    bool saves = false, ends = false;
    for (const UI::TutorialHookCall& call : Hooks(f, "openHooks")) {
      saves |= call.hook == "UIPhone.SaveGameFromTutorial";
      ends |= call.hook == "UIPhone.OnEndTutorial";
    }
    // Comparing with the position works both ways: the last page must have the hook and no earlier
    // page may.
    EXPECT_EQ(saves, i + 1 == pages.size());
    EXPECT_EQ(ends, i + 1 == pages.size());
  }
}

// What each page asks the player to buy, priced from the shipped assets.
std::map<std::string, int> Prices() {
  // Returns a copy, so the fields outlive the parsed document. An unknown name fails the test and
  // gives an empty object, from which value reads 0.
  auto asset = [](const char* file, const char* name) {
    const json doc = Load(file);
    for (const json& a : doc["assets"])
      if (a["name"] == name) return a["fields"];
    ADD_FAILURE() << name << " not in " << file;
    return json::object();
  };
  const json stove = asset("Assets/Station/CookingStations.json", "Stove");
  const json mill = asset("Assets/Station/ProcessedStations.json", "Mill");
  auto furniture = [&](const char* name) { return asset("Assets/Furniture/Furniture.json", name).value("price", 0); };
  // The keys are page names. A page that isn't listed costs nothing, and both pass pages buy the
  // same piece of furniture.
  return {
      {"Plant", asset("Assets/Farm/Farm.json", "806_Plant_Coffee").value("price", 0)},
      {"UnlockStove", stove.value("priceUnlock", 0)},
      {"UnlockMill", mill.value("priceUnlock", 0)},
      {"UpgradeStove", stove["upgradeProperties"][0].value("upgradePrice", 0)},
      {"PlaceStove", stove["priceList"][0].get<int>()},
      {"PlaceMill", mill["priceList"][0].get<int>()},
      {"KitchenPass", furniture("131_FoodDeliver")},
      {"DinerPass", furniture("131_FoodDeliver")},
      {"DishReturn", furniture("141_DishDeliver")},
      {"Door", furniture("121_Door_Wood")},
      {"Table", furniture("101_Table_Round")},
      {"Chairs", furniture("111_Chair_Wood")},
  };
}

TEST(TutorialPages, GiftsPayForEachPurchaseAndLeaveTheSkipPathsMoney) {
  const std::map<std::string, int> prices = Prices();
  int purse = 0;
  for (const Page& page : ShippedPages()) {
    SCOPED_TRACE(page.name);
    // A page's gift is added before its price is taken, as its open hooks run before the player
    // can buy. With 20 left, a gift of 120 and a price of 100, the purse ends at 40.
    for (const UI::TutorialHookCall& call : Hooks(page.component["fields"], "openHooks"))
      if (call.hook == "UITutorial.AddMoney") purse += std::stoi(call.arg);
    if (auto it = prices.find(page.name); it != prices.end()) purse -= it->second;
    // Checked after each page, because a later gift could hide a page the player couldn't afford.
    EXPECT_GE(purse, 0);
  }
  // A café started without the tutorial holds this on its first day.
  const json skip = Load("Assets/NewGame/SetNewGame.json")["assets"][0]["fields"];
  // The fallback of -1 can't equal a purse that passed the checks above, so a missing field fails
  // too.
  EXPECT_EQ(purse, skip.value("skipTutorialMoneyAmount", -1));
}

}  // namespace
}  // namespace zeve::test

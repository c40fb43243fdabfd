// The shipped catalogue through the real save system: what a player unlocked and levelled comes
// back after a restart, and a damaged station list is repaired on load.
#include <gtest/gtest.h>

#include "Engine/Core/Paths.h"
#include "Engine/Localization/Localization.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Tessarets/FoodData/MenuCollection.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientData.h"
#include "Scripts/UI/NewMenu/NewMenuUI.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "tests/Scripts/Save/SaveTestWorld.h"

using namespace savetest;
using Save::SaveName;
using Save::SaveSectionRef;

namespace {

// Looks an asset up by name at each call. A reload replaces the assets, so pointers from before a
// StartRun must not be used afterwards.
template <class T>
T* A(const std::string& name) {
  return zeve::AssetDatabase::Get<T>(name);
}

// A run of the game: fresh catalogue assets from Data/, the two catalogue sections registered.
void StartRun(SaveWorld& w) {
  // The assets are loaded first because the sections registered below point at them. Registering
  // before the load would tie the save system to the assets of the previous run.
  EXPECT_EQ(zeve::AssetDatabase::LoadFrom(zeve::Paths::DataPath("Assets")), 0);
  w.Start([&] {
    w.saves->saveDic = {{SaveName::CookingStation, SaveSectionRef(A<CookingStationManageSO>("CookingStationManageSO"))},
                        {SaveName::MenuCollection, SaveSectionRef(A<MenuCollection>("MenuCollection"))}};
  });
}

// Holds plain values instead of a pointer to the dish, so a state taken before the restart can
// still be compared after it. The default comparison covers all five fields.
struct DishState {
  int level;
  bool isUnlock, isNew, isFavorite, isAvailableForSale;
  bool operator==(const DishState&) const = default;
};
DishState StateOf(const std::string& dish) {
  const MenuData* d = A<MenuData>(dish);
  return {d->level, d->isUnlock, d->isNew, d->isFavorite, d->isAvailableForSale};
}

}  // namespace

// Changes stations and dishes through their own methods and flags, saves, starts a second run and
// compares. Some changes differ from the starting data in opposite directions, such as a dish
// taken off sale, so loading must restore false as well as true.
TEST(CatalogueSaveTest, UnlocksAndLevelsSurviveARestart) {
  SaveWorld w;
  StartRun(w);
  auto* stove = A<CookingStationDataSO>("Stove");
  stove->Unlock();
  // Unlocking brings the stove to level 1 and the two upgrades to 3, the level expected after the
  // restart.
  stove->UpgradeLevel();
  stove->UpgradeLevel();
  stove->SetIsNewUnlock();
  A<ProcessedStationDataSO>("Mill")->Unlock();  // buyable since the pancake's flour was unlocked
  A<ProcessedStationDataSO>("Mill")->UpgradeLevel();
  MenuData* pancake = A<MenuData>("Pancake");
  // Six upgrades take the dish from level 1 to 7.
  for (int i = 0; i < 6; ++i) pancake->UpgradeMenu();
  pancake->isFavorite = true;
  pancake->SetNotNew();
  A<MenuData>("Omelette")->isAvailableForSale = false;
  const std::vector<std::string> dishes = {"FriedEgg", "Pancake", "Omelette", "PotatoSoup", "TomatoSoup", "Bread"};
  std::vector<DishState> before;
  for (const auto& d : dishes) before.push_back(StateOf(d));
  w.saves->Save(false);

  StartRun(w);  // new assets at their designer values, then the slot's load
  auto* loadedStove = A<CookingStationDataSO>("Stove");
  // Compares addresses only, to show that the second run has new assets and the values below
  // really come from the save.
  EXPECT_NE(loadedStove, stove);
  EXPECT_EQ(loadedStove->level, 3);
  EXPECT_TRUE(loadedStove->isUnlock);
  EXPECT_FALSE(loadedStove->isNewUnlock);
  auto* mill = A<ProcessedStationDataSO>("Mill");
  EXPECT_EQ(mill->level, 2);
  EXPECT_TRUE(mill->isUnlock && mill->isCanUnlock);
  // The oven was never touched, so loading must not give it a level.
  EXPECT_EQ(A<CookingStationDataSO>("Oven")->level, 0);
  for (size_t i = 0; i < dishes.size(); ++i) {
    SCOPED_TRACE(dishes[i]);
    EXPECT_EQ(StateOf(dishes[i]), before[i]);
  }
  EXPECT_EQ(A<MenuData>("Pancake")->level, 7);
  // Nothing here unlocks an ingredient directly; loading works out which are available from the
  // dishes.
  EXPECT_TRUE(A<IngredientData>("Egg")->isUnlock) << "rebuilt from the unlocked dishes";
  EXPECT_TRUE(A<IngredientData>("Wheat")->isUnlock) << "the flour's raw base";
}

TEST(CatalogueSaveTest, LoadRepairsTheStationLists) {
  SaveWorld w;
  StartRun(w);
  auto* catalogue = A<CookingStationManageSO>("CookingStationManageSO");
  auto* stove = A<CookingStationDataSO>("Stove");
  stove->isUnlock = true;
  stove->level = 7;  // the stove once had more levels
  // The saved list is Oven, Stove, Stove. Loading has to drop the repeat, add DrinkBar and Grill
  // and sort by name.
  catalogue->cookingStationList = {A<CookingStationDataSO>("Oven"), stove, stove};  // a repeat, two missing
  w.saves->Save(false);

  StartRun(w);
  // Fetched again because StartRun replaced the asset this pointer stood for.
  catalogue = A<CookingStationManageSO>("CookingStationManageSO");
  std::vector<std::string> names;
  for (const auto& ref : catalogue->cookingStationList) names.push_back(ref.name());
  EXPECT_EQ(names, (std::vector<std::string>{"DrinkBar", "Grill", "Oven", "Stove"}));
  // The saved level 7 is above what the stove now offers and is brought down to 5.
  EXPECT_EQ(A<CookingStationDataSO>("Stove")->level, 5);
  // Four cooking stations come first, at 0 to 3, so index 4 is the first of the three processing
  // stations.
  EXPECT_EQ(catalogue->GetAllStation().size(), 7u);
  EXPECT_EQ(catalogue->GetAllStation()[4]->name(), "Churn") << "processing stations follow, by name";
}

TEST(CatalogueSaveTest, DishNamesFollowTheLanguage) {
  zeve::test::TempDir dir;
  // Settings go to a temporary folder before the languages load, so the test neither reads nor
  // changes the usual settings file.
  zeve::Prefs::SetFile(dir / "prefs.json");
  zeve::Localization::LoadAll();
  ASSERT_EQ(zeve::AssetDatabase::LoadFrom(zeve::Paths::DataPath("Assets")), 0);
  // The same string object is read in both languages, which shows that the text is looked up when
  // asked for and not stored at load.
  const zeve::LocalizedString& name = A<MenuData>("Pancake")->menuName;
  int changes = 0;
  auto token = zeve::Localization::onLanguageChanged.Add([&] { ++changes; });
  ASSERT_TRUE(zeve::Localization::SetLanguage("en"));
  EXPECT_EQ(name.ToString(), "Pancakes");
  ASSERT_TRUE(zeve::Localization::SetLanguage("ja"));
  EXPECT_EQ(name.ToString(), "パンケーキ");
  EXPECT_EQ(A<CookingStationDataSO>("Stove")->furnitureName.ToString(), "コンロ");
  EXPECT_GE(changes, 1);
  zeve::LogCapture log;
  zeve::LocalizedString missing("Menu/NoSuchDish");
  EXPECT_EQ(missing.ToString(), "Menu/NoSuchDish");
  // The second call repeats the first so that the count below can show the warning is not given
  // again.
  EXPECT_EQ(missing.ToString(), "Menu/NoSuchDish");
  EXPECT_EQ(log.Count("Menu/NoSuchDish"), 1) << "warned once";
  // The language is shared by the whole process, so it is set back to English for the tests that
  // follow.
  zeve::Localization::SetLanguage("en");
  // The callback holds a reference to the local counter and must be removed before that goes out
  // of scope.
  zeve::Localization::onLanguageChanged.Remove(token);
}

/*
 * Loads one data folder into the engine's process-wide language tables and asset database, then
 * runs a row of checks over them and returns the problems as lines of text. The checks share a
 * Report that they only add to, so one finding does not stop the rest, and an empty result means
 * nothing was found. Loading has to come first, since the checks work on resolved asset pointers
 * and loaded terms. A reference that is null is usually reported by one check and passed over by
 * the others, which keeps a single mistake from filling the report.
 */
#include "tools/catalogue_check/CatalogueCheck.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "Engine/Core/JsonRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/SpriteLibrary.h"
#include "Scripts/Character/Employee/EmployeePayment.h"
#include "Scripts/Character/Employee/EmployeeTeamSO.h"
#include "Scripts/Inventory/InventorySO.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"
#include "Scripts/Tessarets/FoodData/MenuCollection.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientData.h"
#include "Scripts/Tessarets/FoodData/IngredientManageSO.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientManageSO.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/Tessarets/FurnitureData/CookingCounterSO.h"
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"
#include "Scripts/Tessarets/FurnitureData/PreparationCounterSO.h"
#include "Scripts/Tessarets/Station/CookingCounterManageSO.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAnimationPartData.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"
#include "Scripts/Tessarets/Station/CookingStationManageSO.h"
#include "tools/catalogue_check/DressUpCheck.h"
#include "tools/catalogue_check/FarmAppCheck.h"
#include "tools/catalogue_check/TutorialCheck.h"
#include "tools/catalogue_check/FurnitureCheck.h"
#include "tools/catalogue_check/NewCafeCheck.h"
#include "tools/catalogue_check/QuestCheck.h"

namespace catalogue {
namespace {

namespace fs = std::filesystem;
using zeve::AssetDatabase;
using zeve::DataAsset;
using Tessarets::FurnitureData::AnimalDataSO;
using Tessarets::FurnitureData::CookingCounterSO;
using Tessarets::FurnitureData::FurnitureBaseSO;
using Tessarets::FurnitureData::PlantDataSO;
using Tessarets::FurnitureData::PreparationCounterSO;

// Gathers lines in the order the checks add them. Add puts the asset's source file and name in
// front, with "?" for an asset whose source is not known; AddLine is for findings that belong to
// no loaded asset.
class Report {
 public:
  void Add(const DataAsset& asset, const std::string& what) {
    std::string source = AssetDatabase::SourceOf(asset);
    lines_.push_back("Assets/" + (source.empty() ? std::string("?") : source) + ": " + asset.name() + ": " + what);
  }
  void AddLine(std::string line) { lines_.push_back(std::move(line)); }
  // Moves the lines out, so it is for the end of a run, once the last check has added its own.
  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  std::vector<std::string> lines_;
};

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// A term must exist; which tables lack it is CheckLanguageTables' report, one line per table.
void CheckTerm(Report& report, const DataAsset& owner, const std::string& field, const std::string& term) {
  // An empty term gets its own message, as the one below would only quote an empty name.
  if (term.empty()) {
    report.Add(owner, field + " has no term");
    return;
  }
  // One table holding the term is enough here.
  for (const std::string& code : zeve::Localization::LanguageCodes())
    if (zeve::Localization::HasTerm(term, code)) return;
  report.Add(owner, field + " term " + Quoted(term) + " is in no language table");
}

// The owner and field tell the designer where to look; callers with a list put the index in the
// field name.
void CheckSprite(Report& report, const DataAsset& owner, const std::string& field, const zeve::Sprite* sprite) {
  if (!sprite) report.Add(owner, field + " shows no picture");
}

// Walks a processed chain; "" when it ends at a raw ingredient, else why not.
std::string ChainFault(ProcessedIngredientData& start) {
  // Holds the processed steps already passed, which is what ends a loop: for A -> B -> A the third
  // step finds A in the set and the fault names A. Without it the walk would never finish.
  std::set<const BaseIngredientData*> seen;
  BaseIngredientData* step = &start;
  while (step) {
    // A raw ingredient is the proper end, so even a start that needs several steps passes as soon
    // as one is reached.
    if (dynamic_cast<IngredientData*>(step)) return "";
    auto* processed = dynamic_cast<ProcessedIngredientData*>(step);
    if (!processed) return "its chain reaches " + Quoted(step->name()) + ", which is no ingredient kind";
    if (!seen.insert(processed).second) return "its chain loops back to " + Quoted(processed->name());
    // A null reference has two causes. One that carries a name was already reported while loading,
    // so it counts as no fault here; one with no name at all is the chain's own gap.
    if (!processed->baseIngredientData.get()) {
      if (!processed->baseIngredientData.empty()) return "";  // a name that resolves to nothing: the load reported it
      return "its chain stops at " + Quoted(processed->name()) + ", which names no base ingredient";
    }
    step = processed->baseIngredientData.get();
  }
  return "its chain does not end at a raw ingredient";
}

// Checks raw ingredients and processed ones apart, since only the latter have a chain, a station
// and a duration. Zero passes for the price and for the duration; only values below it are
// reported.
void CheckIngredients(Report& report) {
  for (IngredientData* raw : AssetDatabase::All<IngredientData>()) {
    CheckTerm(report, *raw, "ingredientName", raw->ingredientName.mTerm);
    CheckSprite(report, *raw, "ingredientSprite", raw->ingredientSprite);
    if (raw->sellPrice < 0) report.Add(*raw, "sellPrice is below 0");
  }
  for (ProcessedIngredientData* p : AssetDatabase::All<ProcessedIngredientData>()) {
    CheckTerm(report, *p, "ingredientName", p->ingredientName.mTerm);
    CheckSprite(report, *p, "ingredientSprite", p->ingredientSprite);
    if (std::string fault = ChainFault(*p); !fault.empty()) report.Add(*p, fault);
    if (!p->processedStationData.get()) report.Add(*p, "processedStationData names no processing station");
    if (p->processDuration < 0) report.Add(*p, "processDuration is below 0");
  }
}

// Holds each inventory to exactly one stock entry per raw ingredient.
void CheckStock(Report& report) {
  auto inventories = AssetDatabase::All<InventorySO>();
  auto raws = AssetDatabase::All<IngredientData>();
  // With no raw ingredients there is nothing to stock, so a missing inventory is then no problem.
  if (inventories.empty() && !raws.empty())
    report.AddLine("Assets/: no InventorySO asset holds the stock of the raw ingredients");
  for (InventorySO* inventory : inventories) {
    // Counts entries by asset pointer. An entry whose reference resolves to nothing is not
    // counted, but its amount is still checked, and the message takes the name from the reference
    // because there may be no asset to ask.
    std::map<const IngredientData*, int> entries;
    for (const IngredientDataGroup& entry : inventory->allIngredientData) {
      if (const IngredientData* ingredient = entry.ingredientDataSO.get()) ++entries[ingredient];
      if (entry.availableAmount < 0 || entry.availableAmount > 9999)
        report.Add(*inventory, "stock of " + Quoted(entry.ingredientDataSO.name()) + " is outside 0..9999");
    }
    for (IngredientData* raw : raws) {
      // Looks before using [], which would insert an entry for an unlisted ingredient. One entry
      // is silent, none is reported as missing, and three give "3 times".
      int n = entries.count(raw) ? entries[raw] : 0;
      if (n == 0) report.Add(*inventory, "allIngredientData has no stock entry for " + Quoted(raw->name()));
      if (n > 1) report.Add(*inventory, "allIngredientData lists " + Quoted(raw->name()) + " " + std::to_string(n) + " times");
    }
  }
}

void CheckDishes(Report& report) {
  // Maps each number to the first dish that used it.
  std::map<int, const MenuData*> ids;
  for (MenuData* dish : AssetDatabase::All<MenuData>()) {
    CheckTerm(report, *dish, "menuName", dish->menuName.mTerm);
    CheckSprite(report, *dish, "foodSprite", dish->foodSprite);
    CheckSprite(report, *dish, "dishSprite", dish->dishSprite);
    CheckSprite(report, *dish, "bigFoodSprite", dish->bigFoodSprite);
    if (dish->menuID <= 0) report.Add(*dish, "menuID must be above 0 (saves match dishes by it)");
    // emplace leaves an existing entry alone, so if three dishes share number 7, the second and
    // third are both reported against the first. Numbers of 0 or less were reported just above and
    // are not called duplicates as well.
    if (auto [it, fresh] = ids.emplace(dish->menuID, dish); !fresh && dish->menuID > 0)
      report.Add(*dish, "menuID " + std::to_string(dish->menuID) + " is already the number of " + Quoted(it->second->name()));
    if (!dish->cookingStationDataSo.get()) report.Add(*dish, "cookingStationDataSo names no cooking station");
    if (!dish->foodSubGroupDataSo.get()) report.Add(*dish, "foodSubGroupDataSo names no sub-group");
    if (dish->ingredients.empty()) report.Add(*dish, "ingredients is empty");
    if (dish->basePrice <= 0) report.Add(*dish, "basePrice must be above 0");
    if (dish->cookDuration < 0 || dish->eatingDuration < 0) report.Add(*dish, "a duration is below 0");
    // Level 0 is read as "not granted at any level". The station is tested first, since a dish
    // without one has nothing to ask and already has its own line.
    if (const CookingStationDataSO* station = dish->cookingStationDataSo.get();
        station && station->GetUnlockMenuLevel(dish) == 0)
      report.Add(*dish, "its station " + Quoted(station->name()) + " grants it at no level");
  }
  // The term is built from the asset's name, so renaming a sub-group means renaming its term in
  // the language tables too.
  for (auto* group : AssetDatabase::All<Tessarets::FoodSubGroup::FoodSubGroupDataSO>())
    CheckTerm(report, *group, "name", "FoodSubGroup/" + group->name());
}

// Checks the dish catalogue against the loaded assets: what it lists must not repeat, and what
// exists must be listed.
void CheckCatalogueAsset(Report& report) {
  auto catalogues = AssetDatabase::All<MenuCollection>();
  if (catalogues.empty()) report.AddLine("Assets/: no MenuCollection asset (the dish catalogue)");
  for (MenuCollection* c : catalogues) {
    // Serves twice: a failed insert shows a repeat, and the finished set then tells which dishes
    // the list lacks.
    std::set<const MenuData*> listed;
    for (const auto& ref : c->menuList)
      if (const MenuData* dish = ref.get(); dish && !listed.insert(dish).second)
        report.Add(*c, "menuList repeats " + Quoted(dish->name()));
    for (MenuData* dish : AssetDatabase::All<MenuData>())
      if (!listed.count(dish)) report.Add(*c, "menuList lacks the dish " + Quoted(dish->name()));
    // Only identity matters here, so plain addresses are enough. A sub-group is asked for only if
    // some dish uses it; an unused one may be missing from the list.
    std::set<const void*> groups;
    for (const auto& ref : c->foodSubGroupList)
      if (ref.get()) groups.insert(ref.get());
    for (MenuData* dish : AssetDatabase::All<MenuData>())
      if (auto* g = dish->foodSubGroupDataSo.get(); g && !groups.count(g))
        report.Add(*c, "foodSubGroupList lacks " + Quoted(g->name()) + " of " + Quoted(dish->name()));
    // The size is tested as well as the pictures, because an empty list holds no null picture and
    // would pass the second test alone.
    if (c->bigFoodBackground.size() != 3 ||
        std::any_of(c->bigFoodBackground.begin(), c->bigFoodBackground.end(), [](auto* s) { return !s; }))
      report.Add(*c, "bigFoodBackground needs three pictures (large, medium, small)");
    if (c->maxMenuLevel < 1) report.Add(*c, "maxMenuLevel must be at least 1");
    if (!c->cookingStationManageSo.get()) report.Add(*c, "cookingStationManageSo names no station catalogue");
    const std::pair<const char*, const UsedIngredientUpgrade*> gems[] = {
        {"stoneIngredientUpgrade", &c->stoneIngredientUpgrade}, {"amethystIngredientUpgrade", &c->amethystIngredientUpgrade},
        {"sapphireIngredientUpgrade", &c->sapphireIngredientUpgrade}, {"rubyIngredientUpgrade", &c->rubyIngredientUpgrade},
        {"emeraldIngredientUpgrade", &c->emeraldIngredientUpgrade}};
    // The five upgrades must each use a different raw ingredient. An upgrade that names none gets
    // its own line and does not enter the set.
    std::set<const IngredientData*> distinct;
    for (const auto& [field, gem] : gems) {
      const IngredientData* ingredient = gem->usedIngredient.get();
      if (!ingredient) report.Add(*c, std::string(field) + " names no raw ingredient");
      else if (!distinct.insert(ingredient).second) report.Add(*c, std::string(field) + " repeats " + Quoted(ingredient->name()));
      if (gem->defaultAmount < 1) report.Add(*c, std::string(field) + " defaultAmount must be at least 1");
    }
  }
}

// The parts of a counter kind's name: "201_Cooking_Stove" -> {"201", "Cooking", "Stove"}.
std::vector<std::string> NameParts(const std::string& name) {
  std::vector<std::string> parts;
  size_t start = 0;
  // For "201_Cooking_Stove" the cuts fall at 3 and 11, giving "201" and "Cooking"; the push after
  // the loop adds "Stove" from 12 on. A name without "_" comes back as one part, and two in a row
  // give an empty part, so the result is never empty.
  for (size_t cut; (cut = name.find('_', start)) != std::string::npos; start = cut + 1) parts.push_back(name.substr(start, cut - start));
  parts.push_back(name.substr(start));
  return parts;
}

// Lets a station name with spaces match a counter name without them: "Juice Bar" becomes
// "JuiceBar". Only the space character is removed, and the case of letters still counts.
std::string WithoutBlanks(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

// Checks that a station and its counter kind agree with each other. Counter is the class the
// counter must have, and backRef reads the station from it, since the two counter classes keep
// that reference in fields of different names. A missing counter or one of the wrong class ends
// the check early, as the later steps need a real Counter.
template <class Counter>
void CheckStationCounter(Report& report, BaseStationInCookingZone& station, const char* counterType,
                         const BaseStationInCookingZone* (*backRef)(const Counter&)) {
  const FurnitureBaseSO* main = station.furnitureBaseSo.get();
  if (!main) {
    report.Add(station, "furnitureBaseSo names no counter kind");
    return;
  }
  const auto* counter = dynamic_cast<const Counter*>(main);
  if (!counter) {
    report.Add(station, "furnitureBaseSo " + Quoted(main->name()) + " is not a " + counterType);
    return;
  }
  // The station holds its counter twice, as a reference and as a name; both must be changed
  // together.
  if (main->name() != station.furnitureBaseString)
    report.Add(station, "furnitureBaseString " + Quoted(station.furnitureBaseString) + " is not its counter " + Quoted(main->name()));
  // backRef returns the base type, so both sides are addresses of the same type and can be
  // compared directly.
  if (backRef(*counter) != &station)
    report.Add(*counter, "the counter of " + Quoted(station.name()) + " does not name it back");
  // The size is tested before parts[2] is read. Further parts are allowed, so only the third one
  // ties the name to the station.
  std::vector<std::string> parts = NameParts(main->name());
  if (parts.size() < 3 || parts[2] != WithoutBlanks(station.name()))
    report.Add(*counter, "its name's third \"_\" part must be " + Quoted(WithoutBlanks(station.name())));
  // One look to start with and one more for each upgrade level in the list: levels {5, 10} need 3
  // looks.
  size_t looks = station.upgradeKitchen.size() + 1;
  if (main->furnitureSpriteList.size() != looks)
    report.Add(*counter, "has " + std::to_string(main->furnitureSpriteList.size()) + " looks; " + Quoted(station.name()) +
                             " changes look " + std::to_string(station.upgradeKitchen.size()) + " times, so it needs " +
                             std::to_string(looks));
  for (size_t i = 0; i < main->furnitureSpriteList.size(); ++i)
    CheckSprite(report, *counter, "furnitureSpriteList[" + std::to_string(i) + "]", main->furnitureSpriteList[i]);
}

// The rules shared by cooking and processing stations. They are independent, so one station can
// give several lines.
void CheckStationBase(Report& report, BaseStationInCookingZone& s) {
  CheckTerm(report, s, "furnitureName", s.furnitureName.mTerm);
  CheckSprite(report, s, "stationUISprite", s.stationUISprite);
  if (s.maxLevel < 1) report.Add(s, "maxLevel must be at least 1");
  // One entry of upgrade properties per level: with maxLevel 10 the list must hold exactly 10.
  if (static_cast<int>(s.upgradeProperties.size()) != s.maxLevel)
    report.Add(s, "upgradeProperties has " + std::to_string(s.upgradeProperties.size()) + " levels, maxLevel is " +
                      std::to_string(s.maxLevel));
  if (s.upgradeKitchen.empty()) report.Add(s, "upgradeKitchen is empty (a load would drop the station)");
  // Levels must rise strictly within 1..maxLevel. For {2, 5, 5} and maxLevel 4, both fives are out
  // of range and the second is also not ascending, which makes three lines.
  for (size_t i = 0; i < s.upgradeKitchen.size(); ++i) {
    int lv = s.upgradeKitchen[i];
    if (lv < 1 || lv > s.maxLevel) report.Add(s, "upgradeKitchen level " + std::to_string(lv) + " is outside 1..maxLevel");
    if (i > 0 && lv <= s.upgradeKitchen[i - 1]) report.Add(s, "upgradeKitchen is not strictly ascending");
  }
  if (s.priceList.empty()) report.Add(s, "priceList is empty (no counter could be placed)");
  // Level 0 is allowed here, unlike in the upgrade list above.
  if (s.level < 0 || s.level > s.maxLevel) report.Add(s, "level is outside 0..maxLevel");
  for (const UpgradeProperty& p : s.upgradeProperties)
    if (p.upgradePrice < 0 || p.interactDuration < 0) report.Add(s, "upgradeProperties holds a value below 0");
}

void CheckStations(Report& report) {
  for (CookingStationDataSO* s : AssetDatabase::All<CookingStationDataSO>()) {
    CheckStationBase(report, *s);
    // Counter is spelled out because the compiler cannot deduce it from a lambda; the lambda
    // captures nothing, so it converts to the function pointer.
    CheckStationCounter<CookingCounterSO>(report, *s, "CookingCounterSO",
                                          [](const CookingCounterSO& c) -> const BaseStationInCookingZone* {
                                            return c.cookingStationDataSo.get();
                                          });
    // Starting from 0 makes the first key obey the same rule as the rest. Keys 1, 3, 3 are
    // reported at the second 3, and a key of 0 is reported both for its order and for its range.
    int previous = 0;
    for (const auto& entry : s->cookingLevelTable) {
      if (entry.key <= previous) report.Add(*s, "cookingLevelTable levels are not ascending at " + std::to_string(entry.key));
      if (entry.key < 1 || entry.key > s->maxLevel)
        report.Add(*s, "cookingLevelTable level " + std::to_string(entry.key) + " is outside 1..maxLevel");
      previous = entry.key;
      // A dish in the table must name this station as its own. CheckDishes looks the other way,
      // from the dish to its station's table, so the two together keep both sides in step.
      for (const auto& ref : entry.value)
        if (const MenuData* dish = ref.get(); dish && dish->cookingStationDataSo.get() != s)
          report.Add(*s, "cookingLevelTable grants " + Quoted(dish->name()) + ", which another station cooks");
    }
  }
  for (ProcessedStationDataSO* s : AssetDatabase::All<ProcessedStationDataSO>()) {
    CheckStationBase(report, *s);
    CheckStationCounter<PreparationCounterSO>(report, *s, "PreparationCounterSO",
                                              [](const PreparationCounterSO& c) -> const BaseStationInCookingZone* {
                                                return c.processedStationData.get();
                                              });
  }
  // Asks for every kind of furniture, so counters already checked above through their station come
  // by again for their own term and number.
  for (FurnitureBaseSO* kind : AssetDatabase::All<FurnitureBaseSO>()) {
    CheckTerm(report, *kind, "furnitureName", kind->furnitureName.mTerm);
    const std::string& n = kind->name();
    // The length is tested first, as begin() + 3 would run past a shorter name. "101_Table_Round"
    // passes, while "12_Chair" fails on its third character.
    if (n.size() < 3 || !std::all_of(n.begin(), n.begin() + 3, [](char ch) { return ch >= '0' && ch <= '9'; }))
      report.Add(*kind, "a furniture kind's name begins with its three-digit number");
  }
}

// Each loaded station of type T must stand in the list exactly once, so 0 and 2 are both reported.
// References that resolve to nothing are left out of the count.
template <class T>
void CheckInitList(Report& report, const CookingStationManageSO& c, const char* field,
                   const std::vector<zeve::DataAssetRef<T>>& list) {
  std::map<const T*, int> count;
  for (const auto& ref : list)
    if (const T* s = ref.get()) ++count[s];
  for (T* s : AssetDatabase::All<T>()) {
    int n = count.count(s) ? count[s] : 0;
    if (n != 1) report.Add(c, std::string(field) + " lists " + Quoted(s->name()) + " " + std::to_string(n) + " times (once expected)");
  }
}

// Compares the catalogue assets with what is loaded, so a new station, counter, processed
// ingredient or producer must also be entered there.
void CheckStationCatalogue(Report& report) {
  auto catalogues = AssetDatabase::All<CookingStationManageSO>();
  if (catalogues.empty()) report.AddLine("Assets/: no CookingStationManageSO asset (the station catalogue)");
  for (CookingStationManageSO* c : catalogues) {
    CheckInitList(report, *c, "cookingStationInitList", c->cookingStationInitList);
    CheckInitList(report, *c, "processedStationInitList", c->processedStationInitList);
  }
  for (CookingCounterManageSO* m : AssetDatabase::All<CookingCounterManageSO>()) {
    // Generic over the list type, so it serves both counter lists below; the match is by asset
    // address.
    auto listed = [](const auto& list, const DataAsset* kind) {
      return std::any_of(list.begin(), list.end(), [&](const auto& ref) { return ref.get() == kind; });
    };
    for (CookingCounterSO* c : AssetDatabase::All<CookingCounterSO>())
      if (!listed(m->cookingCounterSOList, c)) report.Add(*m, "cookingCounterSOList lacks " + Quoted(c->name()));
    for (PreparationCounterSO* c : AssetDatabase::All<PreparationCounterSO>())
      if (!listed(m->preparationCounterSoList, c)) report.Add(*m, "preparationCounterSoList lacks " + Quoted(c->name()));
  }
  for (ProcessedIngredientManageSO* m : AssetDatabase::All<ProcessedIngredientManageSO>())
    for (ProcessedIngredientData* p : AssetDatabase::All<ProcessedIngredientData>()) {
      // The result is null when the station has no entry at all, and that counts as not listed,
      // just like an entry without this ingredient.
      const auto* made = m->processedStationForIngredient.Find(p->processedStationData);
      bool listed = made && std::any_of(made->begin(), made->end(), [&](const auto& ref) { return ref.get() == p; });
      if (!listed) report.Add(*m, Quoted(p->name()) + " is not listed under its station " + Quoted(p->processedStationData.name()));
    }
  // The menu app's card shows a farm ingredient's growing time through its producer.
  for (IngredientManageSO* m : AssetDatabase::All<IngredientManageSO>()) {
    // The lookup gives one producer for an ingredient, and this compares it with each kind that
    // yields it. If two kinds yield the same ingredient, at least one of them is reported. A kind
    // with no product is passed over.
    auto check = [&](const FurnitureBaseSO& kind, const IngredientData* product) {
      if (product && m->GetFurniture(product) != &kind)
        report.Add(*m, "ingredientToFurniture does not give " + Quoted(product->name()) + " its producer " + Quoted(kind.name()));
    };
    for (PlantDataSO* plant : AssetDatabase::All<PlantDataSO>()) check(*plant, plant->productIngredient.get());
    // An animal with a random product is left out, since its productIngredient is not what decides
    // what it yields.
    for (AnimalDataSO* animal : AssetDatabase::All<AnimalDataSO>())
      if (!animal->isRandomProduct) check(*animal, animal->productIngredient.get());
  }
}

// Compares the tables with the union of their terms instead of one leading language, so a term
// that exists in a single table is reported once for each other table. A required language with no
// table gets one line, not one per term, because only loaded codes are compared.
void CheckLanguageTables(Report& report) {
  std::set<std::string> all;
  std::vector<std::string> codes = zeve::Localization::LanguageCodes();
  for (const std::string& code : kRequiredLanguages)
    if (!zeve::Localization::HasLanguageCode(code)) report.AddLine("Localization/: no table for the language " + Quoted(code));
  for (const std::string& code : codes)
    for (const std::string& term : zeve::Localization::Terms(code)) all.insert(term);
  for (const std::string& code : codes)
    for (const std::string& term : all)
      if (!zeve::Localization::HasTerm(term, code))
        report.AddLine("Localization/: term " + Quoted(term) + " is missing in " + Quoted(code));
}

// Saves refer to dishes by number and to stations and raw ingredients by name: the ledger in
// Catalogue/Identities.json lists them, so a rename, a renumbering or a removal is caught, and
// a new asset must be entered there.
template <class T>
void CheckLedgerNames(Report& report, const nlohmann::json& ledger, const char* type) {
  const std::string file = "Catalogue/Identities.json";
  std::set<std::string> listed;
  // A type that is absent from the ledger, or is not an array, leaves the set empty, and every
  // asset of that type is then reported as not entered.
  if (auto it = ledger.find(type); it != ledger.end() && it->is_array())
    for (const auto& n : *it)
      if (n.is_string()) listed.insert(n.get<std::string>());
  // Compares both ways: first ledger names that no asset bears any more, then assets the ledger
  // lacks. A renamed asset therefore shows up twice, under its old name and its new one.
  for (const std::string& name : listed)
    if (!AssetDatabase::Find<T>(name))
      report.AddLine(file + ": " + name + ": saves name this " + type + ", but no such asset exists any more");
  for (T* asset : AssetDatabase::All<T>())
    if (!listed.count(asset->name())) report.Add(*asset, "is not in " + file + " (saves will name it; add it there)");
}

void CheckLedger(Report& report, const fs::path& dir) {
  nlohmann::json ledger;
  std::string error;
  // An unreadable ledger ends the check with one line; going on with an empty one would report
  // each dish, ingredient and station as missing.
  if (!zeve::ReadJsonFile(dir / "Catalogue" / "Identities.json", ledger, &error) || !ledger.is_object()) {
    report.AddLine("Catalogue/Identities.json: cannot be read (" + error + ")");
    return;
  }
  // Dishes are kept as name and number, unlike the plain name lists of the other types. Only whole
  // numbers are taken, so a dish whose number is written as text counts as not listed.
  std::map<std::string, int> numbers;
  if (auto it = ledger.find("MenuData"); it != ledger.end() && it->is_object())
    for (auto e = it->begin(); e != it->end(); ++e)
      if (e->is_number_integer()) numbers[e.key()] = e->get<int>();
  // A dish that still exists must also keep its number: if the ledger says 12 and the asset 15, a
  // line names both.
  for (const auto& [name, id] : numbers) {
    const MenuData* dish = AssetDatabase::Find<MenuData>(name);
    if (!dish)
      report.AddLine("Catalogue/Identities.json: " + name + ": saves know this dish as number " + std::to_string(id) +
                     ", but no such dish exists any more");
    else if (dish->menuID != id)
      report.Add(*dish, "menuID is " + std::to_string(dish->menuID) + ", but saves know it as " + std::to_string(id));
  }
  for (MenuData* dish : AssetDatabase::All<MenuData>())
    if (!numbers.count(dish->name())) report.Add(*dish, "is not in Catalogue/Identities.json (saves will number it; add it there)");
  CheckLedgerNames<IngredientData>(report, ledger, "IngredientData");
  CheckLedgerNames<CookingStationDataSO>(report, ledger, "CookingStationDataSO");
  CheckLedgerNames<ProcessedStationDataSO>(report, ledger, "ProcessedStationDataSO");
}

// Every designer team member must wear looks the outfit catalogue has (the game refuses others).
void CheckEmployeeLooks(Report& report) {
  auto catalogues = AssetDatabase::All<Tessarets::EmployeeData::EmployeeAppearanceSO>();
  if (catalogues.empty()) return;
  // Members are measured against the first outfit catalogue only. With none loaded the check has
  // nothing to compare and returns above.
  const Tessarets::EmployeeData::EmployeeAppearanceSO& looks = *catalogues.front();
  zeve::LogCapture quiet;  // the catalogue's own refusal lines; the report names the member
  // The pairs hold pointers, so the four lists are read in place, and the name beside each goes
  // into the message with the member's index.
  for (EmployeeTeamSO* team : AssetDatabase::All<EmployeeTeamSO>())
    for (const auto& [name, list] : {std::pair{"initEmployeeList", &team->initEmployeeList},
                                     std::pair{"activeEmployeeList", &team->activeEmployeeList},
                                     std::pair{"inventoryEmployeeList", &team->inventoryEmployeeList},
                                     std::pair{"freelanceEmployeeList", &team->freelanceEmployeeList}})
      for (size_t i = 0; i < list->size(); ++i)
        if (!looks.IsLookInRange((*list)[i]))
          report.Add(*team, std::string(name) + "[" + std::to_string(i) + "] (" + (*list)[i].employeeName +
                                ") wears a look the outfit catalogue does not have");
}

// Every place of a full working team has a salary (the employee app shows one for each).
void CheckEmployeePay(Report& report) {
  auto inventories = AssetDatabase::All<InventorySO>();
  if (inventories.empty()) return;
  // The cap comes from the first inventory. A longer salary list passes: for a cap of 8, eight or
  // nine salaries do and seven are reported.
  const int cap = inventories.front()->limitActiveEmployee;
  for (EmployeePayment* pay : AssetDatabase::All<EmployeePayment>())
    if (static_cast<int>(pay->salaryPriceList.size()) < cap)
      report.Add(*pay, "salaryPriceList has " + std::to_string(pay->salaryPriceList.size()) +
                           " salaries, fewer than the working-team cap limitActiveEmployee " + std::to_string(cap));
}

// Every outfit part must dress a figure: its frame library reads, holds frames, and each frame's
// picture loads (a deleted or garbled picture leaves the employee with a missing layer).
void CheckOutfitParts(Report& report) {
  using Tessarets::EmployeeData::EmployeeAnimationPartData;
  zeve::LogCapture quiet;  // the loaders' own lines; the report names the part
  for (EmployeeAnimationPartData* part : AssetDatabase::All<EmployeeAnimationPartData>()) {
    // The reference may begin with "Assets/", while the library is loaded by the path below it, so
    // those 7 characters are cut off. An empty key is not loaded at all and is reported with an
    // empty name.
    std::string key = part->partSpritesReference.key();
    if (key.rfind("Assets/", 0) == 0) key.erase(0, 7);
    const zeve::SpriteLibrary* library = key.empty() ? nullptr : zeve::SpriteLibrary::Load(key);
    if (!library) {
      report.Add(*part, "frame library '" + key + "' does not load");
      continue;
    }
    // Counts frames whether or not their picture loads, so a library with none is told apart from
    // one whose pictures are unreadable.
    size_t frames = 0;
    for (const std::string& category : library->GetCategoryNames())
      for (const std::string& label : library->GetCategoryLabelNames(category)) {
        ++frames;
        if (!library->GetSprite(category, label))
          report.Add(*part, "frame " + category + "/" + label + " of '" + key + "' has no readable picture");
      }
    if (frames == 0) report.Add(*part, "frame library '" + key + "' holds no frames");
  }
}

// Every template must build as the game builds it: what the builder logs (a list that is not a
// list, an unknown component, a field it cannot read) is a problem. Built under a sleeping
// holder, so nothing wakes and asks for the game's managers.
void CheckTemplates(Report& report, const fs::path& dir) {
  // A data folder without templates is accepted, and the error code keeps the folder test from
  // throwing.
  const fs::path root = dir / "Templates";
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return;
  // Names are paths below the Templates folder with forward slashes and no extension:
  // "Farm/Hen.json" gives "Farm/Hen", the form that Template is asked for.
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(root, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      names.push_back(entry.path().lexically_relative(root).replace_extension().generic_string());
  // Folders are walked in no fixed order; sorting keeps the report the same from run to run.
  std::sort(names.begin(), names.end());
  zeve::Scene& scene = zeve::SceneManager::CreateScene("catalogue_check templates");
  zeve::GameObject& holder = scene.CreateGameObject("holder");
  // Must happen before the first template is built, or its components would wake under an active
  // parent.
  holder.SetActive(false);
  for (const std::string& name : names) {
    // A capture for each template lets the lines be reported under the right file. If the template
    // cannot be had, nothing is built, but what was logged meanwhile is still reported.
    zeve::LogCapture capture;
    if (const nlohmann::json* templ = zeve::SceneManager::Template(name)) zeve::SceneManager::Instantiate(*templ, &holder);
    for (const zeve::LogLine& line : capture.Lines())
      if (line.level != zeve::LogLevel::Info) report.AddLine("Templates/" + name + ".json: " + line.text);
  }
}

}  // namespace

// Runs the whole check on one data folder. It changes process-wide state and does not put it back:
// the resource root, the log echo, the loaded tables and the assets all stay as this call leaves
// them.
std::vector<std::string> CheckCatalogue(const fs::path& dataDir) {
  Report report;
  fs::path dir = fs::absolute(dataDir).lexically_normal();
  // A path that ends in a slash has an empty last part: "/game/Data/" becomes "/game/Data".
  // Otherwise the parent taken next would be the data folder itself instead of the folder that
  // holds it.
  if (dir.filename().empty()) dir = dir.parent_path();
  zeve::Paths::SetResourceRoot(dir.parent_path());
  // Log lines are collected by the captures and come back in the report, so they need not be
  // echoed as well.
  zeve::Log::SetEcho(false);
  {
    // The block ends this capture before the next one starts, so language and asset messages stay
    // apart. Only errors count here; missing terms are found by CheckLanguageTables.
    zeve::LogCapture capture;
    zeve::Localization::LoadFrom(dir / "Localization");
    for (const zeve::LogLine& line : capture.Lines())
      if (line.level == zeve::LogLevel::Error) report.AddLine("load: " + line.text);
  }
  {
    // Asset warnings count too: a repeated map key, for one, silently drops the designer's entry.
    zeve::LogCapture capture;
    AssetDatabase::LoadFrom(dir / "Assets");
    // The skipped line only sums up errors that are already in the list.
    for (const zeve::LogLine& line : capture.Lines())
      if (line.level != zeve::LogLevel::Info && line.text.rfind("The errors above come from", 0) != 0)
        report.AddLine("load: " + line.text);
  }
  // The order here is the order of the report. These checks only run after both loads, because
  // they compare assets with terms and with each other.
  CheckLanguageTables(report);
  CheckIngredients(report);
  CheckStock(report);
  CheckDishes(report);
  CheckCatalogueAsset(report);
  CheckStations(report);
  CheckStationCatalogue(report);
  CheckLedger(report, dir);
  CheckEmployeeLooks(report);
  CheckEmployeePay(report);
  CheckOutfitParts(report);
  CheckTemplates(report, dir);
  // The checks from here on return finished lines, which are added as they are, without a file or
  // asset name put in front.
  for (std::string& line : CheckFurniture()) report.AddLine(std::move(line));
  for (std::string& line : CheckQuests()) report.AddLine(std::move(line));
  for (std::string& line : CheckNewCafe(dir)) report.AddLine(std::move(line));
  for (std::string& line : CheckFarmApp(dir)) report.AddLine(std::move(line));
  for (std::string& line : CheckTutorial(dir)) report.AddLine(std::move(line));
  for (std::string& line : CheckDressUp(dir)) report.AddLine(std::move(line));
  return report.Take();
}

}  // namespace catalogue

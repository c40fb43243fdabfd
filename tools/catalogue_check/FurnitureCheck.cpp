/*
 * Checks the furniture assets in four passes that all write into one Lines collector. CheckKind
 * looks at each kind alone and then at the rules of its subclass; CheckCatalogue tests that the
 * manager asset, its categories and its templates agree with the kinds that exist.
 * CheckBuildingGroups compares the tabs in the interface scene with that same manager asset, and
 * CheckExpansion tests the price lists. Assets, templates and localization terms have to be loaded
 * first, because the passes look them up instead of loading them.
 */
#include "tools/catalogue_check/FurnitureCheck.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "Engine/Core/Paths.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/SpriteLibrary.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/Zone/Data/ExpandZoneData.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/Tessarets/FurnitureData/DoorSO.h"
#include "Scripts/Tessarets/FurnitureData/FloorDecorationSO.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureManageSo.h"
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"
#include "Scripts/Tessarets/FurnitureData/TableSO.h"
#include "Scripts/Tessarets/FurnitureData/WallDecorationSO.h"
#include "tools/catalogue_check/CheckLines.h"

namespace catalogue {
namespace {

using namespace Tessarets::FurnitureData;
using Furniture::SingleInteract::AnimalType;
using zeve::AssetDatabase;

// Goes through the enum's JSON conversion, so reports spell a category as the data does.
// CheckBuildingGroups also depends on this to recognise names that do not survive a round trip.
std::string Name(FurnitureCategoryBase c) { return nlohmann::json(c).get<std::string>(); }
std::string Name(AnimalType t) { return nlohmann::json(t).get<std::string>(); }

// One language is enough here: this tells a term that does not exist at all from one that merely
// lacks a translation.
bool HasTermAnywhere(const std::string& term) {
  for (const std::string& code : zeve::Localization::LanguageCodes())
    if (zeve::Localization::HasTerm(term, code)) return true;
  return false;
}

// With wanted set, the kind needs exactly one library per sprite; otherwise the count is free, and
// only the libraries it does list must load. A null needCategory skips the test for frames.
void CheckLibraries(Lines& out, const FurnitureBaseSO& kind, const std::vector<std::string>& paths, bool wanted,
                    const char* needCategory) {
  if (wanted && paths.size() != kind.furnitureSpriteList.size())
    out.Add(kind, "has " + std::to_string(paths.size()) + " sprite libraries for " +
                      std::to_string(kind.furnitureSpriteList.size()) + " colour variants");
  for (const std::string& p : paths) {
    const zeve::SpriteLibrary* library = zeve::SpriteLibrary::Load(p);
    if (!library) {
      out.Add(kind, "sprite library " + Q(p) + " does not load");
      continue;
    }
    if (needCategory && library->GetCategoryLabelNames(needCategory).empty())
      out.Add(kind, "sprite library " + Q(p) + " has no " + Q(needCategory) + " frames");
  }
}

// Takes the kind by mutable reference because the zone test below changes it for a moment. The
// subclass sections use dynamic_cast, so a kind runs only those that match its real type.
void CheckKind(Lines& out, FurnitureBaseSO& kind) {
  // Station counters are described by their station.
  const bool counter = kind.furnitureCategoryBase == FurnitureCategoryBase::CookingCounter ||
                       kind.furnitureCategoryBase == FurnitureCategoryBase::PreparationCounter;
  if (!counter && !HasTermAnywhere(kind.furnitureName.mTerm + "/Description"))
    out.Add(kind, "has no description term " + Q(kind.furnitureName.mTerm + "/Description"));
  if (kind.furnitureSpriteList.empty()) out.Add(kind, "has no sprite");
  for (size_t i = 0; i < kind.furnitureSpriteList.size(); ++i)
    if (!kind.furnitureSpriteList[i]) out.Add(kind, "furnitureSpriteList[" + std::to_string(i) + "] shows no picture");
  // Palette i shows picture i: a palette beyond the pictures would show none (a plant's pictures are
  // its growth stages, so only that bound holds for it).
  if (kind.colorPaletteList.size() > kind.furnitureSpriteList.size())
    out.Add(kind, "has more colour palettes (" + std::to_string(kind.colorPaletteList.size()) + ") than pictures (" +
                      std::to_string(kind.furnitureSpriteList.size()) + ")");
  else if (!kind.colorPaletteList.empty() && kind.colorPaletteList.size() != kind.furnitureSpriteList.size() &&
           !dynamic_cast<PlantDataSO*>(&kind))
    out.Add(kind, "has " + std::to_string(kind.colorPaletteList.size()) + " colour palettes for " +
                      std::to_string(kind.furnitureSpriteList.size()) + " variants");
  if (kind.price < 0 || kind.starPrice < 0 || kind.stylePoint < 0) out.Add(kind, "has a negative price or style point");
  // The valid range is 0 to size - 1, so 3 sprites allow 0, 1 and 2. Taking at least 1 as the size
  // keeps index 0 valid for a kind without sprites, which was already reported for having none.
  if (kind.furnitureColorIndex < 0 || kind.furnitureColorIndex >= static_cast<int>(std::max<size_t>(kind.furnitureSpriteList.size(), 1)))
    out.Add(kind, "furnitureColorIndex is not one of its variants");
  // The zones the editing tool would set must be the shipped ones.
  std::vector<Zone::ShopZone> shipped = kind.zoneCanPlace;
  // This call edits the live asset, so the shipped list is copied before it and put back after the
  // comparison. Without the restore, later users of the asset would see the computed zones instead
  // of the shipped ones. The comparison goes element by element, so a different order counts as a
  // difference.
  kind.AddZoneCanPlace();
  if (kind.zoneCanPlace != shipped) out.Add(kind, "zoneCanPlace differs from the zones its kind allows");
  kind.zoneCanPlace = shipped;
  if (shipped.empty()) out.Add(kind, "may stand in no zone");

  if (auto* door = dynamic_cast<DoorSO*>(&kind)) CheckLibraries(out, kind, door->spriteLibraryList, true, "Open");
  // Only an animated wall piece needs a library for each sprite and "Idle" frames in it. A still
  // one may have none, but a path it does list must still load.
  if (auto* wall = dynamic_cast<WallDecorationSO*>(&kind))
    CheckLibraries(out, kind, wall->spriteLibraryList, wall->isAnimation, wall->isAnimation ? "Idle" : nullptr);
  if (auto* floor = dynamic_cast<FloorDecorationSO*>(&kind)) CheckLibraries(out, kind, floor->spriteLibraryList, false, nullptr);

  if (auto* plant = dynamic_cast<PlantDataSO*>(&kind)) {
    if (static_cast<int>(plant->furnitureSpriteList.size()) != plant->GetStageSpriteCount())
      out.Add(kind, "has " + std::to_string(plant->furnitureSpriteList.size()) + " stage sprites, not " +
                        std::to_string(plant->GetStageSpriteCount()));
    if (plant->productIngredient.empty()) out.Add(kind, "yields no product");
    // The farm app's panel shows the ripe stage, and a two-layer crop's back layer at it.
    std::vector<size_t> shown{2};
    // A two-layer crop harvested once needs index 5, so at least 6 sprites; one harvested
    // repeatedly needs index 6, so at least 7. Each index that is out of range gets its own line.
    if (plant->isTwoSprite) shown.push_back(plant->isOneTimeHarvest ? 5 : 6);
    for (size_t i : shown)
      if (i >= plant->furnitureSpriteList.size()) out.Add(kind, "has no sprite " + std::to_string(i) + " for the farm app's panel");
  }
  if (auto* animal = dynamic_cast<AnimalDataSO*>(&kind)) {
    // The farm app's panel shows sprite 0 in a pond, 1 in a stable.
    if (animal->furnitureSpriteList.size() < 2) out.Add(kind, "has no sprites 0 and 1 for the farm app's panel");
    // An empty path and a failed load both end as null and share the report below, which also
    // keeps the sprite lookups away from a null library.
    const zeve::SpriteLibrary* library = animal->spriteLibrary.empty() ? nullptr : zeve::SpriteLibrary::Load(animal->spriteLibrary);
    if (!library) {
      out.Add(kind, "sprite library " + Q(animal->spriteLibrary) + " does not load");
    } else {
      // The preview frame depends on the animal type, so changing an animal's type can make a
      // library that used to pass fail here. Types other than StayStill also need the first idle
      // frame.
      auto [category, label] = AnimalDataSO::PreviewLabel(animal->animalType);
      if (!library->GetSprite(category, label)) out.Add(kind, "sprite library lacks its preview " + category + "/" + label);
      if (animal->animalType != AnimalType::StayStill && !library->GetSprite("Idle", "Idle_0"))
        out.Add(kind, "sprite library lacks Idle/Idle_0");
    }
    // The rates are weights and need no fixed total: 3 and 1 are fine. An empty reward list sums
    // to 0 and is caught by the test after the loop, as are rates of 0 and 0. Rates of 2 and -2
    // give two lines, one for the negative rate and one for the sum.
    if (animal->isRandomProduct) {
      float sum = 0;
      for (size_t i = 0; i < animal->productRewardList.size(); ++i) {
        const ProductReward& p = animal->productRewardList[i];
        if (p.rate < 0) out.Add(kind, "product " + std::to_string(i) + " has a negative rate");
        sum += p.rate;
        // A star reward needs no ingredient, but it must still have a positive amount.
        if (!p.isStar && p.productIngredient.empty()) out.Add(kind, "product " + std::to_string(i) + " is no ingredient");
        if (p.collectProductAmount <= 0) out.Add(kind, "product " + std::to_string(i) + " yields nothing");
      }
      if (sum <= 0) out.Add(kind, "draws a product but its rates add up to nothing");
    } else if (animal->productIngredient.empty()) {
      out.Add(kind, "yields no product");
    }
  }
}

// The width in cells of the footprint a category's template gives its pieces (1 when unread).
int TemplateWidth(const std::string& templateName) {
  // Reads the template's raw JSON and stops at the first component whose furnitureSize fits. The
  // width is the digit after the X, so "X2Y1" gives 2. Each shape test comes before the access it
  // protects, and a template that fails them falls back to 1.
  const nlohmann::json* templ = zeve::SceneManager::Template(templateName);
  if (!templ || !templ->contains("components") || !(*templ)["components"].is_array()) return 1;
  for (const nlohmann::json& c : (*templ)["components"]) {
    if (!c.is_object() || !c.contains("fields") || !c["fields"].is_object()) continue;
    const nlohmann::json& f = c["fields"];
    if (auto it = f.find("furnitureSize"); it != f.end() && it->is_string()) {
      const std::string name = it->get<std::string>();
      if (name.size() >= 4 && name[0] == 'X' && name[1] >= '1' && name[1] <= '9') return name[1] - '0';
    }
  }
  return 1;
}

// A plate must stand on the table's top: on a drawn pixel of every colour variant, in the upper
// half of the rows the picture draws (below that lie the rim and the legs). The picture hangs as
// the piece lays it out: half a cell down, in the middle of its footprint's columns.
void CheckFoodPositions(Lines& out, const TableSO& table, int width) {
  // Gives the picture's offset from the piece's origin. With a width of 3 and cells 1 unit wide, x
  // is (3 - 1) * 1 * 0.5 = 1, the centre of the middle column; a width of 1 gives 0.
  const zeve::Vector2 cell = Grid::GridSystem::GetCellSize();
  const zeve::Vector2 picture{(static_cast<float>(width) - 1) * cell.x * 0.5f, -cell.y * 0.5f};
  struct Drawn {
    const zeve::Sprite* sprite;
    zeve::Bitmap bitmap;
    int top, bottom;  // the first and last rows with a drawn pixel
  };
  // Every variant is drawn once up front, so that testing several plate positions does not decode
  // the pictures again. Variants without a sprite are left out, and so are those that cannot be
  // drawn, after a report.
  std::vector<Drawn> variants;
  for (size_t v = 0; v < table.furnitureSpriteList.size(); ++v) {
    const zeve::Sprite* sprite = table.furnitureSpriteList[v];
    if (!sprite) continue;
    Drawn d{sprite, {}, 0, -1};
    // An SVG is drawn at the sprite's own size, while a PNG keeps the size of its data. The two
    // sizes can differ, which is why the position test below works from the bitmap's dimensions.
    const int w = static_cast<int>(sprite->width()), h = static_cast<int>(sprite->height());
    const bool made = sprite->format() == zeve::Sprite::Format::Svg ? zeve::Bitmap::FromSvg(sprite->bytes(), w, h, d.bitmap)
                                                                    : zeve::Bitmap::FromPng(sprite->bytes(), d.bitmap);
    if (!made || d.bitmap.empty()) {
      out.Add(table, "furnitureSpriteList[" + std::to_string(v) + "] cannot be drawn to check its plates");
      continue;
    }
    // Starts top below the last row, while bottom starts at -1, so the first drawn pixel sets
    // both. Pixels with an alpha of 128 or less count as empty, which keeps faint edges and
    // shadows from stretching the range.
    d.top = d.bitmap.height;
    for (int y = 0; y < d.bitmap.height; ++y)
      for (int x = 0; x < d.bitmap.width; ++x)
        if (d.bitmap.At(x, y).a > 128) {
          d.top = std::min(d.top, y);
          d.bottom = std::max(d.bottom, y);
        }
    variants.push_back(std::move(d));
  }
  for (size_t i = 0; i < table.FoodPositions.size(); ++i) {
    const zeve::Vector2 at = table.FoodPositions[i];
    for (const Drawn& d : variants) {
      const zeve::Bitmap& b = d.bitmap;
      // Scales pixels per unit to the decoded bitmap. A sprite 64 wide at 32 pixels per unit whose
      // bitmap is 128 wide gives 32 * 128 / 64 = 64.
      const float ppu = d.sprite->pixelsPerUnit() * static_cast<float>(b.width) / d.sprite->width();
      const int px = static_cast<int>(std::floor(d.sprite->pivot().x * static_cast<float>(b.width) + (at.x - picture.x) * ppu));
      // World y grows upwards and bitmap rows grow downwards, hence the 1 - pivot and the
      // subtraction. With a height of 64, a pivot of 0.5, a plate 0.25 units above the picture's
      // origin and 64 pixels per unit, the row is 32 - 16 = 16.
      const int py = static_cast<int>(
          std::floor(static_cast<float>(b.height) * (1 - d.sprite->pivot().y) - (at.y - picture.y) * ppu));
      // The bounds are tested before At, so a plate outside the bitmap never reads a pixel there.
      const bool onPicture = px >= 0 && py >= 0 && px < b.width && py < b.height && b.At(px, py).a > 128;
      // For drawn rows 10 to 51 the limit is (10 + 51) / 2 = 30: row 30 passes and row 31 fails.
      // The break below leaves one line per position, naming the first variant that fails.
      if (!onPicture || py > (d.top + d.bottom) / 2) {
        out.Add(table, "FoodPositions[" + std::to_string(i) + "] is not on the top of its picture " + Q(d.sprite->path()));
        break;
      }
    }
  }
}

void CheckCatalogue(Lines& out) {
  auto catalogues = AssetDatabase::All<FurnitureManageSo>();
  // With several manager assets the count is reported and the first one is still checked; with
  // none there is nothing to go on.
  if (catalogues.size() != 1) {
    out.lines.push_back("Assets/: " + std::to_string(catalogues.size()) + " FurnitureManageSo assets (one expected)");
    if (catalogues.empty()) return;
  }
  FurnitureManageSo& c = *catalogues.front();
  // Counts by address how often the flat list names each kind. Together with the counts per
  // category below, this shows both kinds left out and kinds listed twice.
  std::map<const FurnitureBaseSO*, int> listed;
  for (const auto& ref : c.allFurnitureBaseSo)
    if (ref.get()) ++listed[ref.get()];
  std::map<const FurnitureBaseSO*, int> inCategory;
  std::map<FurnitureCategoryBase, int> entries;
  for (const auto& entry : c.allFurnitureDictionary) {
    // Counts while iterating, so that a category entered twice shows up as 2 instead of being
    // merged.
    ++entries[entry.key];
    if (entry.value.furnitureList.size() != 1)
      out.Add(c, Name(entry.key) + " has " + std::to_string(entry.value.furnitureList.size()) + " templates (one expected)");
    for (const std::string& t : entry.value.furnitureList)
      if (!zeve::SceneManager::Template(t)) out.Add(c, Name(entry.key) + " template " + Q(t) + " is not in Templates/");
    for (const auto& ref : entry.value.furnitureSoList) {
      const FurnitureBaseSO* kind = ref.get();
      if (!kind) continue;
      ++inCategory[kind];
      if (kind->furnitureCategoryBase != entry.key)
        out.Add(c, Q(kind->name()) + " is listed under " + Name(entry.key) + " but is a " + Name(kind->furnitureCategoryBase));
    }
  }
  for (const auto& [category, n] : entries)
    if (n > 1) out.Add(c, Name(category) + " has " + std::to_string(n) + " entries");
  // Tables are checked from their category entry because the footprint width comes from that
  // entry's first template, not from the table asset. An entry without a template is treated as
  // one cell wide.
  for (const auto& entry : c.allFurnitureDictionary)
    for (const auto& ref : entry.value.furnitureSoList)
      if (const auto* table = dynamic_cast<const TableSO*>(ref.get()))
        CheckFoodPositions(out, *table, entry.value.furnitureList.empty() ? 1 : TemplateWidth(entry.value.furnitureList.front()));
  for (FurnitureBaseSO* kind : AssetDatabase::All<FurnitureBaseSO>()) {
    // Indexing the map inserts 0 for a kind that was never counted, so a forgotten kind is
    // reported as listed 0 times.
    if (listed[kind] != 1) out.Add(c, "allFurnitureBaseSo lists " + Q(kind->name()) + " " + std::to_string(listed[kind]) + " times");
    if (inCategory[kind] != 1)
      out.Add(c, "its category lists " + Q(kind->name()) + " " + std::to_string(inCategory[kind]) + " times");
    if (!entries.count(kind->furnitureCategoryBase))
      out.Add(c, "has no entry for " + Name(kind->furnitureCategoryBase) + ", the category of " + Q(kind->name()));
  }
  // Goes through the animal types rather than the entries, so that a type with no stable template
  // is noticed as well as one with two.
  for (AnimalType t : {AnimalType::StayStill, AnimalType::Walk4, AnimalType::Walk2, AnimalType::Water}) {
    int n = 0;
    for (const auto& entry : c.allFurnitureAnimalType)
      if (entry.key == t) {
        ++n;
        if (!zeve::SceneManager::Template(entry.value)) out.Add(c, Name(t) + " stable template " + Q(entry.value) + " is not in Templates/");
      }
    if (n != 1) out.Add(c, Name(t) + " has " + std::to_string(n) + " stable templates (one expected)");
  }
  // The ids by which placed pieces find their kind must not repeat within a category.
  std::map<std::pair<FurnitureCategoryBase, int>, std::string> ids;
  for (FurnitureBaseSO* kind : AssetDatabase::All<FurnitureBaseSO>()) {
    // emplace keeps the existing entry when the key is taken, so a second and a third kind with
    // the same number both name the first. Equal numbers in different categories are allowed,
    // since the category is part of the key.
    auto [it, fresh] = ids.emplace(std::make_pair(kind->furnitureCategoryBase, kind->furnitureID), kind->name());
    if (!fresh) out.Add(*kind, "shares its number " + std::to_string(kind->furnitureID) + " with " + Q(it->second));
  }
}

// Every category a building app's tab lists must have a template in the catalogue: a kind of it
// could otherwise be listed but neither picked nor described.
void CheckBuildingGroups(Lines& out) {
  auto catalogues = AssetDatabase::All<FurnitureManageSo>();
  // CheckCatalogue has already reported the empty case, so this returns without a line.
  if (catalogues.empty()) return;
  const FurnitureManageSo& c = *catalogues.front();
  const std::string scene = "Scenes/UIScene.json";
  std::ifstream in(zeve::Paths::DataPath(scene));
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded()) return;  // the scene's own check reports it
  // Carries the path of object names down the tree, so that a report can point to a place such as
  // /Canvas/Panel. An object without a name appears as "?".
  std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& obj, const std::string& at) {
    if (!obj.is_object()) return;
    const std::string here = at + "/" + obj.value("name", std::string("?"));
    if (auto comps = obj.find("components"); comps != obj.end() && comps->is_array())
      for (const nlohmann::json& comp : *comps) {
        const nlohmann::json* groups = comp.is_object() && comp.contains("fields") && comp["fields"].is_object() &&
                                               comp["fields"].contains("furnitureTypeGroupList")
                                           ? &comp["fields"]["furnitureTypeGroupList"]
                                           : nullptr;
        if (!groups || !groups->is_array()) continue;
        for (size_t g = 0; g < groups->size(); ++g) {
          const nlohmann::json& sub = (*groups)[g].is_object() ? (*groups)[g].value("subGroup", nlohmann::json::array())
                                                              : nlohmann::json::array();
          // Iterating over a JSON string visits the string itself once, so subGroup may be a
          // single name or a list of names. A missing subGroup gives an empty array and no pass
          // through the loop.
          for (const nlohmann::json& name : sub) {
            if (!name.is_string()) continue;
            // An unknown name reads as the first category: only a round trip tells them apart.
            const FurnitureCategoryBase category = name.get<FurnitureCategoryBase>();
            if (Name(category) != name.get<std::string>()) {
              out.lines.push_back(scene + ": " + here + ": group " + std::to_string(g) + " lists " + Q(name.get<std::string>()) +
                                  ", which is no furniture category");
              continue;
            }
            // One template that can be found is enough for the category, and repeated entries for
            // it are searched too. CheckCatalogue reports the individual names that are missing.
            bool templated = false;
            for (const auto& entry : c.allFurnitureDictionary)
              if (entry.key == category)
                for (const std::string& t : entry.value.furnitureList) templated = templated || zeve::SceneManager::Template(t);
            if (!templated)
              out.lines.push_back(scene + ": " + here + ": group " + std::to_string(g) + " lists " + Name(category) +
                                  ", which has no template in the catalogue");
          }
        }
      }
    if (auto kids = obj.find("children"); kids != obj.end() && kids->is_array())
      for (const nlohmann::json& child : *kids) walk(child, here);
  };
  for (const nlohmann::json& root : doc.value("objects", nlohmann::json::array())) walk(root, "");
}

void CheckExpansion(Lines& out) {
  auto all = AssetDatabase::All<Zone::Data::ExpandZoneData>();
  if (all.empty()) out.lines.push_back("Assets/: no ExpandZoneData asset (the expansion prices)");
  for (auto* e : all)
    for (const auto* list : {&e->expandDinerPriceList, &e->expandFarmPriceList}) {
      // Each step up from one level to the next needs a price, so a maxLevel of 5 asks for at
      // least 4 in both lists; extra prices are accepted.
      if (static_cast<int>(list->size()) < e->maxLevel - 1) out.Add(*e, "has fewer prices than expansion levels");
      // The test on i keeps the first price from being compared with one before it. Equal
      // neighbours are allowed: 100, 100, 90 gives a single line, for the 90.
      for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i] <= 0 || (i && (*list)[i] < (*list)[i - 1])) out.Add(*e, "prices must be positive and never fall");
    }
}

}  // namespace

// Kinds come first, so the report starts with faults of single assets before those of the
// catalogue that joins them. The passes share only the collector and may run in a different order,
// which would change just the order of the lines.
std::vector<std::string> CheckFurniture() {
  Lines out;
  for (FurnitureBaseSO* kind : AssetDatabase::All<FurnitureBaseSO>()) CheckKind(out, *kind);
  CheckCatalogue(out);
  CheckBuildingGroups(out);
  CheckExpansion(out);
  return out.lines;
}

}  // namespace catalogue

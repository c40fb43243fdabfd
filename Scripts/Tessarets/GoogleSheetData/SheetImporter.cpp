/*
 * Brings exported sheets into the designers' JSON files under Data/Assets. ReadSettings finds out
 * which sheets there are and ReadExports loads them by name. ImportSheets then works in stages: it
 * gives each accepted row an asset entry, loads the documents into AssetDatabase, lets the assets
 * read their rows, hands the package to the catalogue receivers, and merges the results back into
 * the documents. Files are written at the very end, and only those whose content changed.
 */
#include "Scripts/Tessarets/GoogleSheetData/SheetImporter.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <system_error>

#include "Engine/Core/JsonRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Inventory/InventorySO.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"
#include "Scripts/Tessarets/FoodData/MenuCollection.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientData.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientManageSO.h"
#include "Scripts/Tessarets/FoodSubGroup/FoodSubGroupDataSO.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/Tessarets/FurnitureData/CarpetFurnitureSO.h"
#include "Scripts/Tessarets/FurnitureData/ChairSO.h"
#include "Scripts/Tessarets/FurnitureData/CookingCounterSO.h"
#include "Scripts/Tessarets/FurnitureData/FloorDecorationSO.h"
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"
#include "Scripts/Tessarets/FurnitureData/WallDecorationSO.h"
#include "Scripts/Tessarets/FurnitureData/WindowSO.h"
#include "Scripts/Tessarets/FurnitureData/PreparationCounterSO.h"
#include "Scripts/Tessarets/GoogleSheetData/AllManageSOUsingDataFromSheetSO.h"
#include "Scripts/Tessarets/GoogleSheetData/FurnitureSheetRow.h"
#include "Scripts/Tessarets/GoogleSheetData/GoogleSheetVizFetcher.h"
#include "Scripts/Tessarets/GoogleSheetData/PackageCookingDatalist.h"
#include "Scripts/Tessarets/Station/CookingStationManageSO.h"

namespace sheet {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using nlohmann::ordered_json;
using Tessarets::FoodSubGroup::FoodSubGroupDataSO;
using Tessarets::FurnitureData::CookingCounterSO;
using Tessarets::FurnitureData::PreparationCounterSO;

// 16 << 20 is 16,777,216 bytes, the largest export ReadExport asks ReadFileBytes for.
constexpr std::size_t kMaxExportBytes = std::size_t{16} << 20;

// What a row sheet feeds: the package list its assets join and the reader that reads its rows.
enum class Role { CookingStation, ProcessStation, FoodSubGroup, Ingredient, ProcessedIngredient, Menu, Plant, Animal, Furniture };

// A sheet's settings together with how its rows are treated. The category goes into the entry of a
// new farm or furniture asset, and subType is passed to ReadFurnitureRow; the cooking roles use
// neither, so the defaults do for them.
struct RowSheet {
  Role role;
  MenuGoogleSheet sheet;  // name, file for new assets, picture folder, asset class
  Tessarets::FurnitureData::FurnitureCategoryBase category = Tessarets::FurnitureData::FurnitureCategoryBase::Table;
  Tessarets::FurnitureData::SubFurnitureType subType = Tessarets::FurnitureData::SubFurnitureType::Furniture;
};

// The row sheets in reading order: the cooking sheets, the farm, then the furniture.
std::vector<RowSheet> RowSheets(const GoogleSheetSaveData& s) {
  using Tessarets::FurnitureData::FurnitureCategoryBase;
  using Tessarets::FurnitureData::SubFurnitureType;
  // ImportSheets also runs the row readers in this order, so a reader sees the assets of earlier
  // sheets already filled and those of later sheets as they were loaded.
  std::vector<RowSheet> out = {{Role::CookingStation, s.cookingStation},
                               {Role::ProcessStation, s.ProcessStation},
                               {Role::FoodSubGroup, s.FoodSubGroup},
                               {Role::Ingredient, s.Ingredient},
                               {Role::ProcessedIngredient, s.ProcessedIngredient},
                               {Role::Menu, s.Menu},
                               {Role::Plant, s.PlantData, FurnitureCategoryBase::PlantCrop},
                               {Role::Animal, s.AnimalData, FurnitureCategoryBase::LandAnimals}};
  // Paired by index with FurnitureSheets(): both have eleven entries in the same order. A sheet
  // added or moved there needs the same change here, or its rows get another sheet's category and
  // the loop below can run past this array.
  const std::pair<FurnitureCategoryBase, SubFurnitureType> kinds[] = {
      {FurnitureCategoryBase::Carpet, SubFurnitureType::Furniture},
      {FurnitureCategoryBase::Chair, SubFurnitureType::Furniture},
      {FurnitureCategoryBase::DishDeliver, SubFurnitureType::Furniture},
      {FurnitureCategoryBase::FloorDecoration, SubFurnitureType::Animation},
      {FurnitureCategoryBase::FloorDecoration, SubFurnitureType::Furniture},
      {FurnitureCategoryBase::FloorDecoration, SubFurnitureType::Light},
      {FurnitureCategoryBase::FoodDeliver, SubFurnitureType::Furniture},
      {FurnitureCategoryBase::LobbyCounter, SubFurnitureType::Furniture},
      {FurnitureCategoryBase::Table, SubFurnitureType::Furniture},
      {FurnitureCategoryBase::WallDecoration, SubFurnitureType::Furniture},
      {FurnitureCategoryBase::Window, SubFurnitureType::Furniture}};
  const auto furniture = s.FurnitureSheets();
  for (size_t i = 0; i < furniture.size(); ++i)
    out.push_back({Role::Furniture, *furniture[i], kinds[i].first, kinds[i].second});
  return out;
}

// A picture folder the import may read: empty (none), or a relative path that stays inside Assets/.
bool IsArtFolder(const std::string& rel) {
  // An empty path has no parts and passes. A ".." part fails wherever it stands, even in "a/../b",
  // which would stay inside.
  const fs::path p(rel);
  if (p.is_absolute()) return false;
  for (const fs::path& part : p)
    if (part == "..") return false;
  return true;
}

// A designer file the import may write: a relative .json path that stays inside Data/Assets.
bool IsAssetFile(const std::string& rel) {
  // A "." part is refused as well because ImportSheets compares this text with the scanned
  // relative paths: "./Food.json" would not match an existing "Food.json".
  const fs::path p(rel);
  if (rel.empty() || p.is_absolute() || p.extension() != ".json") return false;
  for (const fs::path& part : p)
    if (part == ".." || part == ".") return false;
  return true;
}

// Documents keep their key order, so an import changes only the values it set.
using Documents = std::vector<std::pair<std::string, ordered_json>>;

// The asset entries of a document: its "assets" list, or the document itself.
std::vector<ordered_json*> Entries(ordered_json& doc) {
  // The pointers lead into doc and hold only until its list grows or is replaced. An "assets"
  // value that is not a list gives no entries at all.
  std::vector<ordered_json*> out;
  if (!doc.is_object()) return out;
  if (auto it = doc.find("assets"); it != doc.end()) {
    if (it->is_array())
      for (ordered_json& e : *it) out.push_back(&e);
    return out;
  }
  out.push_back(&doc);
  return out;
}

// Anything but a string under the key, and an entry that is no object, gives "", so callers can
// compare without checking types.
std::string EntryText(const ordered_json& entry, const char* key) {
  auto it = entry.is_object() ? entry.find(key) : entry.end();
  return entry.is_object() && it != entry.end() && it->is_string() ? it->get<std::string>() : "";
}

// False only when the folder is missing. A file that cannot be read or parsed is reported and left
// out while the others still load.
bool ReadDocuments(const fs::path& assets, Documents& docs, std::vector<std::string>& problems) {
  std::error_code ec;
  if (!fs::is_directory(assets, ec)) {
    problems.push_back(assets.string() + ": no such folder");
    return false;
  }
  std::vector<fs::path> files;
  for (fs::recursive_directory_iterator it(assets, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
  // Sorted because directory iteration has no fixed order, and the order of docs decides the order
  // of the reports and which of two entries with one name comes first.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    ordered_json doc;
    std::string error, text;
    std::string rel = fs::relative(file, assets).generic_string();
    if (!zeve::ReadFileBytes(file, text, zeve::kMaxReadBytes, &error) || !zeve::ParseJson(text, doc, &error)) {
      problems.push_back("Assets/" + rel + ": " + error + " (left as it is)");
      continue;
    }
    docs.emplace_back(rel, std::move(doc));
  }
  return true;
}

template <class T>
ordered_json ToJson(const T& value) {
  // Built as plain json and parsed again from its text to get an ordered_json. Plain json sorts
  // its keys, so a record that is new to a file gets them in alphabetical order; MergeInto keeps
  // the existing order elsewhere.
  json j = value;
  return ordered_json::parse(j.dump());
}

// The members the row readers and receivers set, written back over the designer fields.
void ExportFields(const zeve::DataAsset& asset, ordered_json& fields) {
  // The first class that matches decides which members are written. A member that a reader or
  // receiver starts to set has to be added to its branch, or the import changes it in memory and
  // the file never shows it. Classes without a branch add nothing here.
  if (auto* dish = dynamic_cast<const MenuData*>(&asset)) {
    fields["menuID"] = dish->menuID;
    fields["foodSprite"] = ToJson(dish->foodSprite);
    fields["dishSprite"] = ToJson(dish->dishSprite);
    fields["bigFoodSprite"] = ToJson(dish->bigFoodSprite);
    fields["cookingStationDataSo"] = ToJson(dish->cookingStationDataSo);
    fields["foodSubGroupDataSo"] = ToJson(dish->foodSubGroupDataSo);
    fields["cookDuration"] = dish->cookDuration;
    fields["eatingDuration"] = dish->eatingDuration;
    fields["basePrice"] = dish->basePrice;
    fields["ingredients"] = ToJson(dish->ingredients);
    fields["backgroundSize"] = ToJson(dish->backgroundSize);
  } else if (auto* raw = dynamic_cast<const IngredientData*>(&asset)) {
    fields["ingredientSprite"] = ToJson(raw->ingredientSprite);
  } else if (auto* processed = dynamic_cast<const ProcessedIngredientData*>(&asset)) {
    fields["ingredientSprite"] = ToJson(processed->ingredientSprite);
    fields["baseIngredientData"] = ToJson(processed->baseIngredientData);
    fields["processedStationData"] = ToJson(processed->processedStationData);
    fields["processDuration"] = processed->processDuration;
  } else if (auto* station = dynamic_cast<const BaseStationInCookingZone*>(&asset)) {
    fields["maxLevel"] = station->maxLevel;
    fields["priceUnlock"] = station->priceUnlock;
    fields["isCanUnlock"] = station->isCanUnlock;
    fields["furnitureBaseString"] = station->furnitureBaseString;
    fields["furnitureBaseSo"] = ToJson(station->furnitureBaseSo);
    fields["upgradeProperties"] = ToJson(station->upgradeProperties);
    fields["upgradeKitchen"] = ToJson(station->upgradeKitchen);
    fields["priceList"] = ToJson(station->priceList);
    // These two come on top of the station members above, which are written for each station
    // class.
    if (auto* cooking = dynamic_cast<const CookingStationDataSO*>(station)) {
      fields["isSelect"] = cooking->isSelect;
      fields["cookingLevelTable"] = ToJson(cooking->cookingLevelTable);
    }
  } else if (auto* counter = dynamic_cast<const CookingCounterSO*>(&asset)) {
    fields["cookingStationDataSo"] = ToJson(counter->cookingStationDataSo);
  } else if (auto* prep = dynamic_cast<const PreparationCounterSO*>(&asset)) {
    fields["processedStationData"] = ToJson(prep->processedStationData);
  } else if (auto* menu = dynamic_cast<const MenuCollection*>(&asset)) {
    fields["menuList"] = ToJson(menu->menuList);
    fields["foodSubGroupList"] = ToJson(menu->foodSubGroupList);
  } else if (auto* made = dynamic_cast<const ProcessedIngredientManageSO*>(&asset)) {
    fields["processedStationForIngredient"] = ToJson(made->processedStationForIngredient);
  } else if (auto* stations = dynamic_cast<const CookingStationManageSO*>(&asset)) {
    fields["cookingStationInitList"] = ToJson(stations->cookingStationInitList);
    fields["processedStationInitList"] = ToJson(stations->processedStationInitList);
  } else if (auto* inventory = dynamic_cast<const InventorySO*>(&asset)) {
    fields["allIngredientData"] = ToJson(inventory->allIngredientData);
  }
}

// The members of a farm or furniture kind that its row reader may set.
ordered_json KindFields(const Tessarets::FurnitureData::FurnitureBaseSO& kind) {
  using namespace Tessarets::FurnitureData;
  // Taken before and after a row is read; ImportSheets writes the members that differ between the
  // two. A member missing here is therefore not saved, whatever its reader does with it.
  ordered_json f = ordered_json::object();
  f["price"] = kind.price;
  if (auto* plant = dynamic_cast<const PlantDataSO*>(&kind)) {
    f["furnitureSpriteList"] = ToJson(plant->furnitureSpriteList);
    f["plantType"] = ToJson(plant->plantType);
    f["isOneTimeHarvest"] = plant->isOneTimeHarvest;
    f["growDuration"] = plant->growDuration;
    f["productIngredient"] = ToJson(plant->productIngredient);
    f["collectProductAmount"] = plant->collectProductAmount;
    f["isTwoSprite"] = plant->isTwoSprite;
    // Plants and animals return early, so changes to the star price, style, palette and zone
    // members below are not picked up for them.
    return f;
  }
  if (auto* animal = dynamic_cast<const AnimalDataSO*>(&kind)) {
    f["growDuration"] = animal->growDuration;
    f["productIngredient"] = ToJson(animal->productIngredient);
    f["collectProductAmount"] = animal->collectProductAmount;
    f["animalType"] = ToJson(animal->animalType);
    return f;
  }
  f["starPrice"] = kind.starPrice;
  f["stylePoint"] = kind.stylePoint;
  f["isKitchen"] = kind.isKitchen;
  f["furnitureSpriteList"] = ToJson(kind.furnitureSpriteList);
  f["colorPaletteList"] = ToJson(kind.colorPaletteList);
  // No column names the zones or the number; they are compared because the validation hook at the
  // end of ReadFurnitureRow may set them.
  f["zoneCanPlace"] = ToJson(kind.zoneCanPlace);
  f["furnitureID"] = kind.furnitureID;
  if (auto* carpet = dynamic_cast<const CarpetFurnitureSO*>(&kind)) f["furnitureSize"] = ToJson(carpet->furnitureSize);
  if (auto* window = dynamic_cast<const WindowSO*>(&kind)) f["furnitureSize"] = ToJson(window->furnitureSize);
  if (auto* chair = dynamic_cast<const ChairSO*>(&kind)) f["armrestSpriteList"] = ToJson(chair->armrestSpriteList);
  if (auto* wall = dynamic_cast<const WallDecorationSO*>(&kind)) {
    f["furnitureSize"] = ToJson(wall->furnitureSize);
    f["isAnimation"] = wall->isAnimation;
  }
  if (auto* floor = dynamic_cast<const FloorDecorationSO*>(&kind)) {
    f["furnitureSize"] = ToJson(floor->furnitureSize);
    f["realFurnitureSize"] = ToJson(floor->realFurnitureSize);
    f["subFurnitureType"] = ToJson(floor->subFurnitureType);
    f["floorDecorationType"] = ToJson(floor->floorDecorationType);
  }
  return f;
}

// Writes `fresh` over `old` changing only what differs, so a designer's 3 stays 3 (not 3.0)
// and the keys of a record keep the designer's order.
void MergeInto(ordered_json& old, const ordered_json& fresh) {
  // JSON numbers compare by value, so 3 equals 3.0 and the old spelling stays. Keys found only in
  // old are kept: {"price": 3, "note": "x"} merged with {"price": 3.0, "size": 2} gives {"price":
  // 3, "note": "x", "size": 2}.
  if (old == fresh) return;
  if (old.is_object() && fresh.is_object()) {
    for (auto it = fresh.begin(); it != fresh.end(); ++it) {
      if (!old.contains(it.key())) {
        if (!it.value().is_null()) old[it.key()] = it.value();  // an unset reference stays unwritten
      } else {
        MergeInto(old[it.key()], it.value());
      }
    }
    return;
  }
  if (old.is_array() && fresh.is_array()) {
    // Elements are paired by position, not by what they name. The surplus goes first and missing
    // ones are appended, so [1, 2, 3] merged with [1, 5] becomes [1, 5].
    if (old.size() > fresh.size()) old.erase(old.begin() + static_cast<std::ptrdiff_t>(fresh.size()), old.end());
    for (size_t i = 0; i < fresh.size(); ++i) {
      if (i < old.size()) MergeInto(old[i], fresh[i]);
      else old.push_back(fresh[i]);
    }
    return;
  }
  // Reached for plain values that differ and for values of different kinds, such as a null that
  // becomes a record.
  old = fresh;
}

// Lists the .svg files directly in the folder, without its subfolders; a folder that cannot be
// opened gives an empty list.
std::vector<const zeve::Sprite*> SpritesIn(const fs::path& artRoot, const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(artRoot / folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == ".svg") names.push_back(it->path().filename().string());
  // A fixed order makes lookups repeatable. If both P_0.svg and P_0_#aabbcc.svg exist, the
  // furniture reader takes the first match, which is P_0.svg, since "." sorts before "_".
  std::sort(names.begin(), names.end());
  std::vector<const zeve::Sprite*> out;
  for (const std::string& n : names)
    if (const zeve::Sprite* s = zeve::Sprite::Load(folder + "/" + n)) out.push_back(s);
  return out;
}

// Keeps the order of names, which is the sheet's row order. A name for which Find gives null is
// left out, so the list can be shorter than names and their indexes need not agree.
template <class T>
void Collect(const std::vector<std::string>& names, std::vector<T*>& list) {
  for (const std::string& n : names)
    if (T* asset = zeve::AssetDatabase::Find<T>(n)) list.push_back(asset);
}

// Writes a temporary file next to the target and then renames it over the target. If the writing
// fails, the old file is still whole.
bool WriteFile(const fs::path& file, const std::string& text, std::string& error) {
  std::error_code ec;
  // The error is not checked here: without the folder the stream cannot open, and the flush test
  // below reports that.
  fs::create_directories(file.parent_path(), ec);
  fs::path temp = file;
  temp += ".import-tmp";
  {
    // The stream lives in its own block so that it is closed before the rename; Windows may refuse
    // to rename a file that is still open.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    // One test covers opening, writing and flushing, because a stream that has failed stays
    // failed.
    if (!out.flush()) {
      error = "cannot write " + temp.string();
      return false;
    }
  }
  fs::rename(temp, file, ec);
  if (ec) {
    error = "cannot replace " + file.string() + ": " + ec.message();
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace

// Walks the text once, character by character, collecting cells into lines, and then uses the
// first line as the header for the others. records is assigned only after the whole text was
// understood.
bool ReadCsv(std::string_view text, Records& records, std::string* error) {
  // Skips a UTF-8 byte order mark. It would otherwise become part of the first header, and a
  // lookup of "Name" would miss that column.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::vector<std::string>> lines;
  std::vector<std::string> line;
  std::string cell;
  bool quoted = false, any = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quoted) {
      // Inside quotes, commas and line breaks are ordinary text, and two quotes stand for one: the
      // cell "a ""b""" is read as a "b".
      if (c != '"') cell += c;
      else if (i + 1 < text.size() && text[i + 1] == '"') cell += '"', ++i;
      else quoted = false;
      continue;
    }
    if (c == '"') quoted = any = true;
    else if (c == ',') line.push_back(std::move(cell)), cell.clear(), any = true;
    else if (c == '\n' || c == '\r') {
      // A CR LF pair counts as one line end, so it does not add a blank line; a lone CR ends a
      // line too.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      line.push_back(std::move(cell));
      cell.clear();
      lines.push_back(std::move(line));
      line.clear();
      any = false;
    } else cell += c, any = true;
  }
  if (quoted) {
    if (error) *error = "a quoted cell is never closed";
    return false;
  }
  // Takes the last line when the text does not end in a line break. After a final line break any
  // is false and cell is empty, so no extra row appears.
  if (any || !cell.empty()) line.push_back(std::move(cell)), lines.push_back(std::move(line));
  if (lines.empty()) {
    if (error) *error = "no header line";
    return false;
  }
  const std::vector<std::string>& header = lines.front();
  Records out = Records::array();
  for (size_t r = 1; r < lines.size(); ++r) {
    // Blank lines make no record and so are not counted in the row numbers that ImportSheets
    // reports.
    if (lines[r].size() == 1 && lines[r][0].empty()) continue;  // a blank line
    ordered_json record = ordered_json::object();
    // With the header Name,Price the line "Soup" gives {"Name": "Soup", "Price": ""}. Cells beyond
    // the header are dropped, and of two columns with the same header the later one gives the
    // value.
    for (size_t i = 0; i < header.size(); ++i) record[header[i]] = i < lines[r].size() ? lines[r][i] : "";
    out.push_back(std::move(record));
  }
  records = std::move(out);
  return true;
}

bool ReadExport(const fs::path& file, Records& records, std::string* error) {
  std::string text, why;
  if (!zeve::ReadFileBytes(file, text, kMaxExportBytes, &why)) {
    if (error) *error = why;
    return false;
  }
  // The extension picks the format, and it must be exactly ".csv". Other files are treated as a
  // saved answer of the sheet service, wrapper included.
  if (file.extension() == ".csv") return ReadCsv(text, records, error);
  std::string raw;
  if (!GoogleSheetVizFetcher::CutWrapper(text, raw, error)) return false;
  return GoogleSheetVizFetcher::Reshape(raw, records, error);
}

// Finds the one GoogleSheetSaveData entry among the designer files, fills settings from it and
// checks the names and paths in it. Problems are gathered so that one run shows them together, and
// the result is true only when there are none. On false, settings may already be partly filled and
// should not be used.
bool ReadSettings(const fs::path& dataDir, GoogleSheetSaveData& settings, std::vector<std::string>& out) {
  // Files that cannot be read are the import's to report; only the settings count here.
  Documents docs;
  std::vector<std::string> unreadable, problems;
  if (!ReadDocuments(fs::absolute(dataDir).lexically_normal() / "Assets", docs, unreadable)) {
    out.insert(out.end(), unreadable.begin(), unreadable.end());
    return false;
  }
  const ordered_json* found = nullptr;
  std::string where;
  for (auto& [rel, doc] : docs)
    for (ordered_json* e : Entries(doc))
      if (EntryText(*e, "type") == "GoogleSheetSaveData") {
        if (found) problems.push_back("Assets/" + rel + ": a second GoogleSheetSaveData; keep one");
        // Points into docs, which lives until the function returns and is not changed after this.
        found = e;
        where = "Assets/" + rel;
      }
  if (!found) problems.push_back("Assets/: no GoogleSheetSaveData asset names the sheets");
  if (!problems.empty()) {
    out.insert(out.end(), problems.begin(), problems.end());
    return false;
  }
  {
    // Deserialize reports through the log. Captured lines other than Info become problems here and
    // so make the settings unusable.
    zeve::LogCapture capture;
    auto fields = found->find("fields");
    // Goes through text because the document is ordered JSON while Deserialize is given plain
    // JSON. An entry without "fields" is read as an empty object.
    settings.Deserialize(fields != found->end() ? json::parse(fields->dump()) : json::object());
    for (const zeve::LogLine& line : capture.Lines())
      if (line.level != zeve::LogLevel::Info) problems.push_back(where + ": " + line.text);
  }
  std::set<std::string> names;
  // A sheet's name is also the file name of its export, to which ReadExports adds ".json" or
  // ".csv", so path separators and a leading dot are refused. Names must differ because Sheets is
  // keyed by them: two sheets with one name would read the same records.
  auto named = [&](const std::string& sheet, const char* member) {
    if (sheet.empty()) problems.push_back(where + ": " + member + " names no sheet");
    else if (sheet.find_first_of("/\\") != std::string::npos || sheet.front() == '.')
      problems.push_back(where + ": sheet name \"" + sheet + "\" is not a plain file name");
    else if (!names.insert(sheet).second) problems.push_back(where + ": sheet " + sheet + " is named twice");
  };
  for (const RowSheet& rs : RowSheets(settings)) {
    const MenuGoogleSheet& m = rs.sheet;
    named(m.SheetName, "a row sheet");
    if (m.Script.empty()) problems.push_back(where + ": sheet " + m.SheetName + " names no asset class (Script)");
    if (!IsArtFolder(m.SpriteFolderPath))
      problems.push_back(where + ": sheet " + m.SheetName + ": picture folder \"" + m.SpriteFolderPath +
                         "\" is not inside Assets/");
    if (!IsAssetFile(m.FolderPath))
      problems.push_back(where + ": sheet " + m.SheetName + ": FolderPath \"" + m.FolderPath +
                         "\" is not a .json file inside Data/Assets");
  }
  for (const std::string& folder : {settings.spriteFolderPath, settings.dishSpriteFolderPath,
                                    settings.ingredientSpriteFolderPath})
    if (!IsArtFolder(folder)) problems.push_back(where + ": picture folder \"" + folder + "\" is not inside Assets/");
  named(settings.menuSheetName, "menuSheetName");
  named(settings.upgradeCookingNameSheet, "upgradeCookingNameSheet");
  named(settings.upgradeProcessedNameSheet, "upgradeProcessedNameSheet");
  out.insert(out.end(), problems.begin(), problems.end());
  return problems.empty();
}

// The row sheets come first, then the three tables that have no row reader and go into the package
// as they are. These are the same names that ReadSettings checks.
std::vector<std::string> SheetNames(const GoogleSheetSaveData& settings) {
  std::vector<std::string> out;
  for (const RowSheet& rs : RowSheets(settings)) out.push_back(rs.sheet.SheetName);
  out.push_back(settings.menuSheetName);
  out.push_back(settings.upgradeCookingNameSheet);
  out.push_back(settings.upgradeProcessedNameSheet);
  return out;
}

// Farm and furniture sheets have spreadsheets of their own. The rest falls through to the cooking
// spreadsheet: cooking rows, the three tables, and also a name that the settings do not know.
std::string SpreadsheetOf(const GoogleSheetSaveData& settings, const std::string& sheetName) {
  for (const RowSheet& rs : RowSheets(settings)) {
    if (rs.sheet.SheetName != sheetName) continue;
    if (rs.role == Role::Plant || rs.role == Role::Animal) return settings.googleSheetPlantPath;
    if (rs.role == Role::Furniture) return settings.googleSheetFurniturePath;
  }
  return settings.googleSheetPath;
}

std::string SheetAddress(const std::string& spreadsheet, const std::string& sheetName) {
  static const char* hex = "0123456789ABCDEF";
  std::string encoded;
  // Percent-encodes the name byte by byte: "Menu 1" gives "Menu%201". The loop variable is
  // unsigned because isalnum must not be given a negative value and c >> 4 has to stay within the
  // sixteen hex digits.
  for (unsigned char c : sheetName) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') encoded += static_cast<char>(c);
    else encoded += std::string{'%', hex[c >> 4], hex[c & 15]};
  }
  // An address that already has a query gets "&", and one without gets "?".
  return spreadsheet + (spreadsheet.find('?') == std::string::npos ? "?" : "&") + "sheet=" + encoded;
}

// Goes on after a failure so that each bad export is reported in one run. Sheets that could be
// read are stored even when the result is false.
bool ReadExports(const fs::path& folder, const std::vector<std::string>& names, Sheets& sheets,
                 std::vector<std::string>& problems) {
  bool ok = true;
  for (const std::string& name : names) {
    std::error_code ec;
    fs::path json = folder / (name + ".json"), csv = folder / (name + ".csv");
    bool hasJson = fs::exists(json, ec), hasCsv = fs::exists(csv, ec);
    // Equal flags mean both files or neither. With two exports there is no telling which one is
    // meant, so neither is read.
    if (hasJson == hasCsv) {
      problems.push_back(name + ": " + (hasJson ? "both a .json and a .csv export; keep one" : "no export (.json or .csv)"));
      ok = false;
      continue;
    }
    std::string error;
    Records records;
    if (!ReadExport(hasJson ? json : csv, records, &error)) {
      problems.push_back((hasJson ? json : csv).filename().string() + ": " + error);
      ok = false;
      continue;
    }
    sheets[name] = std::move(records);
  }
  return ok;
}

// The early returns leave result.ok false and come before any file is written. Problems with
// single rows, in contrast, are collected and do not stop the import.
ImportResult ImportSheets(const fs::path& dataDir, const Sheets& sheets) {
  ImportResult result;
  auto& problems = result.problems;
  fs::path dir = fs::absolute(dataDir).lexically_normal();
  // A path that ends in a separator has an empty last part: "game/Data/" is cut to "game/Data"
  // here. Without this, parent_path() below would give "game/Data" where "game" is needed.
  if (dir.filename().empty()) dir = dir.parent_path();
  const fs::path assets = dir / "Assets";
  // The root is the folder that holds Data. Its own Assets folder has the pictures and is not the
  // same as Data/Assets, which has the designer files.
  zeve::Paths::SetResourceRoot(dir.parent_path());

  GoogleSheetSaveData settings;
  if (!ReadSettings(dir, settings, problems)) return result;
  const std::vector<RowSheet> rowSheets = RowSheets(settings);

  Documents docs;
  if (!ReadDocuments(assets, docs, problems)) return result;
  // A full copy to compare with before writing. New documents are only appended to docs, so an
  // index below original.size() means the same file in both.
  const Documents original = docs;

  // Which names exist, and as what.
  std::map<std::string, std::string> typeOf;
  // emplace keeps the first type when two entries share a name.
  for (auto& [rel, doc] : docs)
    for (ordered_json* e : Entries(doc)) typeOf.emplace(EntryText(*e, "name"), EntryText(*e, "type"));

  // Every row gets an asset before any row is read: the readers resolve names against all sheets.
  std::vector<std::vector<std::string>> rowNames(rowSheets.size());  // asset names in sheet order
  // The three lists share their indexes: [k][i] is the i-th accepted row of sheet k. The pointers
  // lead into sheets, which the caller keeps unchanged during the import.
  std::vector<std::vector<const ordered_json*>> rowCells(rowSheets.size());
  std::vector<std::vector<size_t>> rowNumbers(rowSheets.size());  // 1-based, for reports
  for (size_t k = 0; k < rowSheets.size(); ++k) {
    const RowSheet& rs = rowSheets[k];
    const std::string& sheetName = rs.sheet.SheetName;
    auto found = sheets.find(sheetName);
    // A sheet that was not handed in simply has no rows, so a run with part of the sheets is
    // possible.
    if (found == sheets.end() || !found->second.is_array()) continue;
    std::set<std::string> seen;
    size_t number = 0;
    for (const ordered_json& row : found->second) {
      // Counted before the checks, so skipped rows keep their number: if row 2 has no Name, the
      // next one is still reported as row 3.
      ++number;
      std::string where = sheetName + " row " + std::to_string(number);
      std::string name = Text(row, "Name");
      if (name.empty()) {
        problems.push_back(where + ": no Name; row skipped");
        continue;
      }
      if (!seen.insert(name).second) {
        problems.push_back(where + ": " + name + " is named twice in the sheet; the later row skipped");
        continue;
      }
      auto type = typeOf.find(name);
      // A name belongs to one class across all documents and sheets. If the class agrees, the row
      // updates the existing asset; if not, the row is dropped before it can reach an asset of
      // another kind.
      if (type != typeOf.end() && type->second != rs.sheet.Script) {
        problems.push_back(where + ": " + name + " is already a " + type->second + "; row skipped");
        continue;
      }
      if (type == typeOf.end()) {
        const std::string& file = rs.sheet.FolderPath;
        auto target = std::find_if(docs.begin(), docs.end(), [&](const auto& d) { return d.first == file; });
        if (target == docs.end()) {
          docs.emplace_back(file, ordered_json{{"assets", ordered_json::array()}});
          // Growing docs can move its elements, which makes the earlier iterator useless, so it is
          // taken again from the end.
          target = std::prev(docs.end());
        }
        // A file that is one bare asset is turned into a list with that asset in first place, so
        // that the new entry can join it.
        if (!target->second.contains("assets")) {
          ordered_json single = std::move(target->second);
          target->second = ordered_json::object();
          target->second["assets"] = ordered_json::array();
          target->second["assets"].push_back(std::move(single));
        }
        ordered_json entry = ordered_json::object();
        entry["type"] = rs.sheet.Script;
        entry["name"] = name;
        entry["fields"] = ordered_json::object();
        if (rs.role == Role::Plant || rs.role == Role::Animal || rs.role == Role::Furniture) {
          // A new kind is named by its own term and sits in its sheet's category.
          const std::string area = rs.role == Role::Furniture ? "Furniture/" : "Farm/";
          // A furniture row named OakTable gets "Furniture/OakTable", while a plant or animal gets
          // the "Farm/" prefix. Existing assets keep the name and category they have.
          entry["fields"]["furnitureName"] = area + name;
          entry["fields"]["furnitureCategoryBase"] = ordered_json(rs.category);
        }
        target->second["assets"].push_back(std::move(entry));
        // Recorded at once, so a later sheet with the same name finds this entry and does not add
        // a second one.
        typeOf.emplace(name, rs.sheet.Script);
        result.createdAssets.push_back(rs.sheet.Script + " " + name);
      }
      rowNames[k].push_back(name);
      rowCells[k].push_back(&row);
      rowNumbers[k].push_back(number);
    }
  }

  {
    zeve::LogCapture capture;
    std::vector<std::pair<std::string, json>> plain;
    // The database gets plain JSON copies. docs keeps its key order and is not touched until the
    // merge near the end.
    for (const auto& [rel, doc] : docs) plain.emplace_back(rel, json::parse(doc.dump()));
    zeve::AssetDatabase::LoadDocuments(plain);
    // Warnings and errors from loading become problems, except for the log's own summary line,
    // which would only repeat that there were some.
    for (const zeve::LogLine& line : capture.Lines())
      if (line.level != zeve::LogLevel::Info && line.text.rfind("The errors above come from", 0) != 0)
        problems.push_back("load: " + line.text);
  }

  PackageCookingDatalist package;
  for (size_t k = 0; k < rowSheets.size(); ++k) {
    const auto& names = rowNames[k];
    // Only the cooking roles have a list in the package. Farm and furniture rows are looked up by
    // name in the reading loop below.
    switch (rowSheets[k].role) {
      case Role::CookingStation: Collect(names, package.CookingStationDataList); break;
      case Role::ProcessStation: Collect(names, package.ProcessdStationDataList); break;
      case Role::FoodSubGroup: Collect(names, package.FoodSubGroupDataList); break;
      case Role::Ingredient: Collect(names, package.IngredientDataList); break;
      case Role::ProcessedIngredient: Collect(names, package.ProcessedIngredientDataList); break;
      case Role::Menu: Collect(names, package.MenuDataList); break;
      default: break;
    }
  }
  // Raw ingredients go in before the processed ones, each group in its sheet's order.
  for (IngredientData* raw : package.IngredientDataList) package.AllIngredientDataList.push_back(raw);
  for (ProcessedIngredientData* made : package.ProcessedIngredientDataList) package.AllIngredientDataList.push_back(made);
  const fs::path art = dir.parent_path() / "Assets";
  std::map<std::string, std::vector<const zeve::Sprite*>> folders;  // pictures by folder, read once
  // Returning a reference is fine because elements of a std::map stay in place when others are
  // added. An empty folder name gives an empty list; passed on to SpritesIn, it would list the art
  // root itself.
  auto pictures = [&](const std::string& folder) -> const std::vector<const zeve::Sprite*>& {
    auto it = folders.find(folder);
    if (it == folders.end()) it = folders.emplace(folder, folder.empty() ? std::vector<const zeve::Sprite*>{} : SpritesIn(art, folder)).first;
    return it->second;
  };
  package.FoodSprite = pictures(settings.spriteFolderPath);
  package.DishSprite = pictures(settings.dishSpriteFolderPath);
  package.IngredientSprite = pictures(settings.ingredientSpriteFolderPath);
  package.PlantSprite = pictures(settings.PlantData.SpriteFolderPath);
  // A missing table becomes an empty list, so receivers find an array in any case.
  auto table = [&](const std::string& name) {
    auto it = sheets.find(name);
    return it != sheets.end() && it->second.is_array() ? it->second : ordered_json::array();
  };
  package.CookingLevel = table(settings.menuSheetName);
  package.CookingUpgrade = table(settings.upgradeCookingNameSheet);
  package.ProcessedUpgrade = table(settings.upgradeProcessedNameSheet);

  // Rows are read one by one: a row that cannot be read is reported and the rest go on. The farm
  // and furniture kinds write back only the members their row changed.
  std::map<std::string, ordered_json> changedKinds;
  for (size_t k = 0; k < rowSheets.size(); ++k) {
    const RowSheet& rs = rowSheets[k];
    const std::string& sheetName = rs.sheet.SheetName;
    const auto& names = rowNames[k];
    const auto& cells = rowCells[k];
    for (size_t i = 0; i < names.size(); ++i) {
      const std::string where = sheetName + " row " + std::to_string(rowNumbers[k][i]) + ": " + names[i] + ": ";
      zeve::DataAsset* asset = zeve::AssetDatabase::FindAny(names[i]);
      auto* kind = dynamic_cast<Tessarets::FurnitureData::FurnitureBaseSO*>(asset);
      // The state before the row is read, for the comparison below. kind is null for assets that
      // are not furniture kinds, and those are written through ExportFields alone.
      const ordered_json before = kind ? KindFields(*kind) : ordered_json();
      // One try block for each row, so an exception costs that row and not the import. The
      // continue statements inside also skip the comparison, as no reader has run by then.
      try {
        if (rs.role == Role::Furniture) {
          if (!kind) {
            problems.push_back(where + "no furniture kind took the row");
            continue;
          }
          FurnitureRowResult read = ReadFurnitureRow(*kind, {names[i], *cells[i]}, pictures(rs.sheet.SpriteFolderPath), rs.subType);
          for (const std::string& p : read.problems) problems.push_back(where + p);
        } else {
          auto* reader = dynamic_cast<IExtensionCookingData*>(asset);
          if (!reader) {
            problems.push_back(where + "no asset took the row");
            continue;
          }
          // The farm readers say through the log what they could not read.
          std::optional<zeve::LogCapture> capture;
          // Captured only for farm kinds, and for one row at a time, so that each message gets the
          // sheet, row and name it belongs to. For cooking assets the lines go to the log as
          // usual.
          if (kind) capture.emplace();
          reader->InitData({names[i], *cells[i]}, package);
          if (capture)
            for (const zeve::LogLine& line : capture->Lines())
              if (line.level != zeve::LogLevel::Info) problems.push_back(where + line.text);
        }
      } catch (const std::exception& e) {
        // Members that were set before the exception stay set, and for furniture kinds they still
        // count as changes below.
        problems.push_back(where + "row not read (" + e.what() + ")");
      }
      if (!kind) continue;
      const ordered_json after = KindFields(*kind);
      // If a row moves the price from 40 to 50 and leaves the rest, this holds {"price": 50}.
      // Members that did not change are not written, so the file does not fill up with defaults.
      ordered_json changed = ordered_json::object();
      for (auto it = after.begin(); it != after.end(); ++it)
        if (!before.contains(it.key()) || before[it.key()] != it.value()) changed[it.key()] = it.value();
      changedKinds[names[i]] = std::move(changed);
    }
  }

  auto* lists = settings.AllManageSoUsingDataFromSheetSo.get();
  // Without the receiver list the catalogue could not follow the new assets, so the import ends
  // here with no file written.
  if (!lists) {
    problems.push_back("GoogleSheetSaveData: AllManageSoUsingDataFromSheetSo names no receiver list; nothing written");
    return result;
  }
  {
    zeve::LogCapture capture;
    try {
      // The returned count is not needed: a skipped entry is also logged as an error, which the
      // capture turns into a problem.
      lists->SetDataToAllManage(package);
    } catch (const std::exception& e) {
      problems.push_back(lists->name() + ": hand-off stopped (" + e.what() + ")");
    }
    for (const zeve::LogLine& line : capture.Lines())
      if (line.level != zeve::LogLevel::Info) problems.push_back(line.text);
  }

  // Goes through all entries and not just those with a row, because the receivers have changed
  // catalogue assets that no sheet names.
  for (auto& [rel, doc] : docs)
    for (ordered_json* e : Entries(doc)) {
      const std::string name = EntryText(*e, "name");
      const zeve::DataAsset* asset = zeve::AssetDatabase::FindAny(name);
      // An entry that did not load, or whose name now leads to an asset of another class, is left
      // alone; otherwise it would be given another asset's values.
      if (!asset || asset->typeName() != EntryText(*e, "type")) continue;
      ordered_json& fields = (*e)["fields"];
      if (!fields.is_object()) fields = ordered_json::object();
      ordered_json fresh = ordered_json::object();
      ExportFields(*asset, fresh);
      // Row changes are laid over the exported members. A kind without a branch in ExportFields
      // gets its values from here alone.
      if (auto changed = changedKinds.find(name); changed != changedKinds.end()) fresh.update(changed->second);
      MergeInto(fields, fresh);
    }

  for (size_t i = 0; i < docs.size(); ++i) {
    // A document past the end of original is new and is written in any case. An unchanged one is
    // passed over, so its file keeps the layout it had instead of being rewritten with an indent
    // of two.
    if (i < original.size() && docs[i].second == original[i].second) continue;
    std::string error;
    if (WriteFile(assets / docs[i].first, docs[i].second.dump(2) + "\n", error))
      result.writtenFiles.push_back(docs[i].first);
    else
      problems.push_back(error);
  }
  // True means that the import ran to its end. Problems with rows, loading or single files can
  // still be listed, so callers should look at problems too.
  result.ok = true;
  return result;
}

}  // namespace sheet

#include "Scripts/Tessarets/GoogleSheetData/SheetImporter.h"

#include <algorithm>
#include <fstream>
#include <iterator>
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
#include "Scripts/Tessarets/FurnitureData/CookingCounterSO.h"
#include "Scripts/Tessarets/FurnitureData/PreparationCounterSO.h"
#include "Scripts/Tessarets/GoogleSheetData/AllManageSOUsingDataFromSheetSO.h"
#include "Scripts/Tessarets/GoogleSheetData/GoogleSheetVizFetcher.h"
#include "Scripts/Tessarets/Station/CookingStationManageSO.h"

namespace sheet {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using nlohmann::ordered_json;
using Tessarets::FoodSubGroup::FoodSubGroupDataSO;
using Tessarets::FurnitureData::CookingCounterSO;
using Tessarets::FurnitureData::PreparationCounterSO;

constexpr std::size_t kMaxExportBytes = std::size_t{16} << 20;

// The row sheets: which asset type each row becomes, and where new ones are written.
struct RowSheet {
  const char* sheet;
  const char* type;
  const char* file;
};
const RowSheet kRowSheets[] = {
    {"CookingStation", "CookingStationDataSO", "Station/CookingStations.json"},
    {"ProcessStation", "ProcessedStationDataSO", "Station/ProcessedStations.json"},
    {"FoodSubGroup", "FoodSubGroupDataSO", "Food/FoodSubGroups.json"},
    {"Ingredient", "IngredientData", "Food/Ingredients.json"},
    {"ProcessedIngredient", "ProcessedIngredientData", "Food/ProcessedIngredients.json"},
    {"Menu", "MenuData", "Food/Dishes.json"},
};

// Documents keep their key order, so an import changes only the values it set.
using Documents = std::vector<std::pair<std::string, ordered_json>>;

// The asset entries of a document: its "assets" list, or the document itself.
std::vector<ordered_json*> Entries(ordered_json& doc) {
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

std::string EntryText(const ordered_json& entry, const char* key) {
  auto it = entry.is_object() ? entry.find(key) : entry.end();
  return entry.is_object() && it != entry.end() && it->is_string() ? it->get<std::string>() : "";
}

bool ReadDocuments(const fs::path& assets, Documents& docs, std::vector<std::string>& problems) {
  std::error_code ec;
  if (!fs::is_directory(assets, ec)) {
    problems.push_back(assets.string() + ": no such folder");
    return false;
  }
  std::vector<fs::path> files;
  for (fs::recursive_directory_iterator it(assets, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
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
  json j = value;
  return ordered_json::parse(j.dump());
}

// The members the row readers and receivers set, written back over the designer fields.
void ExportFields(const zeve::DataAsset& asset, ordered_json& fields) {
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

// Writes `fresh` over `old` changing only what differs, so a designer's 3 stays 3 (not 3.0)
// and the keys of a record keep the designer's order.
void MergeInto(ordered_json& old, const ordered_json& fresh) {
  if (old == fresh) return;
  if (old.is_object() && fresh.is_object()) {
    for (auto it = fresh.begin(); it != fresh.end(); ++it) {
      if (!old.contains(it.key())) old[it.key()] = it.value();
      else MergeInto(old[it.key()], it.value());
    }
    return;
  }
  if (old.is_array() && fresh.is_array()) {
    if (old.size() > fresh.size()) old.erase(old.begin() + static_cast<std::ptrdiff_t>(fresh.size()), old.end());
    for (size_t i = 0; i < fresh.size(); ++i) {
      if (i < old.size()) MergeInto(old[i], fresh[i]);
      else old.push_back(fresh[i]);
    }
    return;
  }
  old = fresh;
}

std::vector<const zeve::Sprite*> SpritesIn(const fs::path& artRoot, const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(artRoot / folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == ".svg") names.push_back(it->path().filename().string());
  std::sort(names.begin(), names.end());
  std::vector<const zeve::Sprite*> out;
  for (const std::string& n : names)
    if (const zeve::Sprite* s = zeve::Sprite::Load(folder + "/" + n)) out.push_back(s);
  return out;
}

template <class T>
void Collect(const std::vector<std::string>& names, std::vector<T*>& list) {
  for (const std::string& n : names)
    if (T* asset = zeve::AssetDatabase::Find<T>(n)) list.push_back(asset);
}

bool WriteFile(const fs::path& file, const std::string& text, std::string& error) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  fs::path temp = file;
  temp += ".import-tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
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

bool ReadCsv(std::string_view text, Records& records, std::string* error) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::vector<std::string>> lines;
  std::vector<std::string> line;
  std::string cell;
  bool quoted = false, any = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quoted) {
      if (c != '"') cell += c;
      else if (i + 1 < text.size() && text[i + 1] == '"') cell += '"', ++i;
      else quoted = false;
      continue;
    }
    if (c == '"') quoted = any = true;
    else if (c == ',') line.push_back(std::move(cell)), cell.clear(), any = true;
    else if (c == '\n' || c == '\r') {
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
  if (any || !cell.empty()) line.push_back(std::move(cell)), lines.push_back(std::move(line));
  if (lines.empty()) {
    if (error) *error = "no header line";
    return false;
  }
  const std::vector<std::string>& header = lines.front();
  Records out = Records::array();
  for (size_t r = 1; r < lines.size(); ++r) {
    if (lines[r].size() == 1 && lines[r][0].empty()) continue;  // a blank line
    ordered_json record = ordered_json::object();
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
  if (file.extension() == ".csv") return ReadCsv(text, records, error);
  std::string raw;
  if (!GoogleSheetVizFetcher::CutWrapper(text, raw, error)) return false;
  return GoogleSheetVizFetcher::Reshape(raw, records, error);
}

bool ReadExports(const fs::path& folder, Sheets& sheets, std::vector<std::string>& problems) {
  bool ok = true;
  for (const std::string& name : kSheets) {
    std::error_code ec;
    fs::path json = folder / (name + ".json"), csv = folder / (name + ".csv");
    bool hasJson = fs::exists(json, ec), hasCsv = fs::exists(csv, ec);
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

ImportResult ImportSheets(const fs::path& dataDir, const Sheets& sheets) {
  ImportResult result;
  auto& problems = result.problems;
  fs::path dir = fs::absolute(dataDir).lexically_normal();
  if (dir.filename().empty()) dir = dir.parent_path();
  const fs::path assets = dir / "Assets";
  zeve::Paths::SetResourceRoot(dir.parent_path());

  Documents docs;
  if (!ReadDocuments(assets, docs, problems)) return result;
  const Documents original = docs;

  // Which names exist, and as what.
  std::map<std::string, std::string> typeOf;
  for (auto& [rel, doc] : docs)
    for (ordered_json* e : Entries(doc)) typeOf.emplace(EntryText(*e, "name"), EntryText(*e, "type"));

  // Every row gets an asset before any row is read: the readers resolve names against all sheets.
  std::map<std::string, std::vector<std::string>> rowNames;  // sheet -> asset names in sheet order
  std::map<std::string, std::vector<const ordered_json*>> rowCells;
  for (const RowSheet& rs : kRowSheets) {
    auto found = sheets.find(rs.sheet);
    if (found == sheets.end() || !found->second.is_array()) continue;
    std::set<std::string> seen;
    size_t number = 0;
    for (const ordered_json& row : found->second) {
      ++number;
      std::string where = std::string(rs.sheet) + " row " + std::to_string(number);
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
      if (type != typeOf.end() && type->second != rs.type) {
        problems.push_back(where + ": " + name + " is already a " + type->second + "; row skipped");
        continue;
      }
      if (type == typeOf.end()) {
        auto target = std::find_if(docs.begin(), docs.end(), [&](const auto& d) { return d.first == rs.file; });
        if (target == docs.end()) {
          docs.emplace_back(rs.file, ordered_json{{"assets", ordered_json::array()}});
          target = std::prev(docs.end());
        }
        if (!target->second.contains("assets")) {
          ordered_json single = std::move(target->second);
          target->second = ordered_json::object();
          target->second["assets"] = ordered_json::array();
          target->second["assets"].push_back(std::move(single));
        }
        ordered_json entry = ordered_json::object();
        entry["type"] = rs.type;
        entry["name"] = name;
        entry["fields"] = ordered_json::object();
        target->second["assets"].push_back(std::move(entry));
        typeOf.emplace(name, rs.type);
        result.createdAssets.push_back(std::string(rs.type) + " " + name);
      }
      rowNames[rs.sheet].push_back(name);
      rowCells[rs.sheet].push_back(&row);
    }
  }

  {
    zeve::LogCapture capture;
    std::vector<std::pair<std::string, json>> plain;
    for (const auto& [rel, doc] : docs) plain.emplace_back(rel, json::parse(doc.dump()));
    zeve::AssetDatabase::LoadDocuments(plain);
    for (const zeve::LogLine& line : capture.Lines())
      if (line.level != zeve::LogLevel::Info && line.text.rfind("The errors above come from", 0) != 0)
        problems.push_back("load: " + line.text);
  }

  PackageCookingDatalist package;
  Collect(rowNames["CookingStation"], package.CookingStationDataList);
  Collect(rowNames["ProcessStation"], package.ProcessdStationDataList);
  Collect(rowNames["FoodSubGroup"], package.FoodSubGroupDataList);
  Collect(rowNames["Ingredient"], package.IngredientDataList);
  Collect(rowNames["ProcessedIngredient"], package.ProcessedIngredientDataList);
  Collect(rowNames["Ingredient"], package.AllIngredientDataList);
  Collect(rowNames["ProcessedIngredient"], package.AllIngredientDataList);
  Collect(rowNames["Menu"], package.MenuDataList);
  const fs::path art = dir.parent_path() / "Assets";
  package.FoodSprite = SpritesIn(art, "Food/Dish");
  package.DishSprite = package.FoodSprite;
  package.IngredientSprite = SpritesIn(art, "Food/Ingredient");
  auto table = [&](const char* name) {
    auto it = sheets.find(name);
    return it != sheets.end() && it->second.is_array() ? it->second : ordered_json::array();
  };
  package.CookingLevel = table("CookingLevel");
  package.CookingUpgrade = table("CookingUpgrade");
  package.ProcessedUpgrade = table("ProcessedUpgrade");

  // Rows are read one by one: a row that cannot be read is reported and the rest go on.
  for (const RowSheet& rs : kRowSheets) {
    const auto& names = rowNames[rs.sheet];
    const auto& cells = rowCells[rs.sheet];
    for (size_t i = 0; i < names.size(); ++i) {
      auto* reader = dynamic_cast<IExtensionCookingData*>(zeve::AssetDatabase::FindAny(names[i]));
      if (!reader) {
        problems.push_back(std::string(rs.sheet) + ": " + names[i] + ": no asset took the row");
        continue;
      }
      try {
        reader->InitData({names[i], *cells[i]}, package);
      } catch (const std::exception& e) {
        problems.push_back(std::string(rs.sheet) + ": " + names[i] + ": row not read (" + e.what() + ")");
      }
    }
  }

  auto lists = zeve::AssetDatabase::All<AllManageSOUsingDataFromSheetSO>();
  if (lists.empty()) {
    problems.push_back("Assets/: no AllManageSOUsingDataFromSheetSO asset names the receivers; nothing written");
    return result;
  }
  {
    zeve::LogCapture capture;
    for (AllManageSOUsingDataFromSheetSO* list : lists) {
      try {
        list->SetDataToAllManage(package);
      } catch (const std::exception& e) {
        problems.push_back(list->name() + ": hand-off stopped (" + e.what() + ")");
      }
    }
    for (const zeve::LogLine& line : capture.Lines())
      if (line.level != zeve::LogLevel::Info) problems.push_back(line.text);
  }

  for (auto& [rel, doc] : docs)
    for (ordered_json* e : Entries(doc)) {
      const zeve::DataAsset* asset = zeve::AssetDatabase::FindAny(EntryText(*e, "name"));
      if (!asset || asset->typeName() != EntryText(*e, "type")) continue;
      ordered_json& fields = (*e)["fields"];
      if (!fields.is_object()) fields = ordered_json::object();
      ordered_json fresh = ordered_json::object();
      ExportFields(*asset, fresh);
      MergeInto(fields, fresh);
    }

  for (size_t i = 0; i < docs.size(); ++i) {
    if (i < original.size() && docs[i].second == original[i].second) continue;
    std::string error;
    if (WriteFile(assets / docs[i].first, docs[i].second.dump(2) + "\n", error))
      result.writtenFiles.push_back(docs[i].first);
    else
      problems.push_back(error);
  }
  result.ok = true;
  return result;
}

}  // namespace sheet

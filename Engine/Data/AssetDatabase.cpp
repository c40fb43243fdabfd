/*
 * Builds data assets from JSON entries and keeps each beside the fields and source it came from. A
 * load fills a separate store in two steps, first making the assets by their registered types and
 * then reading their fields, while the references met on the way are noted in a LoadContext. The
 * references are checked once the whole store is read, and the store then replaces the live one.
 * Lookups, resets and Add work on the live store, and the generation counter rises with each load,
 * clear or successful Add.
 */
#include "Engine/Data/AssetDatabase.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Data/AssetFileReader.h"
#include "Engine/Data/DataAssetRef.h"

namespace zeve {
namespace fs = std::filesystem;
namespace {

// Filled while the program loads (one entry per asset type): no reset.
struct MakerTable {
  std::map<std::string, AssetDatabase::Maker> m;
};
std::map<std::string, AssetDatabase::Maker>& Makers() { return EngineState::Of<MakerTable>().m; }

struct Entry {
  std::unique_ptr<DataAsset> asset;
  nlohmann::json fields;
  std::string source;
};

// byName holds positions in entries, which stay right because entries are only appended or the
// last one removed. Growing the vector moves the Entry objects but not the heap-allocated assets,
// so a DataAsset pointer survives a later Add.
struct Store {
  std::vector<Entry> entries;
  std::unordered_map<std::string, size_t> byName;

  const Entry* Find(const std::string& name) const {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : &entries[it->second];
  }
};

struct LoadContext;

struct State {
  Store live;
  LoadContext* loading = nullptr;  // set while the assets of a load read their fields
  void Reset() {
    // Clear rather than a plain emptying of live, so that the generation rises too.
    AssetDatabase::Clear();
    loading = nullptr;
  }
};
State& S() { return EngineState::Of<State>(); }
Store& Live() { return S().live; }

struct NotedRef {
  size_t owner;  // entry index
  std::string name;
  detail::AssetTypeCheck check;
  detail::AssetTypeName wanted;
};

// A local of LoadDocuments or Add; State::loading points at it only while fields are read. current
// must be set before each asset reads, since a noted reference takes its owner from it.
struct LoadContext {
  size_t current = 0;
  std::vector<NotedRef> refs;
};

// Where in an asset's fields a name is written, as "list[2].member" paths.
void CollectPaths(const nlohmann::json& j, const std::string& name, const std::string& path,
                  std::vector<std::string>& out) {
  if (j.is_string() && j.get_ref<const std::string&>() == name) {
    out.push_back(path);
  } else if (j.is_object()) {
    for (const auto& [key, value] : j.items()) CollectPaths(value, name, path.empty() ? key : path + "." + key, out);
  } else if (j.is_array()) {
    for (size_t i = 0; i < j.size(); ++i) CollectPaths(j[i], name, path + "[" + std::to_string(i) + "]", out);
  }
}

// The caller puts the outer quotes, so two hits print as 'main', 'extra[1]'. Any string equal to
// the name counts, even one that is not a reference; "?" means the name is not written in the
// fields.
std::string FieldPathsNaming(const nlohmann::json& fields, const std::string& name) {
  std::vector<std::string> paths;
  CollectPaths(fields, name, "", paths);
  std::string joined;
  for (const std::string& p : paths) joined += (joined.empty() ? "" : "', '") + p;
  return joined.empty() ? "?" : joined;
}

std::string Describe(const Entry& e) {
  return "asset '" + e.asset->name() + "' (" + e.asset->typeName() + ", " + e.source + ")";
}

// Adds one entry of a document to the store; false when it was reported and skipped.
bool AddEntry(Store& store, const nlohmann::json& item, const std::string& source) {
  if (!item.is_object()) {
    Log::Error("Data file " + source + ": an asset must be an object with \"type\", \"name\" and \"fields\"; skipped");
    return false;
  }
  // A missing key and a value that is not a string both come back empty, so "name": 5 is refused
  // by the same test as no name at all.
  auto text = [&](const char* key) -> std::string {
    auto it = item.find(key);
    return (it != item.end() && it->is_string()) ? it->get<std::string>() : std::string();
  };
  std::string type = text("type");
  std::string name = text("name");
  if (type.empty() || name.empty()) {
    Log::Error("Data file " + source + ": an asset needs a non-empty string \"type\" and \"name\"; skipped " +
               item.dump().substr(0, 80));
    return false;
  }
  auto maker = Makers().find(type);
  if (maker == Makers().end()) {
    Log::Error("Data file " + source + ": asset '" + name + "' has unknown type '" + type +
               "' (register it with ZEVE_REGISTER_ASSET); skipped");
    return false;
  }
  if (const Entry* first = store.Find(name)) {
    Log::Error("Data file " + source + ": asset name '" + name + "' is already used by " + Describe(*first) +
               "; names are identities, rename one. The second is skipped");
    return false;
  }
  // Missing or null "fields" becomes an empty object, so Deserialize is handed an object in every
  // case.
  nlohmann::json fields = nlohmann::json::object();
  if (auto f = item.find("fields"); f != item.end() && !f->is_null()) {
    if (!f->is_object()) {
      Log::Error("Data file " + source + ": \"fields\" of asset '" + name + "' must be an object; skipped");
      return false;
    }
    fields = *f;
  }
  Entry e{maker->second(), std::move(fields), source};
  detail::SetAssetIdentity(*e.asset, name, type);
  // The size before the push is the slot the entry is about to take: 0 for the first asset.
  store.byName.emplace(name, store.entries.size());
  store.entries.push_back(std::move(e));
  return true;
}

// Reads fields, telling which asset logged when the reading logs errors.
bool ReadFields(DataAsset& asset, const nlohmann::json& fields, const std::string& what) {
  // Deserialize returns nothing, so a bad field shows only as a higher error count: 4 before and 6
  // after means the read failed, though the asset may be partly filled.
  int errorsBefore = Log::ErrorCount();
  FieldSource source(what);
  try {
    asset.Deserialize(fields);
  } catch (const std::exception& e) {
    Log::Error("Reading " + what + " failed: " + e.what());
    return false;
  }
  if (Log::ErrorCount() == errorsBefore) return true;
  Log::Error("The errors above come from " + what + "; fix its fields");
  return false;
}

// Needs a store with all its entries in place, so that an asset may name one that comes later in
// the files. An unknown name and a wrong type each count as one problem.
int CheckReferences(const Store& store, const std::vector<NotedRef>& refs) {
  int problems = 0;
  for (const NotedRef& ref : refs) {
    const Entry& owner = store.entries[ref.owner];
    const Entry* target = store.Find(ref.name);
    if (target && ref.check(*target->asset)) continue;
    std::string where = FieldPathsNaming(owner.fields, ref.name);
    std::string what = target ? "names " + Describe(*target) + ", not a " + ref.wanted()
                              : "names '" + ref.name + "', but no asset has that name (wanted a " + ref.wanted() + ")";
    Log::Error(Describe(owner) + ", field '" + where + "', " + what);
    ++problems;
  }
  return problems;
}

}  // namespace

namespace detail {
void SetAssetIdentity(DataAsset& asset, const std::string& name, const std::string& typeName) {
  asset.name_ = name;
  asset.typeName_ = typeName;
}

void NoteDataAssetRef(const std::string& name, AssetTypeCheck check, AssetTypeName wanted) {
  // Outside a load nothing is noted, so the read that ResetToDesigner does leaves references
  // unchecked.
  if (!S().loading) return;
  for (const NotedRef& r : S().loading->refs)  // one report per asset, name and wanted type
    if (r.owner == S().loading->current && r.check == check && r.name == name) return;
  S().loading->refs.push_back({S().loading->current, name, check, wanted});
}
}  // namespace detail

bool AssetDatabase::RegisterType(const char* typeName, Maker maker) {
  // A second registration under the same name replaces the first. The result is always true, so
  // that the registering macro can run this as the initialiser of a static bool.
  Makers()[typeName] = maker;
  return true;
}

bool AssetDatabase::HasType(const std::string& typeName) { return Makers().count(typeName) > 0; }

int AssetDatabase::LoadAll() { return LoadFrom(Paths::DataPath("Assets")); }

int AssetDatabase::LoadFrom(const fs::path& folder) {
  int problems = 0;
  // Read counts the files it had to leave out into problems. With one unparsable file and two bad
  // references the result is 3.
  std::vector<std::pair<std::string, nlohmann::json>> documents = AssetFileReader::Read(folder, problems);
  return problems + LoadDocuments(documents);
}

int AssetDatabase::LoadJson(const nlohmann::json& document) { return LoadDocuments({{"<memory>", document}}); }

int AssetDatabase::LoadDocuments(const std::vector<std::pair<std::string, nlohmann::json>>& documents) {
  int problems = 0;
  // Lookups still answer from the previous load until the swap below, so an asset that looked up
  // another while reading its fields would get an old one or null.
  Store staging;
  for (const auto& [source, doc] : documents) {
    if (doc.is_object() && doc.contains("assets")) {
      const nlohmann::json& list = doc["assets"];
      if (!list.is_array()) {
        Log::Error("Data file " + source + ": \"assets\" must be a list; file skipped");
        ++problems;
        continue;
      }
      for (const auto& item : list)
        if (!AddEntry(staging, item, source)) ++problems;
    } else if (!AddEntry(staging, doc, source)) {
      ++problems;
    }
  }

  LoadContext context;
  S().loading = &context;
  for (size_t i = 0; i < staging.entries.size(); ++i) {
    context.current = i;
    Entry& e = staging.entries[i];
    // An asset whose fields fail is counted but stays in the store; Add, by contrast, removes it.
    if (!ReadFields(*e.asset, e.fields, Describe(e))) ++problems;
  }
  S().loading = nullptr;
  problems += CheckReferences(staging, context.refs);

  // This destroys the assets of the previous load, so raw pointers to them must not be used
  // afterwards.
  Live() = std::move(staging);
  ++generation_;
  return problems;
}

DataAsset* AssetDatabase::Add(const nlohmann::json& item, const std::string& source) {
  Store& live = Live();
  // Taken before AddEntry, so it is the position of the new entry if one is added.
  const size_t index = live.entries.size();
  if (!AddEntry(live, item, source)) return nullptr;
  LoadContext context;
  context.current = index;
  S().loading = &context;
  bool ok = ReadFields(*live.entries[index].asset, live.entries[index].fields, Describe(live.entries[index]));
  S().loading = nullptr;
  // Checked against the live store, which already holds the new entry, so the asset may refer to
  // those loaded earlier or to itself.
  if (ok) ok = CheckReferences(live, context.refs) == 0;
  if (!ok) {
    // The new entry is the last, so removing it leaves the other positions in byName valid. The
    // name goes first because it is read from the asset that pop_back destroys.
    live.byName.erase(live.entries[index].asset->name());
    live.entries.pop_back();
    return nullptr;
  }
  ++generation_;
  return live.entries[index].asset.get();
}

void AssetDatabase::Clear() {
  Live() = Store();
  ++generation_;
}

DataAsset* AssetDatabase::FindAny(const std::string& name) {
  const Entry* e = Live().Find(name);
  return e ? e->asset.get() : nullptr;
}

std::vector<DataAsset*> AssetDatabase::AllAssets() {
  std::vector<DataAsset*> out;
  out.reserve(Live().entries.size());
  for (const Entry& e : Live().entries) out.push_back(e.asset.get());
  return out;
}

size_t AssetDatabase::Count() { return Live().entries.size(); }

// The address is compared as well as the name, so another object with the same name is not taken
// for the held one. The pointer leads into the entry itself and may dangle after the next Add,
// load or clear.
const nlohmann::json* AssetDatabase::DesignerFields(const DataAsset& asset) {
  const Entry* e = Live().Find(asset.name());
  return (e && e->asset.get() == &asset) ? &e->fields : nullptr;
}

std::string AssetDatabase::SourceOf(const DataAsset& asset) {
  const Entry* e = Live().Find(asset.name());
  return (e && e->asset.get() == &asset) ? e->source : std::string();
}

bool AssetDatabase::ResetToDesigner(DataAsset& asset) {
  const Entry* e = Live().Find(asset.name());
  if (!e || e->asset.get() != &asset) {
    Log::Error("ResetToDesigner: '" + asset.name() + "' is not an asset loaded by the database; nothing reset");
    return false;
  }
  // The kept JSON is read into a new object and only the designer members are copied over, so the
  // live asset keeps its address and its other state. A level of 1 in the JSON that play raised to
  // 5 becomes 1 again.
  std::unique_ptr<DataAsset> fresh = Makers().find(asset.typeName())->second();  // it was loaded through it
  detail::SetAssetIdentity(*fresh, asset.name(), asset.typeName());
  ReadFields(*fresh, e->fields, Describe(*e));
  asset.CopyDesignerFields(*fresh);
  return true;
}

void AssetDatabase::ResetAllToDesigner() {
  // Works in place without raising the generation, so pointers to the assets stay good.
  for (Entry& e : Live().entries) ResetToDesigner(*e.asset);
}

void AssetDatabase::ReportMissing(const std::string& name, const DataAsset* found, const std::string& wanted) {
  if (found)
    Log::Error("Asset '" + name + "' is a " + found->typeName() + ", not a " + wanted);
  else
    Log::Error("No asset named '" + name + "' (wanted a " + wanted + "); check Data/Assets");
}

}  // namespace zeve

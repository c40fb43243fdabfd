/*
 * Keeps sprites in a two-level map, category then label, and fills it from JSON. Load looks in a
 * per-run cache first; on a miss it reads and parses the file and hands the document to Read,
 * which stores each sprite through Set. The lookups search with find and never add to the map, so
 * asking for an unknown name leaves the library unchanged.
 */
#include "Engine/Render/SpriteLibrary.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/JsonRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"

namespace zeve {

void SpriteLibrary::Set(const std::string& category, const std::string& label, const Sprite* sprite) {
  entries_[category][label] = sprite;
}

const Sprite* SpriteLibrary::GetSprite(const std::string& category, const std::string& label) const {
  auto c = entries_.find(category);
  if (c == entries_.end()) return nullptr;
  auto l = c->second.find(label);
  return l == c->second.end() ? nullptr : l->second;
}

const std::map<std::string, const Sprite*>* SpriteLibrary::GetCategory(const std::string& category) const {
  auto c = entries_.find(category);
  return c == entries_.end() ? nullptr : &c->second;
}

std::vector<std::string> SpriteLibrary::GetCategoryNames() const {
  std::vector<std::string> out;
  for (auto& [name, labels] : entries_) out.push_back(name);
  return out;
}

std::vector<std::string> SpriteLibrary::GetCategoryLabelNames(const std::string& category) const {
  std::vector<std::string> out;
  if (auto c = entries_.find(category); c != entries_.end())
    for (auto& [label, sprite] : c->second) out.push_back(label);
  return out;
}

bool SpriteLibrary::Read(const nlohmann::json& j, std::string* error) {
  if (!j.is_object()) {
    if (error) *error = "expected {\"category\": {\"label\": \"sprite path\"}}";
    return false;
  }
  for (auto& [category, labels] : j.items()) {
    if (!labels.is_object()) {
      if (error) *error = "category '" + category + "' is not an object of label: sprite path";
      return false;
    }
    // Creates the category even when it has no labels, so {"Hair": {}} makes GetCategory("Hair")
    // return an empty map, not null.
    entries_[category];
    for (auto& [label, path] : labels.items()) {
      if (!path.is_string()) {
        if (error) *error = "sprite of " + category + "/" + label + " is not a path";
        return false;
      }
      // A null from Sprite::Load is stored too: the label stays listed, while GetSprite answers
      // null as for an unknown one.
      Set(category, label, Sprite::Load(path.get<std::string>()));
    }
  }
  return true;
}

namespace {
// Read once a run: a new run may read its resources from another folder, and its sprites are new.
struct Loaded {
  std::map<std::string, std::unique_ptr<SpriteLibrary>> cache;
  void Reset() { cache.clear(); }
};
}  // namespace

const SpriteLibrary* SpriteLibrary::Load(const std::string& assetPath) {
  auto& cache = EngineState::Of<Loaded>().cache;
  if (auto it = cache.find(assetPath); it != cache.end()) return it->second.get();
  std::string bytes, error;
  auto file = Paths::AssetPath(assetPath);
  auto lib = std::make_unique<SpriteLibrary>();
  if (!ReadFileBytes(file, bytes)) {
    Log::Error("Sprite library '" + assetPath + "' not found at " + file.string());
    lib.reset();
  } else if (nlohmann::json doc; !ParseJson(bytes, doc, &error) || !lib->Read(doc, &error)) {
    Log::Error("Sprite library '" + assetPath + "' is malformed: " + error);
    // Read may have stored some entries before it failed; dropping the library keeps a half-filled
    // one from being handed out.
    lib.reset();
  }
  // A failure is cached as null, so the same path is neither read nor logged again until Reset
  // clears the cache.
  return (cache[assetPath] = std::move(lib)).get();
}

}  // namespace zeve

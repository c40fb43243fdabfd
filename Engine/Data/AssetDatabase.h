#pragma once
// AssetDatabase: every data asset of the game, loaded from JSON under Data/Assets/ (all
// sub-folders, files ending in .json, read in path order). A file holds one asset
//
//   {"type": "MenuData", "name": "Pancake", "fields": {"level": 1, "mainIngredient": "Flour"}}
//
// or several: {"assets": [ {...}, {...} ]}. Names are unique across all types.
//
// Loading reports every problem as an error and goes on: a file that is not JSON is skipped, an
// entry without type or name, of an unregistered type or reusing a name is skipped, and an
// DataAssetRef naming no asset or an asset of the wrong type is reported with the asset and field
// that named it (the reference then reads null). Main thread only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Data/DataAsset.h"

namespace zeve {

class AssetDatabase {
 public:
  using Maker = std::unique_ptr<DataAsset> (*)();
  static bool RegisterType(const char* typeName, Maker maker);
  static bool HasType(const std::string& typeName);

  // Replaces every loaded asset with those under Paths::DataPath("Assets").
  // Returns the number of problems reported (0: clean).
  static int LoadAll();
  static int LoadFrom(const std::filesystem::path& folder);
  // Same as loading files, from documents already parsed; `source` names each in messages.
  static int LoadDocuments(const std::vector<std::pair<std::string, nlohmann::json>>& documents);
  static int LoadJson(const nlohmann::json& document);
  // Adds one asset made at run time (an entry of the document form) to those loaded, read and
  // checked as a file's would be. Null (logged) when it is not added: a taken name, an unknown
  // type, fields that do not read or references to no asset. It lives until the next load or
  // clear, like the others.
  static DataAsset* Add(const nlohmann::json& item, const std::string& source);
  // Drops every asset (DataAssetRefs then read null).
  static void Clear();

  // The asset of that name when it is a T (or derives from T); null otherwise. Find is quiet,
  // Get logs an error naming what was found instead.
  template <class T>
  static T* Find(const std::string& name) {
    static_assert(std::is_base_of_v<DataAsset, T>, "AssetDatabase::Find<T>: T must derive from zeve::DataAsset");
    return dynamic_cast<T*>(FindAny(name));
  }
  template <class T>
  static T* Get(const std::string& name) {
    static_assert(std::is_base_of_v<DataAsset, T>, "AssetDatabase::Get<T>: T must derive from zeve::DataAsset");
    DataAsset* any = FindAny(name);
    T* typed = dynamic_cast<T*>(any);
    if (!typed) ReportMissing(name, any, DottedTypeName<T>());
    return typed;
  }
  static DataAsset* FindAny(const std::string& name);

  // Every T in load order (file path, then position in the file). Builds a list: keep it rather
  // than calling this each frame.
  template <class T>
  static std::vector<T*> All() {
    std::vector<T*> out;
    for (DataAsset* a : AllAssets())
      if (T* t = dynamic_cast<T*>(a)) out.push_back(t);
    return out;
  }
  static std::vector<DataAsset*> AllAssets();
  static size_t Count();

  // The "fields" object the asset was loaded from; null for an asset this database does not hold.
  static const nlohmann::json* DesignerFields(const DataAsset& asset);
  // The file the asset was read from, relative to the loaded folder ("" when not held here).
  // Checkers name it in their reports.
  static std::string SourceOf(const DataAsset& asset);
  // Puts the designer values back into a live asset (a new game uses it). Members the type's
  // ZEVE_ASSET_FIELDS does not list keep their values. False (and logged) for an unknown asset.
  static bool ResetToDesigner(DataAsset& asset);
  static void ResetAllToDesigner();

  // Changes with every load or clear; DataAssetRef uses it to drop what it had resolved.
  static std::uint32_t Generation() { return generation_; }
  // Only counts up, also across a reset of the state home: a DataAssetRef that outlives a reset
  // must still see that its asset is gone.
  struct GenerationCounter {
    std::uint32_t value = 1;
  };

 private:
  static void ReportMissing(const std::string& name, const DataAsset* found, const std::string& wanted);
  static inline std::uint32_t& generation_ = EngineState::Of<GenerationCounter>().value;
};

}  // namespace zeve

#define ZEVE_REGISTER_ASSET(Type)                                                                          \
  static_assert(!std::is_abstract_v<Type>,                                                                 \
                #Type " is abstract: list its designer members with ZEVE_ASSET_FIELDS(...) "               \
                      "(or ZEVE_ASSET_NO_FIELDS())");                                                      \
  [[maybe_unused]] static const bool zeve_asset_registered_##Type =                                        \
      ::zeve::detail::FieldReader<Type>::Keep() && ::zeve::AssetDatabase::RegisterType(                    \
      #Type, []() -> std::unique_ptr<::zeve::DataAsset> { return std::make_unique<Type>(); })

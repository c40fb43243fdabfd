#pragma once
// Data assets in save files: an asset's identity is its name, and the live asset of a name is
// found in the AssetDatabase. A DataAssetRef is written as the name alone.
#include <concepts>

#include "Engine/Data/DataAssetRef.h"
#include "Engine/Data/DataAsset.h"
#include "Engine/Save/ZsvRecord.h"

namespace zeve {

inline std::string ZsvAssetId(const DataAsset& asset) { return asset.name(); }

template <std::derived_from<DataAsset> T>
T* ZsvFindAsset(zsv::Tag<T>, const std::string& id) {
  return AssetDatabase::Find<T>(id);
}

}  // namespace zeve

namespace zeve::zsv {

template <class T>
struct Codec<DataAssetRef<T>> {
  static std::string Type() { return "ref"; }
  static Json Write(const DataAssetRef<T>& ref) { return ref.empty() ? Json(nullptr) : Json(ref.name()); }
  static bool Read(const Json& j, DataAssetRef<T>& out) {
    if (j.is_null()) return out = DataAssetRef<T>(), true;
    if (!j.is_string()) Mismatch(j, "an asset name");
    const std::string& name = j.get_ref<const std::string&>();
    if (!name.empty() && !AssetDatabase::Find<T>(name)) return LogUnknownAsset(name), false;
    out = DataAssetRef<T>(name);
    return true;
  }
};

}  // namespace zeve::zsv

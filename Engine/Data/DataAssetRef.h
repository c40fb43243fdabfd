#pragma once
// DataAssetRef<T>: a reference from designer data to another asset, written as the asset's name
// ("mainIngredient": "Flour"; null or "" for none). It resolves through AssetDatabase on first
// use after each load and remembers the answer, so reading it every frame costs one compare.
// Read inside an asset's fields, a name that is unknown or of another type is reported at load.
// Main thread only (it caches).
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>

#include "Engine/Core/TypeName.h"
#include "Engine/Data/AssetDatabase.h"

namespace zeve {

namespace detail {
using AssetTypeCheck = bool (*)(const DataAsset&);
using AssetTypeName = std::string (*)();
template <class T>
bool IsAssetOf(const DataAsset& asset) {
  return dynamic_cast<const T*>(&asset) != nullptr;
}
// Remembers a reference read while assets are being loaded, for the check that follows.
void NoteDataAssetRef(const std::string& name, AssetTypeCheck check, AssetTypeName wanted);
}  // namespace detail

template <class T>
class DataAssetRef {
 public:
  DataAssetRef() = default;
  DataAssetRef(std::nullptr_t) {}
  explicit DataAssetRef(std::string name) : name_(std::move(name)) {}
  DataAssetRef(T* asset) {  // NOLINT: implicit on purpose, like a pointer
    if (asset) {
      name_ = asset->name();
      cached_ = asset;
      generation_ = AssetDatabase::Generation();
    }
  }

  const std::string& name() const { return name_; }
  bool empty() const { return name_.empty(); }

  T* get() const {
    if (generation_ != AssetDatabase::Generation()) {
      cached_ = name_.empty() ? nullptr : AssetDatabase::Find<T>(name_);
      generation_ = AssetDatabase::Generation();
    }
    return cached_;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  // Same identity: the same name.
  bool operator==(const DataAssetRef& other) const { return name_ == other.name_; }
  bool operator==(const T* asset) const { return get() == asset; }
  bool operator<(const DataAssetRef& other) const { return name_ < other.name_; }

 private:
  std::string name_;
  mutable T* cached_ = nullptr;
  mutable std::uint32_t generation_ = 0;  // 0: never resolved
};

// Templates on the JSON type, so that only units that read or write one need the whole library.
template <class BasicJsonType, class T>
void from_json(const BasicJsonType& j, DataAssetRef<T>& ref) {
  if (j.is_null()) {
    ref = DataAssetRef<T>();
    return;
  }
  ref = DataAssetRef<T>(j.template get<std::string>());  // anything but a string is a type error
  if (!ref.empty()) detail::NoteDataAssetRef(ref.name(), &detail::IsAssetOf<T>, &DottedTypeName<T>);
}

template <class BasicJsonType, class T>
void to_json(BasicJsonType& j, const DataAssetRef<T>& ref) {
  if (ref.empty())
    j = nullptr;
  else
    j = ref.name();
}

}  // namespace zeve

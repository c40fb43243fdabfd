#pragma once
// DataAsset: a named record of designer data, loaded by AssetDatabase from Data/Assets/.
// The name is the asset's identity (saves, mail and imports use it), so it never changes.
// Assets also hold live game state; AssetDatabase::ResetToDesigner puts the designer values back.
//
//   class MenuData : public zeve::DataAsset {
//    public:
//     int level = 1;
//     zeve::DataAssetRef<IngredientData> mainIngredient;
//     ZEVE_ASSET_FIELDS(level, mainIngredient)
//   };
//   ZEVE_REGISTER_ASSET(MenuData);   // in MenuData.cpp; files then say "type": "MenuData"
//
// ZEVE_ASSET_FIELDS reads the listed members like ZEVE_FIELDS and also lets a reset copy exactly
// those members from a freshly read asset; members not listed (listeners, caches) keep their
// values. A kind of another asset type uses ZEVE_ASSET_FIELDS_WITH_BASE(Base, ...); an asset with
// no designer fields uses ZEVE_ASSET_NO_FIELDS().
//
// Two families that reference each other (a dish names its station, the station lists its
// dishes) cannot both read their references inline, because reading a DataAssetRef<T> needs T
// complete. One of them declares the readers in the class and defines them in its .cpp, where
// both types are known:
//
//   class MenuData : public zeve::DataAsset {            // MenuData.h: CookingStationDataSO
//     zeve::DataAssetRef<CookingStationDataSO> station;       // is only declared here
//     ZEVE_ASSET_FIELDS_DECLARED()
//   };
//   ZEVE_ASSET_FIELDS_DEFINE(MenuData, station, level)    // MenuData.cpp
//   ZEVE_ASSET_FIELDS_DEFINE_WITH_BASE(Kind, Base, ...)   // for a kind of another asset type
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Core/Fields.h"

namespace zeve {

class DataAsset;
namespace detail {
void SetAssetIdentity(DataAsset& asset, const std::string& name, const std::string& typeName);
}

class DataAsset {
 public:
  DataAsset() = default;
  virtual ~DataAsset() = default;
  DataAsset(const DataAsset&) = delete;
  DataAsset& operator=(const DataAsset&) = delete;

  const std::string& name() const { return name_; }
  // The name the type was registered under ("MenuData").
  const std::string& typeName() const { return typeName_; }

  // Designer values; called once at load, and on a fresh copy for every reset.
  // Do not resolve DataAssetRefs here: the other assets of the load are not readable yet.
  virtual void Deserialize(const nlohmann::json& /*fields*/) {}
  static bool ZeveListFields(std::vector<std::string>&) { return false; }
  // Copies the designer members from `from`, which is always of this asset's own type.
  virtual void CopyDesignerFields(const DataAsset& from) = 0;

 private:
  friend void detail::SetAssetIdentity(DataAsset&, const std::string&, const std::string&);
  std::string name_;
  std::string typeName_;
};

}  // namespace zeve

#define ZEVE_COPY_ONE_FIELD(member) member = zeve_src_.member;

#define ZEVE_ASSET_COPY_FIELDS_(BaseCall, ...)                                                   \
  void CopyDesignerFields(const ::zeve::DataAsset& zeve_from_) override {                      \
    BaseCall;                                                                                  \
    const auto& zeve_src_ = static_cast<const std::remove_reference_t<decltype(*this)>&>(zeve_from_); \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZEVE_COPY_ONE_FIELD, __VA_ARGS__))                \
  }

#define ZEVE_ASSET_FIELDS(...) \
  ZEVE_FIELDS(__VA_ARGS__)     \
  ZEVE_ASSET_COPY_FIELDS_((void)0, __VA_ARGS__)

#define ZEVE_ASSET_FIELDS_WITH_BASE(Base, ...) \
  ZEVE_FIELDS_WITH_BASE(Base, __VA_ARGS__)     \
  ZEVE_ASSET_COPY_FIELDS_(Base::CopyDesignerFields(zeve_from_), __VA_ARGS__)

#define ZEVE_ASSET_NO_FIELDS() \
  void CopyDesignerFields(const ::zeve::DataAsset&) override {}

#define ZEVE_ASSET_FIELDS_DECLARED()                                  \
  void Deserialize(const nlohmann::json& zeve_fields_) override;      \
  void CopyDesignerFields(const ::zeve::DataAsset& zeve_from_) override;

#define ZEVE_ASSET_FIELDS_DEFINE_(Class, BaseRead, BaseCopy, ...)                          \
  void Class::Deserialize(const nlohmann::json& zeve_fields_) {                             \
    BaseRead;                                                                               \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZEVE_READ_ONE_FIELD, __VA_ARGS__))             \
  }                                                                                         \
  void Class::CopyDesignerFields(const ::zeve::DataAsset& zeve_from_) {                     \
    BaseCopy;                                                                               \
    const auto& zeve_src_ = static_cast<const Class&>(zeve_from_);                          \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZEVE_COPY_ONE_FIELD, __VA_ARGS__))             \
  }

#define ZEVE_ASSET_FIELDS_DEFINE(Class, ...) \
  ZEVE_ASSET_FIELDS_DEFINE_(Class, (void)zeve_fields_, (void)zeve_from_, __VA_ARGS__)
#define ZEVE_ASSET_FIELDS_DEFINE_WITH_BASE(Class, Base, ...)                                          \
  ZEVE_ASSET_FIELDS_DEFINE_(Class, Base::Deserialize(zeve_fields_), Base::CopyDesignerFields(zeve_from_), \
                            __VA_ARGS__)

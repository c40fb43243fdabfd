#pragma once
// A customer look: its localised name, the further names chat viewers may type to pick it, and
// its sprite library, loaded on demand while some character wears the look and released when
// the last one lets go. The library holds the clip labels under "Body" and the still picture
// under "Idle" / "0". Reviews refer to the look by asset name.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/AssetKey.h"
#include "Engine/Data/DataAsset.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/SpriteLibrary.h"
#include "Scripts/Assetry/IAssetryLoad.h"
#include "Scripts/Assetry/OnDemandAsset.h"

class CharacterDataSO : public zeve::DataAsset, public IAssetryLoad {
 public:
  zeve::LocalizedString customerName;
  zeve::AssetKey spriteSetAssetReference;  // "Assets/Customer/<Look>.json"
  std::vector<std::string> commandName;
  ZEVE_ASSET_FIELDS(customerName, spriteSetAssetReference, commandName)

  // The loaded library, null while nobody wears the look.
  const zeve::SpriteLibrary* spriteSetAsset() const { return fixedSpriteSet_ ? fixedSpriteSet_.get() : spriteSet_.asset(); }
  // A look made at run time from a library already in memory: it keeps the library for good
  // and every load answers at once.
  void SetLoadedSpriteSet(std::unique_ptr<const zeve::SpriteLibrary> library) { fixedSpriteSet_ = std::move(library); }

  std::vector<zeve::Ref<zeve::Object>>& ObjectUseAsset() override { return spriteSet_.users(); }
  void SetObjectUseAsset(std::vector<zeve::Ref<zeve::Object>> users) override { spriteSet_.SetUsers(std::move(users)); }
  void LoadAssetReference(zeve::Object* objToUse, AssetLoadCallback callback) override {
    if (fixedSpriteSet_) {
      if (callback) callback(true);
      return;
    }
    spriteSet_.Load(spriteSetAssetReference, objToUse, std::move(callback));
  }
  void UnloadAssetReference(zeve::Object* objToUse, AssetLoadCallback callback) override {
    if (fixedSpriteSet_) {
      if (callback) callback(true);
      return;
    }
    spriteSet_.Unload(objToUse, std::move(callback));
  }
  // Not a way to load a look: always answers false (logged).
  void TestLoadAsset(int number, zeve::Object* objToUse, AssetLoadCallback callback) override;
  void Checking() override {}
  bool CheckAssetReference() const { return fixedSpriteSet_ || spriteSet_.IsLoaded(); }
  // Room for n wearers at once (the café's customers and whoever keeps the look loaded).
  void KeepRoomForWearers(size_t n) { spriteSet_.KeepRoomForUsers(n); }

 private:
  OnDemandAsset<zeve::SpriteLibrary> spriteSet_;
  std::unique_ptr<const zeve::SpriteLibrary> fixedSpriteSet_;
};

#pragma once
// EmployeeAnimationPartData: one outfit part (a body, cloth, face, hair or hat) with its price,
// its unlock state and its animation frames. The frames are a sprite library loaded on demand:
// each object that shows the part asks for it with LoadAssetReference and lets go with
// UnloadAssetReference; the library is loaded once however many users share it and is released
// when the last one lets go, also when that happens while the load is still under way.
//
// The library's category is the body part's name and its labels the frames, "Idle_0", "Idle_1",
// "Walk_0" ... "Walk_3". The id is the body part's name, a plus sign and the part's number
// ("Cloth+3"); the number keys the part's colours in EmployeeOutfitMaterialSO.
#include <string>

#include "Engine/Assets/AssetKey.h"
#include "Engine/Data/DataAsset.h"
#include "Engine/Render/SpriteLibrary.h"
#include "Engine/Save/ZsvRecordSpec.h"
#include "Scripts/Assetry/IAssetryLoad.h"
#include "Scripts/Assetry/OnDemandAsset.h"
#include "Scripts/Quest/IReward.h"

namespace Tessarets::EmployeeData {

class EmployeeAnimationPartData : public zeve::DataAsset, public IReward, public IAssetryLoad {
 public:
  std::string id;
  zeve::AssetKey partSpritesReference;  // the sprite library file ("Assets/Employee/...json")
  bool isUnlock = false;     // owned: usable in the dress-up apps and free
  bool isCanUnlock = false;  // may be bought
  bool isQuest = false;      // a quest reward: buyable only once the reward is claimed
  bool isMask = false;       // a hat worn over the face (interface pictures place it lower)
  int price = 0;
  int starPrice = 0;  // above 0: bought with stars
  ZEVE_ASSET_FIELDS(id, partSpritesReference, isUnlock, isCanUnlock, isQuest, isMask, price, starPrice)

  // The part's frames while loaded, else null.
  const zeve::SpriteLibrary* partSprites() const { return partSprites_.asset(); }

  int GetPrice() const { return isUnlock ? 0 : price; }
  int GetStarPrice() const { return isUnlock ? 0 : starPrice; }
  bool IsUseStarPrice() const { return starPrice > 0; }

  // A claimed quest reward becomes buyable, not owned.
  void ClaimReward(bool isNotification) override;
  // Whether the part can be bought: quest rewards count a claimed outfit part as handed out.
  bool GetIsUnlock() const override { return isCanUnlock; }
  // Takes the saved flags: ownership always, buyability only for quest parts (others are
  // always buyable).
  void SetValueFromLoad(const EmployeeAnimationPartData& data);

  std::vector<zeve::Ref<zeve::Object>>& ObjectUseAsset() override { return partSprites_.users(); }
  void SetObjectUseAsset(std::vector<zeve::Ref<zeve::Object>> users) override {
    partSprites_.SetUsers(std::move(users));
  }
  // callback(false) when the library cannot be loaded; the users are then unchanged.
  void LoadAssetReference(zeve::Object* objToUse, AssetLoadCallback callback) override;
  // Nothing happens (no callback) while other users remain; the last one releases the library
  // and hears true. A user that lets go during the load hears false for its load instead.
  void UnloadAssetReference(zeve::Object* objToUse, AssetLoadCallback callback) override;
  void TestLoadAsset(int number, zeve::Object* objToUse, AssetLoadCallback callback) override;
  void Checking() override {}
  bool CheckAssetReference() const { return partSprites_.IsLoaded(); }

 private:
  OnDemandAsset<zeve::SpriteLibrary> partSprites_;
};

ZSV_ASSET_SPEC(EmployeeAnimationPartData, isUnlock, isCanUnlock)

}  // namespace Tessarets::EmployeeData

/*
 * Handles one outfit part's change of state and its sprite loading. A claimed reward or a loaded
 * save changes the ownership and buyability flags, while load and unload requests go straight to
 * partSprites_, which keeps the list of users. The object passed to a load must be passed again to
 * the unload, since it identifies the user.
 */
#include "Scripts/Tessarets/EmployeeData/EmployeeAnimationPartData.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Render/SpriteLibraryAsset.h"
#include "Engine/Save/ZsvRecord.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "Scripts/UI/UnlockReward/UnlockRewardUI.h"

namespace Tessarets::EmployeeData {

ZEVE_REGISTER_ASSET(EmployeeAnimationPartData);

// Parts load their frames as sprite libraries; the loader learns the type before any part asks.
[[maybe_unused]] static const bool kSpriteLibrariesLoadable = (zeve::RegisterSpriteLibraryAsset(), true);

// The flag is set even if the phone or its reward window is absent; only the display is skipped
// then.
void EmployeeAnimationPartData::ClaimReward(bool isNotification) {
  isCanUnlock = true;  // buyable, not yet owned
  if (isNotification)
    if (UIPhone* phone = UIPhone::Instance)
      if (UnlockRewardUI* window = phone->unlockRewardUI.get()) window->SetRewardData({this});
}

void EmployeeAnimationPartData::SetValueFromLoad(const EmployeeAnimationPartData& data) {
  // A part that is no quest reward becomes buyable whatever was saved: a stored false loads as
  // true.
  const bool canUnlock = isQuest ? data.isCanUnlock : true;
  isUnlock = data.isUnlock;
  isCanUnlock = canUnlock;
}

void EmployeeAnimationPartData::LoadAssetReference(zeve::Object* objToUse, AssetLoadCallback callback) {
  partSprites_.Load(partSpritesReference, objToUse, std::move(callback));
}

void EmployeeAnimationPartData::UnloadAssetReference(zeve::Object* objToUse, AssetLoadCallback callback) {
  partSprites_.Unload(objToUse, std::move(callback));
}

// The number is ignored and the load is a real one, so objToUse counts as a user until it unloads.
void EmployeeAnimationPartData::TestLoadAsset(int /*number*/, zeve::Object* objToUse,
                                              AssetLoadCallback callback) {
  LoadAssetReference(objToUse, std::move(callback));
}

ZSV_ASSET_WRITER(EmployeeAnimationPartData)

}  // namespace Tessarets::EmployeeData

#include "Scripts/Character/Customer/CharacterDataSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Render/SpriteLibraryAsset.h"

ZEVE_REGISTER_ASSET(CharacterDataSO);

// Looks load their sprites as libraries; the loader learns the type before any look asks.
[[maybe_unused]] static const bool kLookLibrariesLoadable = (zeve::RegisterSpriteLibraryAsset(), true);

void CharacterDataSO::TestLoadAsset(int, zeve::Object*, AssetLoadCallback callback) {
  zeve::Log::Error("CharacterDataSO.TestLoadAsset is not a way to load a look; use LoadAssetReference");
  if (callback) callback(false);
}

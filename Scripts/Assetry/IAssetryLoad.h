#pragma once
// IAssetryLoad: a data asset whose pictures load on demand. Each object that shows them asks
// with LoadAssetReference and lets go with UnloadAssetReference; the pictures are released when
// the last user has let go. OnDemandAsset<T> keeps this bookkeeping for one reference.
// Callbacks run on the main thread, at once when the asset is already in memory.
#include <vector>

#include "Engine/Core/InlineFunction.h"
#include "Engine/Core/Object.h"

// The answer to a load or an unload. A character asks for its look each time it comes in, so
// the callback keeps a closure of a few pointers inside itself instead of on the heap.
using AssetLoadCallback = zeve::InlineFunction<void(bool), 48>;

class IAssetryLoad {
 public:
  virtual ~IAssetryLoad() = default;

  // The objects currently using the asset (destroyed ones read null).
  virtual std::vector<zeve::Ref<zeve::Object>>& ObjectUseAsset() = 0;
  virtual void SetObjectUseAsset(std::vector<zeve::Ref<zeve::Object>> users) = 0;
  // Makes the asset available for objToUse, records it as a user, then callback(success).
  virtual void LoadAssetReference(zeve::Object* objToUse, AssetLoadCallback callback) = 0;
  // Drops objToUse; with no user left the asset is released and callback(true) runs.
  virtual void UnloadAssetReference(zeve::Object* objToUse, AssetLoadCallback callback) = 0;
  // Developer variant of the load.
  virtual void TestLoadAsset(int number, zeve::Object* objToUse, AssetLoadCallback callback) = 0;
  // Implementation-defined self check (developer tool).
  virtual void Checking() = 0;
};

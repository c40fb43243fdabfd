#pragma once
// AssetryLoadActionImp<T>: a load request for an asset of type T. onLoaded gets success and
// the asset, which is null on failure and also when the reference is in memory as another type.
#include <functional>

#include "Scripts/Assetry/AssetryLoadAction.h"

template <class T>
class AssetryLoadActionImp : public AssetryLoadAction {
 public:
  AssetryLoadActionImp(AssetryManager& manager, zeve::AssetKey reference, const void* holder,
                       std::function<void(bool, T*)> onLoaded)
      : AssetryLoadAction(manager, std::move(reference), holder), onLoaded(std::move(onLoaded)) {}

  std::function<void(bool, T*)> onLoaded;

  void Load() override {
    Start(typeid(T), [done = std::move(onLoaded)](bool success, zeve::AssetHandle asset) {
      if (done) done(success, asset.As<T>());
    });
  }
  void Fail() override {
    if (onLoaded) onLoaded(false, nullptr);
  }
};

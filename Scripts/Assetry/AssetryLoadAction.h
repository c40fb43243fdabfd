#pragma once
// AssetryLoadAction: one load request kept by AssetryManager until the loader is ready.
#include <functional>
#include <typeindex>

#include "Engine/Assets/AssetHandle.h"
#include "Engine/Assets/AssetKey.h"

class AssetryManager;

class AssetryLoadAction {
 public:
  AssetryLoadAction(AssetryManager& manager, zeve::AssetKey reference, const void* holder)
      : reference(std::move(reference)), holder(holder), manager_(manager) {}
  virtual ~AssetryLoadAction() = default;
  AssetryLoadAction(const AssetryLoadAction&) = delete;
  AssetryLoadAction& operator=(const AssetryLoadAction&) = delete;

  zeve::AssetKey reference;
  const void* holder;  // who the load is for; null: the manager's own hold
  // Runs the request; called once, or Fail instead.
  virtual void Load() = 0;
  // Tells the requester that the load will not happen.
  virtual void Fail() = 0;

 protected:
  void Start(std::type_index type, std::function<void(bool, zeve::AssetHandle)> done);

 private:
  AssetryManager& manager_;
};

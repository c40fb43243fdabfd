#pragma once
// OnDemandAsset<T>: the bookkeeping behind IAssetryLoad for one asset reference. The first user
// loads the asset through AssetryManager; later users share it; it is released when the last
// user lets go. The reference stays a designer field of the data asset that owns this; the
// first Load names it, and it is kept until the asset is released. Users are objects and are recorded once each; destroyed users do not keep the
// asset alive (they are pruned whenever users are counted).
// A user that lets go while the load is under way withdraws: its load callback hears false at
// once, and when nobody else is waiting the asset is released and dropped on arrival.
//
//   class CharacterLook : public zeve::DataAsset, public IAssetryLoad {
//     zeve::AssetKey spriteSetAssetReference;   // designer data
//     OnDemandAsset<SpriteLibrary> spriteSet;
//     void LoadAssetReference(zeve::Object* user, AssetLoadCallback cb) override {
//       spriteSet.Load(spriteSetAssetReference, user, std::move(cb));
//     }
//     ...
//   };
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Assets/AssetKey.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Scripts/Assetry/AssetryManager.h"
#include "Scripts/Assetry/IAssetryLoad.h"

template <class T>
class OnDemandAsset {
 public:
  OnDemandAsset() = default;
  OnDemandAsset(const OnDemandAsset&) = delete;
  OnDemandAsset& operator=(const OnDemandAsset&) = delete;
  ~OnDemandAsset() {
    if ((state_->asset || state_->loading) && AssetryManager::Instance)
      AssetryManager::Instance->UnloadAsset(reference_, state_.get());
  }

  // Null until loaded, and again once the last user has let go.
  T* asset() const { return state_->asset; }
  bool IsLoaded() const { return state_->asset != nullptr; }
  bool IsLoading() const { return state_->loading; }
  std::vector<zeve::Ref<zeve::Object>>& users() { return state_->users; }
  void SetUsers(std::vector<zeve::Ref<zeve::Object>> users) { state_->users = std::move(users); }
  // Room for n users at once: users coming and going below that take no memory.
  void KeepRoomForUsers(size_t n) { state_->users.reserve(n); }

  void Load(const zeve::AssetKey& reference, zeve::Object* user, AssetLoadCallback callback) {
    State& s = *state_;
    if (!user) {
      zeve::Log::Error("Asset '" + reference.key() + "' needs a user object to load for");
      if (callback) callback(false);
      return;
    }
    if (!s.asset && !s.loading)
      reference_ = reference;
    else if (!(reference == reference_))
      zeve::Log::Warning("Asset '" + reference.key() + "' asked for while '" + reference_.key() +
                         "' is held; the held one is kept until its last user lets go");
    if (s.asset) {
      AddUser(s, user);
      if (callback) callback(true);
      return;
    }
    s.waiting.push_back({user, std::move(callback)});
    if (s.loading) return;
    AssetryManager* manager = AssetryManager::Instance;
    if (!manager) {
      zeve::Log::Error("Asset '" + reference_.key() + "' cannot load: no AssetryManager is running");
      Notify(std::exchange(s.waiting, {}), false);
      return;
    }
    s.loading = true;
    std::uint64_t attempt = ++s.attempt;
    manager->LoadObject<T>(
        reference_,
        [weak = std::weak_ptr<State>(state_), attempt, this](bool ok, T* loaded) {
          if (std::shared_ptr<State> alive = weak.lock(); alive && alive->attempt == attempt) Arrived(ok, loaded);
        },
        state_.get());
  }

  // With no user left the asset is released and callback(true) runs; otherwise nothing is said.
  void Unload(zeve::Object* user, AssetLoadCallback callback) {
    State& s = *state_;
    if (s.loading) {
      std::vector<Waiter> withdrawn;
      std::erase_if(s.waiting, [&](Waiter& w) {
        if (w.user.get() != user && w.user) return false;
        withdrawn.push_back(std::move(w));
        return true;
      });
      Notify(std::move(withdrawn), false);
      if (s.waiting.empty()) Release(callback);
      return;
    }
    if (!s.asset) return;
    std::erase_if(s.users, [&](const zeve::Ref<zeve::Object>& u) { return !u || u.get() == user; });
    if (s.users.empty()) Release(callback);
  }

 private:
  struct Waiter {
    zeve::Ref<zeve::Object> user;
    AssetLoadCallback callback;
  };
  struct State {
    T* asset = nullptr;
    std::vector<zeve::Ref<zeve::Object>> users;
    std::vector<Waiter> waiting;
    bool loading = false;
    std::uint64_t attempt = 0;  // a withdrawn load's late answer is ignored
  };

  static void AddUser(State& s, zeve::Object* user) {
    for (const auto& u : s.users)
      if (u.get() == user) return;
    s.users.emplace_back(user);
  }
  static void Notify(std::vector<Waiter> waiters, bool ok) {
    for (Waiter& w : waiters)
      if (w.callback) w.callback(ok);
  }

  void Arrived(bool ok, T* loaded) {
    State& s = *state_;
    s.loading = false;
    std::vector<Waiter> waiting = std::exchange(s.waiting, {});
    if (ok && !loaded) zeve::Log::Error("Asset '" + reference_.key() + "' is not of the type asked for");
    bool success = ok && loaded;
    if (success) {
      s.asset = loaded;
      for (const Waiter& w : waiting)
        if (w.user) AddUser(s, w.user.get());
      if (s.users.empty()) Release(nullptr);  // every requester died on the way
    }
    Notify(std::move(waiting), success && s.asset);
  }

  void Release(const AssetLoadCallback& callback) {
    State& s = *state_;
    s.asset = nullptr;
    s.loading = false;
    s.attempt++;
    s.users.clear();
    if (AssetryManager::Instance) AssetryManager::Instance->UnloadAsset(reference_, state_.get());
    if (callback) callback(true);
  }

  zeve::AssetKey reference_;  // the one loaded or loading
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

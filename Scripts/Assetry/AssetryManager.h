#pragma once
// AssetryManager: the game's front end to the on-demand asset loader. It sits in a scene file
// and keeps itself alive when that scene unloads. Every answer comes on the main thread:
//  - a reference already in memory completes at once, before the request returns;
//  - requests for a reference that is loading share that one load;
//  - requests made before the loader is ready wait, and start in order once it is.
// A reference without a valid key fails at once (logged), so a group holding it still ends.
//
// Holders: every successful load is one hold for its holder (an identity; calls that name none
// share the manager's own), and one UnloadAsset with the same holder gives it back. The asset is
// freed when no holder is left, so two data assets that name the same file never pull it from
// under each other. Unloading while the load is under way withdraws that holder's request: it
// hears a failure when the load finishes, and the asset is dropped if nobody else asked for it.
// Assets belong to the loader: pointers handed out stay valid until their hold is given back.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Engine/Assets/AssetHandle.h"
#include "Engine/Assets/AssetLoader.h"
#include "Engine/Assets/AssetKey.h"
#include "Scripts/Assetry/AssetGroupLoader.h"
#include "Scripts/Assetry/AssetryLoadActionImp.h"
#include "Scripts/Assetry/IAssetryLoad.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

namespace zeve {
class JsonAsset;  // Engine/Assets/JsonAsset.h, for the units that read a template
}

class AssetryManager : public Singleton<AssetryManager> {
 public:
  using Holder = zeve::AssetLoader::Owner;

  bool ready() const { return _initialized; }

  // onLoaded(success, asset): asset is null on failure, and when the reference is already in
  // memory as another type (that answer holds nothing).
  template <class T>
  void LoadObject(const zeve::AssetKey& reference, std::function<void(bool, T*)> onLoaded,
                  Holder holder = nullptr) {
    Request(std::make_unique<AssetryLoadActionImp<T>>(*this, reference, holder, std::move(onLoaded)));
  }
  // A scene-object template; build it with SceneManager::Instantiate(asset->json).
  void LoadTemplate(const zeve::AssetKey& reference, std::function<void(bool, zeve::JsonAsset*)> onLoaded,
                    Holder holder = nullptr);
  // onChecked(true) when the reference's key names an existing file. Answers at once.
  void CheckItAssetExists(const zeve::AssetKey& assetReference, std::function<void(bool)> onChecked);
  // Gives back one hold of `holder` (or withdraws its request that still waits for the loader
  // to be ready; that request hears a failure); a reference it does not hold is left alone.
  void UnloadAsset(const zeve::AssetKey& reference, Holder holder = nullptr);
  // Gives back every hold; loads under way end with a failure for their requesters.
  void Clear();
  // Loads every item for objectToUse (each item records it as a user) and runs onLoaded once
  // all have reported. The items start on the next frame, in list order. If objectToUse is
  // destroyed before the group ends, the group is dropped and onLoaded never runs.
  void LoadAllAssets(zeve::Object* objectToUse, const std::vector<IAssetryLoad*>& listToLoad,
                     std::function<void()> onLoaded);

  // The untyped step behind every load form (AssetryLoadAction calls it).
  void Load(const zeve::AssetKey& reference, std::type_index type, Holder holder,
            std::function<void(bool, zeve::AssetHandle)> onLoaded);
  size_t LoadedCount() const { return loaded.size(); }
  // The loader behind the manager: its holds and loads under way; tests wait on its worker.
  zeve::AssetLoader* assetLoader() const { return loader_.get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  struct GroupLoad {
    AssetGroupLoader counter;
    zeve::Ref<zeve::Object> owner;
    bool hasOwner;
  };

  void Request(std::unique_ptr<AssetryLoadAction> action);
  void OnInitialized();
  void StartGroupItem(std::uint64_t group, size_t index, IAssetryLoad* item);
  void ReportGroupItem(std::uint64_t group, size_t index, bool success);

  bool _initialized = false;
  std::vector<std::unique_ptr<AssetryLoadAction>> _actions;  // waiting for the loader, in order
  // Assets in memory. Loads under way, shared per key, are the loader's own table.
  std::map<std::string, zeve::AssetHandle> loaded;
  std::map<std::uint64_t, GroupLoad> groups_;
  std::uint64_t lastGroup_ = 0;
  std::unique_ptr<zeve::AssetLoader> loader_;
};

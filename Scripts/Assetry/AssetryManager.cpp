/*
 * Takes asset requests, passes them to the loader and keeps a table of delivered assets by key.
 * Request queues an action until OnInitialized runs; Load then answers bad keys and type
 * mismatches itself and leaves the rest to the loader. UnloadAsset and Clear give holds back and
 * keep the table in step. A group load posts one main-thread task per item, and each step looks
 * its group up by number, so answers for a dropped group have no effect.
 */
#include "Scripts/Assetry/AssetryManager.h"

#include "Engine/Assets/AssetTypes.h"
#include "Engine/Assets/JsonAsset.h"
#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Core/SceneManager.h"

ZEVE_REGISTER_COMPONENT(AssetryManager);

void AssetryManager::Awake() {
  Singleton<AssetryManager>::Awake();
  loader_ = std::make_unique<zeve::AssetLoader>();
}

void AssetryManager::Start() {
  // In Start rather than Awake: the scene is fully woken by now, so moving this object out of
  // it cannot disturb the walk over its roots.
  zeve::SceneManager::DontDestroyOnLoad(gameObject());
  loader_->Initialize([this](bool) { OnInitialized(); });
}

void AssetryManager::OnDestroy() {
  Clear();
  // Goes after Clear, which needs it; from here on Load and UnloadAsset see a null loader and stop
  // early.
  loader_.reset();
  groups_.clear();
  Singleton<AssetryManager>::OnDestroy();
}

void AssetryManager::OnInitialized() {
  _initialized = true;
  // A callback may make new requests during the loop. With the flag already set they load
  // directly, and the list being walked is a local one they cannot change.
  std::vector<std::unique_ptr<AssetryLoadAction>> waiting = std::move(_actions);
  _actions.clear();
  for (auto& action : waiting) action->Load();
}

void AssetryManager::Request(std::unique_ptr<AssetryLoadAction> action) {
  // A bad key fails at once even before the loader is ready.
  if (_initialized || !action->reference.RuntimeKeyIsValid())
    action->Load();
  else
    _actions.push_back(std::move(action));
}

void AssetryManager::Load(const zeve::AssetKey& reference, std::type_index type, Holder holder,
                          std::function<void(bool, zeve::AssetHandle)> onLoaded) {
  const std::string& key = reference.key();
  std::string why;
  if (!zeve::AssetKey::IsValidKey(key, &why) || !loader_) {
    zeve::Log::Error("Asset reference '" + key + "' cannot load: " + (loader_ ? why : "the manager is not running"));
    if (onLoaded) onLoaded(false, {});
    return;
  }
  if (auto it = loaded.find(key); it != loaded.end() && it->second.type() != type) {
    zeve::Log::Warning("Asset '" + key + "' is in memory as " + zeve::AssetTypes::NameOf(it->second.type()) +
                       ", not " + zeve::AssetTypes::NameOf(type));
    // Reports success with a handle of the other type, which AssetryLoadActionImp turns into a
    // null pointer. The loader is not asked, so no hold is taken.
    if (onLoaded) onLoaded(true, it->second);
    return;
  }
  // The loader shares a load under way and answers at once for an asset in memory.
  loader_->Load(key, type, holder ? holder : this, [this, key, onLoaded = std::move(onLoaded)](zeve::AssetHandle asset) {
    // One entry per key: emplace keeps the existing entry when a second holder loads the same
    // asset.
    if (asset) loaded.emplace(key, asset);
    if (onLoaded) onLoaded(static_cast<bool>(asset), asset);
  });
}

void AssetryManager::LoadTemplate(const zeve::AssetKey& reference,
                                  std::function<void(bool, zeve::JsonAsset*)> onLoaded, Holder holder) {
  LoadObject<zeve::JsonAsset>(reference, std::move(onLoaded), holder);
}

void AssetryManager::CheckItAssetExists(const zeve::AssetKey& assetReference, std::function<void(bool)> onChecked) {
  // Looks the key up without loading anything, so it also works before the loader is ready.
  bool exists = !assetReference.empty() && !zeve::AssetLoader::Locations(assetReference.key()).empty();
  if (onChecked) onChecked(exists);
}

void AssetryManager::UnloadAsset(const zeve::AssetKey& reference, Holder holder) {
  const std::string& key = reference.key();
  // A request still waiting for the loader to be ready is simply withdrawn.
  for (auto it = _actions.rbegin(); it != _actions.rend(); ++it)
    if ((*it)->reference == reference && (*it)->holder == holder) {
      std::unique_ptr<AssetryLoadAction> withdrawn = std::move(*it);
      // A reverse iterator's base is one element further on. With A, B, C waiting and it at B,
      // it.base() is C and std::next(it).base() is B. The erase comes before Fail, whose callback
      // may change the queue.
      _actions.erase(std::next(it).base());
      withdrawn->Fail();
      return;
    }
  if (!loader_) return;
  // A null holder stands for the manager, as in Load; the two must agree or such holds could not
  // be given back.
  if (loader_->HoldCount(key, holder ? holder : this) == 0) return;
  loader_->Release(key, holder ? holder : this);
  // Counts all holders: with two, the first release leaves one and the entry stays; the second
  // removes it.
  if (loader_->HoldCount(key) == 0) loaded.erase(key);
}

void AssetryManager::Clear() {
  if (loader_) loader_->ReleaseEverything();
  loaded.clear();
}

void AssetryManager::LoadAllAssets(zeve::Object* objectToUse, const std::vector<IAssetryLoad*>& listToLoad,
                                   std::function<void()> onLoaded) {
  // An empty group would get no report and so could not complete; it is answered at once.
  if (listToLoad.empty()) {
    if (onLoaded) onLoaded();
    return;
  }
  std::uint64_t group = ++lastGroup_;
  groups_.emplace(group, GroupLoad{AssetGroupLoader(static_cast<int>(listToLoad.size()), std::move(onLoaded)),
                                   objectToUse, objectToUse != nullptr});
  zeve::Ref<AssetryManager> self(this);
  for (size_t i = 0; i < listToLoad.size(); ++i) {
    // Only the item's pointer is copied, so the item must still exist when its task runs.
    zeve::MainThread::Post([self, group, i, item = listToLoad[i]] {
      if (AssetryManager* m = self.get()) m->StartGroupItem(group, i, item);
    });
  }
}

void AssetryManager::StartGroupItem(std::uint64_t group, size_t index, IAssetryLoad* item) {
  auto it = groups_.find(group);
  // An earlier item may have dropped the group, or OnDestroy cleared them all.
  if (it == groups_.end()) return;
  // The owner reads as null both when none was given and when it was destroyed; hasOwner tells the
  // two apart.
  if (it->second.hasOwner && !it->second.owner) {
    groups_.erase(it);  // nobody is left to show the group
    return;
  }
  if (!item) {
    zeve::Log::Error("Group load item " + std::to_string(index) + " is empty");
    // An empty item still has to report, or the count would stay short and onLoaded would not run.
    ReportGroupItem(group, index, false);
    return;
  }
  zeve::Ref<AssetryManager> self(this);
  item->LoadAssetReference(it->second.owner.get(), [self, group, index](bool success) {
    if (AssetryManager* m = self.get()) m->ReportGroupItem(group, index, success);
  });
}

void AssetryManager::ReportGroupItem(std::uint64_t group, size_t index, bool success) {
  auto it = groups_.find(group);
  // With three items reporting in the order 2, 0, 1, the first two reports stop here and the third
  // goes on.
  if (it == groups_.end() || !it->second.counter.Report(index, success)) return;
  // Taken out of the map before completing, so onLoaded can start another group without disturbing
  // this one.
  GroupLoad done = std::move(it->second);
  groups_.erase(it);
  // The owner may have gone after the last item started, so it is checked again.
  if (done.hasOwner && !done.owner) return;
  done.counter.Complete();
}

#pragma once
// AssetLoader: loads assets by key on demand, decodes them on a worker thread and keeps each
// one in memory while anybody holds it.
//
//   loader.Load<TextAsset>("Data/Text/Names.txt", this, [](TextAsset* text) { ... });
//   ...
//   loader.Release("Data/Text/Names.txt", this);
//
// Holds: every Load takes one hold for its owner (an identity, never dereferenced) and every
// Release gives one back; holds are counted per owner, and an asset is freed the moment its
// last hold goes. Completions run on the main thread: at once when the asset is in memory,
// otherwise from the frame's posted tasks once the worker has decoded it and the type's
// main-thread step (if any) has run. One key is one file and one type.
// Failures (bad key, unregistered type, the key already loaded as another type, a missing or
// broken file) are logged and completed with null; a failed load leaves no hold behind.
// Releasing while the load is under way withdraws that owner's latest request: its completion
// hears null when the load finishes, and the asset is dropped if nobody else still holds it.
// Main thread only; AssetHandles and pointers handed out stay valid until the hold is released.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Engine/Assets/AssetBox.h"
#include "Engine/Assets/AssetTypes.h"
#include "Engine/Assets/AssetWorker.h"

namespace zeve {

class AssetLoader {
 public:
  using Owner = const void*;
  using Done = std::function<void(AssetHandle)>;

  AssetLoader();
  ~AssetLoader();  // completions still on their way are dropped, never called
  AssetLoader(const AssetLoader&) = delete;
  AssetLoader& operator=(const AssetLoader&) = delete;

  // Checks on the worker that the resource folders exist; done(ok) runs on a later frame.
  void Initialize(std::function<void(bool ok)> done);

  template <class T>
  void Load(const std::string& key, Owner owner, std::function<void(T*)> done) {
    Load(key, typeid(T), owner, [done = std::move(done)](AssetHandle h) {
      if (done) done(h.As<T>());
    });
  }
  void Load(const std::string& key, std::type_index type, Owner owner, Done done);
  // False (and a warning) when the owner holds nothing under the key.
  bool Release(const std::string& key, Owner owner);
  void ReleaseAll(Owner owner);
  void ReleaseEverything();

  // The asset when it is in memory, else an empty handle.
  AssetHandle Find(const std::string& key) const;
  int HoldCount(const std::string& key) const;
  int HoldCount(const std::string& key, Owner owner) const;
  bool IsLoading(const std::string& key) const;
  size_t ResidentCount() const;

  // Where a key's file is: one path when the key is valid and the file exists, else none.
  static std::vector<std::filesystem::path> Locations(std::string_view key);

  // Reads and decodes at once on the calling (main) thread, uncached: for designer files a
  // component needs before its first frame. Null and `error` set on failure (not logged).
  template <class T>
  static std::unique_ptr<T> LoadNow(std::string_view key, std::string* error = nullptr) {
    std::string why;
    std::unique_ptr<T> out = LoadNow(key, typeid(T), why).template Take<T>();
    if (error) *error = why;
    return out;
  }
  static AssetBox LoadNow(std::string_view key, std::type_index type, std::string& error);

  // Blocks until the worker has run everything queued; the results then wait in the main
  // thread's queue for the next frame. Tests use it to step deterministically.
  void WaitIdle();

 private:
  struct Core;
  std::shared_ptr<Core> core_;  // posted completions see it through a weak_ptr
  AssetWorker worker_;          // declared last: joined before the tables go
};

}  // namespace zeve

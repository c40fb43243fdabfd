/*
 * Tracks which items of a group have reported; when Report returns true, the caller runs Complete.
 */
#include "Scripts/Assetry/AssetGroupLoader.h"

#include "Engine/Core/Log.h"

AssetGroupLoader::AssetGroupLoader(int assetsToLoad, std::function<void()> onComplete)
    : _assetsToLoad(assetsToLoad), _onComplete(std::move(onComplete)),
      reported_(static_cast<size_t>(assetsToLoad > 0 ? assetsToLoad : 0), false) {}

bool AssetGroupLoader::Report(size_t index, bool success) {
  // An index outside the group is refused like a repeat, so _assetsLoaded cannot pass the number
  // of items.
  if (index >= reported_.size() || reported_[index]) {
    zeve::Log::Warning("A group item reported its load more than once; the extra report is ignored");
    return false;
  }
  reported_[index] = true;
  _assetsLoaded++;
  if (!success) _hasFailed = true;
  return _assetsLoaded == _assetsToLoad;
}

void AssetGroupLoader::Complete() {
  if (_hasFailed) zeve::Log::Error("Group loading finished with errors.");
  if (_onComplete) _onComplete();
}

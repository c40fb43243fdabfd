#pragma once
// AssetGroupLoader: counts the reports of one group load. The group completes once every item
// has reported exactly once; a repeated report from one item is ignored, so a misbehaving item
// can neither finish a group early nor run its completion twice.
#include <cstddef>
#include <functional>
#include <vector>

class AssetGroupLoader {
 public:
  AssetGroupLoader(int assetsToLoad, std::function<void()> onComplete);

  // Counts item `index` (0-based, in list order); true when it was the last one to report.
  bool Report(size_t index, bool success);
  // Logs "Group loading finished with errors." when an item failed, then runs the completion.
  void Complete();

  bool hasFailed() const { return _hasFailed; }
  int assetsLoaded() const { return _assetsLoaded; }

 private:
  int _assetsToLoad;
  int _assetsLoaded = 0;
  std::function<void()> _onComplete;
  bool _hasFailed = false;
  std::vector<bool> reported_;
};

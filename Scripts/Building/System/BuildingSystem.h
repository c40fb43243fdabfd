#pragma once
// Building mode, the pre-opening check and the rescans of the path graph after the café's
// layout changed. So far only what world clicks, the cursor and the quit save read, the check
// the day cycle asks, and the rescans. The check is virtual so tests can stand in another verdict.
#include <functional>

#include "Engine/Core/Routine.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class BuildingSystem : public Singleton<BuildingSystem> {
 public:
  bool isOpen = false;         // building mode is open
  bool pointerOverUI = false;  // the pointer is over an interface element, refreshed each frame
  bool isScanning = false;     // a rescan started by StartScanMap is running

  // Whether the café's layout allows opening. No furniture exists yet, so nothing can fail.
  virtual bool CheckCanClose() { return true; }

  // Fits the path graph to the grid's columns (its far edge kept) and rescans it at once.
  void UpdateNavixPath();
  // Rescans the path graph over the next frames ("1.ScanMap | ", "2.ScanMap | ", "progress = ",
  // "3.ScanMap | " lines) and then calls onComplete. A request while a scan runs only logs its
  // "1.ScanMap | True" line: it and its onComplete are dropped.
  void StartScanMap(std::function<void()> onComplete);

 private:
  zeve::Routine ScanMap(std::function<void()> onComplete);
  // Points the graph at the grid and sizes it to the grid's columns.
  void FitPathGraph();
};

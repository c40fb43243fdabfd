#pragma once
// Points the save folder and the preferences file at a temporary folder for one test, with the
// save system's switches at their start-up values; puts everything back when it ends.
#include <filesystem>
#include <nlohmann/json.hpp>

#include "Engine/Core/Application.h"
#include "Engine/Core/Paths.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/Save/SaveSystem.h"
#include "support/TempDir.h"

namespace zeve::test {

class IsolatedSaves {
 public:
  IsolatedSaves() {
    Paths::SetSaveDir(saves());
    std::filesystem::create_directories(saves());
    Prefs::SetFile(dir / "prefs.json");
    ZSV::ClearFilesFromCache();
    Save::SaveSystem::IsLoad = false;
    Save::SaveSystem::IsShowDebug = false;
    Save::SaveSystem::Slot = 0;
    Save::SaveSystem::saveVersion = "1.0";
  }
  ~IsolatedSaves() {
    ZSV::ClearFilesFromCache();
    Prefs::SetFile({});
    Save::SaveSystem::IsLoad = false;
    Save::SaveSystem::IsShowDebug = false;
  }
  IsolatedSaves(const IsolatedSaves&) = delete;
  IsolatedSaves& operator=(const IsolatedSaves&) = delete;

  std::filesystem::path saves() const { return dir / "saves"; }
  // The current slot's day counter as stored on disk; -1 when the file or the key is missing.
  int StoredDay() const {
    zsv::SaveSettings file((saves() / Save::SaveSystem::GetSaveFileName(Save::SaveSystem::Slot)).string(), "tulipbox");
    try {
      return ZSV::ReadDocument(file)["DailyTotalSummary.DailyTotalSummaryManager currentDay"]["value"].get<int>();
    } catch (...) {
      return -1;
    }
  }

  TempDir dir;
};

}  // namespace zeve::test

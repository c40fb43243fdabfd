#pragma once
// The current slot's day counter as stored on disk in a save folder; -1 when the file or the key
// is missing.
#include <filesystem>

#include "Engine/Save/ZSV.h"
#include "Scripts/Save/SaveSystem.h"

namespace zeve::test {

inline int StoredDay(const std::filesystem::path& saves) {
  zsv::SaveSettings file((saves / Save::SaveSystem::GetSaveFileName(Save::SaveSystem::Slot)).string(), "tulipbox");
  try {
    return ZSV::ReadDocument(file)["DailyTotalSummary.DailyTotalSummaryManager currentDay"]["value"].get<int>();
  } catch (...) {
    return -1;
  }
}

}  // namespace zeve::test

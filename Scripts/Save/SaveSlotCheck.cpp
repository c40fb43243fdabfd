/*
 * Inspects slot files for the save system and repairs them from their backups where it can.
 * CheckVersion and Preview borrow the save system's own settings and memory to read another slot,
 * so they must point the settings back at the current slot before they return. IsFromNewerGame
 * parses the file into a local document instead. CheckVersion goes through CheckAndRepair first,
 * so asking about a version can change files on disk.
 */
#include "Scripts/Save/SaveSlotCheck.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/Location/LocationManager.h"
#include "Scripts/RestaurantName/RestaurantNameManager.h"
#include "Scripts/Save/SaveKeys.h"
#include "Scripts/Save/SaveStep.h"
#include "Scripts/Save/SaveSystem.h"

namespace Save {

using zeve::Log;
using zeve::ZSV;

// A missing file counts as Usable, so callers must still test whether it exists. For an unreadable
// one the order matters: the newer format is ruled out first, then the backup is checked, and a
// copy of the damaged file is kept before the backup replaces it.
SaveSlotCheck::FileState SaveSlotCheck::CheckAndRepair(const zeve::zsv::SaveSettings& file) {
  ZSV::FileCheck check = ZSV::CheckFile(file);
  if (!check.exists || check.readable) return FileState::Usable;
  const std::string path = file.FullPath().string();
  Log::Warning("[SaveSystem]Cannot read " + path + ": " + check.reason);
  // Must come before the repair, or a file from a newer game would be replaced by an older backup.
  if (check.newer) return FileState::Newer;
  if (!ZSV::BackupExists(file)) return FileState::Unusable;
  zeve::zsv::SaveSettings backup(file.BackupPath().string(), file.password, file.encrypt);
  if (ZSV::FileCheck b = ZSV::CheckFile(backup); !b.readable) {
    if (b.newer) return FileState::Unusable;
    // With checked copies of both kept aside, the slot is free for a new café.
    if (!ZSV::KeepDamagedCopy(file, check.reason) || !ZSV::KeepDamagedCopy(backup, b.reason)) return FileState::Unusable;
    TrySaveStep([&] {
      ZSV::DeleteFile(file);
      ZSV::DeleteBackup(file);
    });
    return FileState::BothDamaged;
  }
  if (!ZSV::KeepDamagedCopy(file, check.reason)) {
    Log::Error("[SaveSystem]The backup of " + path + " is not restored: the damaged file could not be kept aside");
    return FileState::Unusable;
  }
  // TrySaveStep returns a message when the step threw, so a true value here means the restore
  // failed.
  if (TrySaveStep([&] { ZSV::RestoreBackup(file); })) return FileState::Unusable;
  // The restored file is read again, since a restore that did not throw does not prove that the
  // result can be read.
  return ZSV::CheckFile(file).readable ? FileState::Usable : FileState::Unusable;
}

bool SaveSlotCheck::IsEncryptedOrCorrupted(const std::string& filePath, const std::string& password) {
  return CheckAndRepair(zeve::zsv::SaveSettings(filePath, password)) != FileState::Usable;
}

bool SaveSlotCheck::CheckVersion(SaveSystem& s, int slot) {
  zeve::zsv::SaveSettings file(SaveSystem::GetSaveFileName(slot), s.encryptionPassword);
  if (IsEncryptedOrCorrupted(file.FullPath().string(), s.encryptionPassword)) {
    s.slotSameVersion_[slot] = false;
    return false;
  }
  s.saveSettings.path = file.path;
  s.isSaveSameVersion = true;
  bool result = false;
  if (auto error = TrySaveStep([&] {
        s.ReadIntoMemory();
        if (ZSV::FileExists(s.saveSettings)) {
          const std::string stored = s.ReadVersion();
          if (SaveSystem::IsShowDebug)
            Log::Info("[SaveSystem][" + s.saveSettings.FullPath().string() + "] " + stored + " and " + SaveSystem::saveVersion);
          // The match is exact text, so an older version and a newer one both count as different.
          result = s.isSaveSameVersion = stored == SaveSystem::saveVersion;
        } else if (s.RestoreBackup()) {
          // The restored file is on disk already; the current game is not written anywhere here.
          s.ReadIntoMemory();
          const std::string stored = s.ReadVersion();
          Log::Info("[SaveSystem]" + stored + " and " + SaveSystem::saveVersion);
          result = s.isSaveSameVersion = stored == SaveSystem::saveVersion;
        } else {
          Log::Warning("[SaveSystem]Don't have back up file");
        }
      })) {
    Log::Error("[SaveSystem]Load back up failed: " + *error);
    result = s.isSaveSameVersion = false;
  }
  s.slotSameVersion_[slot] = s.isSaveSameVersion;
  // The slot's outcome is recorded; now the shared settings and memory go back to the café being
  // played.
  s.PointAtCurrentSlot();
  if (auto error = TrySaveStep([&] { s.ReadIntoMemory(); })) Log::Warning("[SaveSystem]Load failed: " + *error);
  return result;
}

// A file that is missing or damaged, or has no version text, gives false: there is nothing to show
// that it is newer.
bool SaveSlotCheck::IsFromNewerGame(const SaveSystem& s, int slot) {
  zeve::zsv::SaveSettings file(SaveSystem::GetSaveFileName(slot), s.encryptionPassword);
  zeve::zsv::Json document;
  ZSV::FileCheck check = ZSV::CheckFile(file, &document);
  if (check.newer) return true;
  if (!check.readable) return false;
  auto entry = document.find(SaveKeys::SaveVersionKey());
  if (entry == document.end() || !entry->is_object()) return false;
  auto value = entry->find("value");
  return value != entry->end() && value->is_string() &&
         SaveSystem::IsNewerVersion(value->get_ref<const std::string&>(), SaveSystem::saveVersion);
}

// Slot is switched for the read and put back afterwards. The reads run inside TrySaveStep so that
// a throw cannot skip the lines that put it back.
SaveSlotData SaveSlotCheck::Preview(SaveSystem& s, int slot) {
  const int own = SaveSystem::Slot;
  SaveSystem::Slot = slot;
  s.PointAtCurrentSlot();
  auto defaults = [] {
    SaveSlotData d;
    d.currentDay = -1;
    d.lastExitDateTime = zeve::DateTime::Now();
    return d;
  };
  SaveSlotData data = defaults();
  std::string location;
  if (auto error = TrySaveStep([&] {
        s.ReadIntoMemory();
        s.LoadData(SaveKeys::kCurrentDay, data.currentDay);
        s.LoadData(SaveKeys::kCurrentLocation, location);
        s.LoadData(SaveKeys::kLastExitDateTime, data.lastExitDateTime);
        s.LoadData(SaveKeys::kMoney, data.money);
        s.LoadData(SaveKeys::kStarPoint, data.starPoint);
        s.LoadData(SaveKeys::kRestaurantName, data.restaurantName);
        if (!data.restaurantName.empty()) data.restaurantName = RestaurantNameManager::LoadedName(data.restaurantName);
      })) {
    Log::Warning("[SaveSystem]Load failed: " + *error);
    // The throw may have come halfway, so the values already read are dropped too and the preview
    // does not mix real and default ones.
    data = defaults();
    location.clear();
  }
  SaveSystem::Slot = own;
  s.PointAtCurrentSlot();
  if (LocationManager::Instance) data.locationData = LocationManager::Instance->FindLocation(location);
  return data;
}

}  // namespace Save

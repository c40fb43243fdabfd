#pragma once
// The save system's look at slots other than the one being played: the file check, the version
// check of one slot and the slot preview the title screen shows.
#include <string>

#include "Engine/Save/SaveSettings.h"
#include "Scripts/UI/MainMenu/SaveSlotData.h"

namespace Save {

class SaveSystem;

class SaveSlotCheck {
 public:
  enum class FileState {
    Usable,       // readable, restored from its backup, or missing
    Unusable,     // damaged, and no backup could replace it; it stays on disk as it is
    BothDamaged,  // the file and its backup were both damaged: both kept aside, the slot is now empty
    Newer,        // written by a newer version of the game; left alone
  };
  // Checks a slot file and repairs it when it can: a damaged file is kept aside (a checked
  // copy "<name>.damaged", "-2", ...) and only then replaced by its backup, when the backup
  // can be read itself.
  static FileState CheckAndRepair(const zeve::zsv::SaveSettings& file);
  // True when the file cannot be used (CheckAndRepair is not Usable).
  static bool IsEncryptedOrCorrupted(const std::string& filePath, const std::string& password);
  // Whether slot's file exists, can be read and carries the game's saveVersion. Records the
  // outcome for that slot only; never writes the current game anywhere.
  static bool CheckVersion(SaveSystem& saves, int slot);
  // Whether the slot's file was written by a newer game: a file format or a saveVersion newer
  // than this game's.
  static bool IsFromNewerGame(const SaveSystem& saves, int slot);
  // The slot's day, location, last exit, money, stars and café name, each with its default.
  static SaveSlotData Preview(SaveSystem& saves, int slot);
};

}  // namespace Save

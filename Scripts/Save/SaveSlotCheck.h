#pragma once
// The save system's look at slots other than the one being played: the file check, the version
// check of one slot and the slot preview the title screen shows.
#include <string>

#include "Scripts/UI/MainMenu/SaveSlotData.h"

namespace Save {

class SaveSystem;

class SaveSlotCheck {
 public:
  // True when the file cannot be used. A damaged file with a backup is kept aside as
  // "<name>.damaged" and replaced by the backup, then checked once more. A missing file is usable.
  static bool IsEncryptedOrCorrupted(const std::string& filePath, const std::string& password);
  // Whether slot's file exists, can be read and carries the game's saveVersion. Records the
  // outcome for that slot only; never writes the current game anywhere.
  static bool CheckVersion(SaveSystem& saves, int slot);
  // The slot's day, location, last exit, money, stars and café name, each with its default.
  static SaveSlotData Preview(SaveSystem& saves, int slot);
};

}  // namespace Save

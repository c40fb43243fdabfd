#pragma once
// A saved section: something the save system resets, writes and reads. Sections write their
// keys with SaveSystem::SaveData and read them with LoadData; a key the file lacks keeps the
// live (or reset) value. Save and Load may throw at the save edge (a value of the wrong type);
// the save system catches it and falls back.
namespace Save {

class ISaveAndLoad {
 public:
  virtual ~ISaveAndLoad() = default;
  // Put the live data into its new-game state.
  virtual void NewGameInitData() = 0;
  // Write this section's keys into the current file in memory. isAutoSave: the end-of-day save.
  virtual void Save(bool isAutoSave) = 0;
  // Read this section's keys from the current file in memory.
  virtual void Load() = 0;
};

}  // namespace Save

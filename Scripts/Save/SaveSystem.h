#pragma once
// The save-slot manager: one encrypted key-value file per slot, the registry of saved sections,
// the start-up load with its backup fallback, full, partial, upload and layout saves, the save
// on quit, pause and focus loss, version checks, slot previews, deletion and the typed
// SaveData/LoadData every section writes and reads its keys with.
//
// Slots 0-2 are the player's, 7 holds a visited friend's café, 8 the plain upload copy.
// Failures are logged ("[SaveSystem]Save failed: ", "[SaveSystem]Load failed: ", ...) and
// never stop the game; a save that failed leaves the file on disk as it was.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/EngineState.h"
#include "Engine/Core/Routine.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/Save/ISaveAndLoad.h"
#include "Scripts/Save/SaveName.h"
#include "Scripts/Save/SaveSectionRef.h"
#include "Scripts/Save/SaveWriters.h"
#include "Scripts/Tessarets/SetNewGame.h"
#include "Scripts/UI/MainMenu/SaveSlotData.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class BuildingSystem;

namespace Save {

class SaveFurnitureSystem;

class SaveSystem : public Singleton<SaveSystem> {
 public:
  static constexpr const char* kDefaultEncryptionPassword = "tulipbox";
  static constexpr int visitingZeveSlot = 7;
  static constexpr int selfDecryptedSlot = 8;
  static constexpr int kLastPlayerSlot = 2;  // the player's slots are 0 to 2
  static constexpr float kQuitWaitLimit = 5.0f;  // seconds the quit waits for a running save

  // What the whole game shares about saving, kept in the state home so a reset starts it afresh.
  struct Shared {
    bool IsLoad = false;
    bool IsShowDebug = false;
    int Slot = 0;
    int previousSlot = 0;
    std::string saveVersion;
    void Reset() { *this = Shared(); }
  };
  static inline bool& IsLoad = zeve::EngineState::Of<Shared>().IsLoad;  // load the last slot on the first frame
  static inline bool& IsShowDebug = zeve::EngineState::Of<Shared>().IsShowDebug;  // chatty log lines game-wide
  static inline int& Slot = zeve::EngineState::Of<Shared>().Slot;  // the current slot (stored preference "Slot")
  static inline int& previousSlot = zeve::EngineState::Of<Shared>().previousSlot;  // own slot while a friend's is shown
  static inline std::string& saveVersion = zeve::EngineState::Of<Shared>().saveVersion;  // a save's required version

  bool isSaveSameVersion = false;  // outcome of the most recent version check, whichever slot
  zeve::DataAssetRef<SetNewGame> setNewGame;  // designer: the new-game reset asset
  bool isSaving = false;
  bool isSaveThenQuit = false;
  // Designer data: the saved sections in load order, and the objects reset before every load.
  std::vector<std::pair<SaveName, SaveSectionRef>> saveDic;
  std::vector<SaveSectionRef> resetManagerList;
  std::string saveFurnitureSystemPath;  // designer: object of the layout section
  SaveFurnitureSystem* saveFurnitureSystem() const;
  std::vector<std::string> saveFileNameList;
  zeve::Action<> OnSaveSucess, OnLoadSucess, OnDeleteSaveSlot;
  // Raised once a new café skipping the tutorial stands furnished (SetSkipTutorialFurniture).
  zeve::Action<> OnSkipTutorialFurniturePlaced;
  bool enableCloudSave = true;
  std::string encryptionPassword = kDefaultEncryptionPassword;  // never logged
  bool isCloudSaving = false, isCoolDown = false;

  zeve::zsv::SaveSettings saveSettings;      // the current file
  zeve::zsv::SaveSettings tempSaveSettings;  // another slot's file, for the typed slot forms

  void Deserialize(const nlohmann::json& fields) override;
  void Awake() override;
  void Start() override;  // listens for building mode closing, then the start-up load
  void OnDestroy() override;
  void OnApplicationQuit() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

  // --- saving ---
  void Save(bool skipBackup);
  void Save(SaveName saveName, bool isAutoSave);
  void Save(const std::vector<SaveName>& saveNames, bool isAutoSave);
  void SaveWithCloud();
  void SaveWithCloud(const std::vector<SaveName>& saveNames, bool isAutoSave);
  void SaveWithCondition();       // on quit, pause and focus loss
  void CloudSaveWithCondition();  // the conditional save with upload
  void SaveFurniture();           // layout and zones; run when building mode closes
  void BeforeApplicationQuit();

  // --- loading ---
  void Load();  // callers read the file into memory first
  void LoadSaveSlot(int slot);
  // Loads a friend's café; no backup fallback: a file that cannot be read throws to the caller.
  void LoadAsVisitZeve(int slot);
  SaveSlotData LoadSaveSlotData(int slot);
  void NewGame();
  void SetSkipTutorialFurniture();

  // --- slots and files ---
  bool HaveSaveFileAndSameVersion();
  bool HaveSaveFileAndSameVersion(int slot);
  // Whether slot's file was written by a newer version of the game (it is never replaced).
  bool IsSlotFromNewerGame(int slot) const;
  // What this run's saves came to: a run that plays on while every save fails must say so.
  long StoredSaves() const { return storedSaves_; }
  long FailedSaves() const { return failedSaves_; }
  const std::string& LastSaveError() const { return lastSaveError_; }
  bool HasSaveFile(int slot) const;
  int GetHasSaveAmount() const;
  const std::vector<std::string>& GetSaveFileNameList() const { return saveFileNameList; }
  static std::string GetSaveFileName(int slot);
  void DeleteSaveSlot(int indexSlot);
  void DeleteSaveSlot(const std::string& saveName);
  void SetNewSave();
  void StartMainSaveFromCache();
  void CacheFile();
  void StoreCachedFile();
  void CreateBackup();
  bool RestoreBackup();
  void TestRestoreBackUp();
  bool KeyExists(const std::string& key);
  void AddSaveFurnitureData();
  void SetTileFromSave();
  // True when the file cannot be used; a damaged file with a backup is replaced by it first.
  bool IsEncryptedOrCorrupted(const std::string& filePath, const std::string& password);

  // --- the online copies (built with the online services and the phone platform) ---
  void SaveDataToCloud();
  void SaveToGoogleCloud();

  // --- typed access to the current file (in memory) and to other slots' files ---
  template <class T>
  void SaveData(const std::string& key, const T& value) {
    zeve::ZSV::Save(key, value, saveSettings);
  }
  // Reads slot's file into memory, writes the key and stores that file at once.
  template <class T>
  void SaveData(const std::string& key, const T& value, int slot) {
    PointOtherSlot(slot);
    GuardSlotFile(tempSaveSettings, slot);
    zeve::ZSV::CacheFile(tempSaveSettings);
    zeve::ZSV::Save(key, value, tempSaveSettings);
    zeve::ZSV::StoreCachedFile(tempSaveSettings);
  }
  // A missing key leaves value unchanged; a key of another type throws zeve::zsv::SaveError.
  template <class T>
  void LoadData(const std::string& key, T& value) {
    zeve::ZSV::LoadInto(key, value, saveSettings);
  }
  template <class T>
  void LoadData(const std::string& key, T& value, int slot) {
    PointOtherSlot(slot);
    zeve::ZSV::CacheFile(tempSaveSettings);
    zeve::ZSV::LoadInto(key, value, tempSaveSettings);
  }
  template <class T>
  T LoadData(const std::string& key, const T& defaultValue) {
    return zeve::ZSV::Load(key, defaultValue, saveSettings);
  }

  // The registered section, or null.
  ISaveAndLoad* GetSection(SaveName name) const;
  // The recorded version check of one slot (false when never checked).
  bool SlotHasSameVersion(int slot) const;
  // Whether the dotted version `stored` is newer than `ours`.
  static bool IsNewerVersion(const std::string& stored, const std::string& ours);

 private:
  friend class SaveSlotCheck;
  struct Section {
    SaveName name;
    ISaveAndLoad* section;
  };
  std::vector<Section> Sections() const;
  std::vector<ISaveAndLoad*> ResetList() const;
  void OrderRegistry();
  bool IsVisiting() const;
  bool IsTutorial() const;
  void PointAtCurrentSlot();
  void PointOtherSlot(int slot);
  void ReadIntoMemory();  // the file saveSettings points at
  std::string ReadVersion();
  void StartBackup();
  zeve::Routine WaitForSaving(bool saveRan);
  void SaveWithCloudImpl(const std::vector<SaveName>* saveNames, bool isAutoSave);
  bool ReadOrRestore();
  void LoadBackupAfterFailedLoad(const std::string& error);
  void RestoreSlotPreference();
  void GuardSlotFile(const zeve::zsv::SaveSettings& file, int slot) const;
  void ResetAndLoad(bool skipMail);
  void AfterFailedSave(const std::string& message);
  // In a window, the player is told once a run that the café cannot be saved.
  void TellCannotSave();
  void FinishSaveBookkeeping();
  void ShowSavingBell();
  void SetSavingPanel(bool shown);
  bool SaveConditionsHold(bool checkBuildingPanel);
  void LeaveVisitOnQuit();
  void RaiseSafely(zeve::Action<>& event, const char* name);
  void RecordVersion(int slot, bool same);
  void DropSaveFileName(const std::string& name);
  void StoreSlotFile();  // writes the cached slot file; throws as ZSV does

  std::map<int, bool> slotSameVersion_;
  long fullSaves_ = 0;  // full saves that wrote their file, for the quit's report
  long storedSaves_ = 0, failedSaves_ = 0;  // slot files written, saves refused
  std::string lastSaveError_;
  int unloadedSlot_ = -1;  // a slot whose load failed while the world shows a partial café
  zeve::Action<>::Token quitToken_ = 0;
  zeve::Subscription buildingClosed_;  // building mode's closing saves the layout
  mutable std::vector<std::string> warnedMissing_;
};

}  // namespace Save

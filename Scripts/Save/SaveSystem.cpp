/*
 * Saves and loads the café of the current slot by walking a registry of sections over one
 * in-memory copy of the slot's file. A load reads the file into memory and lets the sections take
 * their values from it; a save guards the file, backs it up, lets the sections write to memory and
 * then stores the file once. PointAtCurrentSlot derives the path from Slot, so it must run after
 * Slot changes and before the file is touched. A failed load marks the slot in unloadedSlot_,
 * which blocks saving to it until a load succeeds or a new game starts.
 */
#include "Scripts/Save/SaveSystem.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "Engine/Core/Application.h"
#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/EngineState.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/ShippedData.h"
#include "Engine/Core/Time.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Graphics.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Building/UI/UIBuilding.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Camera/CameraZoomForUI.h"
#include "Scripts/Controller/GameState.h"
#include "Scripts/Save/DeviceStoreWraper.h"
#include "Scripts/Save/SaveFurnitureSystem.h"
#include "Scripts/Save/SaveKeys.h"
#include "Scripts/Save/SaveSlotCheck.h"
#include "Scripts/Save/SaveStep.h"
#include "Scripts/Tessarets/Achievement/AchievementManager.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "Scripts/UI/Phone/UIBellScaleController.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace Save {
ZEVE_REGISTER_COMPONENT(SaveSystem);

using zeve::Log;
using zeve::ZSV;
namespace fs = std::filesystem;

// --- designer data and lifecycle ---

void SaveSystem::Deserialize(const nlohmann::json& fields) {
  zeve::ReadField(fields, "enableCloudSave", enableCloudSave);
  zeve::ReadField(fields, "encryptionPassword", encryptionPassword);
  zeve::ReadField(fields, "saveFurnitureSystem", saveFurnitureSystemPath);
  zeve::ReadField(fields, "setNewGame", setNewGame);
  // An array in the scene data replaces the whole registry; with no array the entries already
  // there stay.
  if (auto it = fields.find("saveDic"); it != fields.end() && it->is_array()) {
    saveDic.clear();
    for (const auto& entry : *it) {
      std::optional<SaveName> name;
      // The key may be a name or a number. dump turns the number 9 into "9", which
      // SaveNameFromString reads as SaveFurniture.
      if (entry.is_object() && entry.contains("key"))
        name = SaveNameFromString(entry["key"].is_string() ? entry["key"].get<std::string>() : entry["key"].dump());
      if (!name) {
        Log::Error("[SaveSystem]A saveDic entry names no known section: " + entry.dump());
        continue;
      }
      saveDic.emplace_back(*name, SaveSectionRef::FromJson(entry));
    }
  }
  if (auto it = fields.find("resetManagerList"); it != fields.end() && it->is_array()) {
    resetManagerList.clear();
    for (const auto& entry : *it) resetManagerList.push_back(SaveSectionRef::FromJson(entry));
  }
}

void SaveSystem::Awake() {
  Singleton::Awake();
  // Must come before PointAtCurrentSlot, which builds the path from the restored Slot.
  RestoreSlotPreference();
  PointAtCurrentSlot();
  tempSaveSettings = saveSettings;
  saveFileNameList = ZSV::GetFiles(zeve::Paths::SaveDir());
  OrderRegistry();
  // The callback captures this, so OnDestroy has to remove it with the token.
  quitToken_ = zeve::Application::AddWantsToQuit([this] {
    BeforeApplicationQuit();
    return true;
  });
}

void SaveSystem::OnDestroy() {
  zeve::Application::RemoveWantsToQuit(quitToken_);
  // This subscription captures this as well and must end with the component.
  buildingClosed_.Reset();
  Singleton::OnDestroy();
}

// Dishes rebuild ingredient unlocks from the inventory and the stations, so those load first.
void SaveSystem::OrderRegistry() {
  auto index = [&](SaveName n) {
    auto it = std::find_if(saveDic.begin(), saveDic.end(), [n](const auto& e) { return e.first == n; });
    return it == saveDic.end() ? -1 : static_cast<int>(it - saveDic.begin());
  };
  const int menu = index(SaveName::MenuCollection);
  // An unregistered section has index -1. The later of the two counts, and when both are absent
  // last is -1 and nothing moves.
  const int last = std::max(index(SaveName::InventorySo), index(SaveName::CookingStation));
  if (menu >= 0 && last > menu) {
    Log::Warning("[SaveSystem]MenuCollection is registered before InventorySo or CookingStation; it loads after them");
    auto entry = saveDic[menu];
    saveDic.erase(saveDic.begin() + menu);
    // The erase shifts later entries down by one, so inserting at last lands just behind the
    // section waited for. With the menu at 1 and CookingStation at 4, CookingStation moves to 3
    // and the menu goes in at 4.
    saveDic.insert(saveDic.begin() + last, entry);
  }
  // The quests read the unlock flags of their rewards, so they load after the dishes.
  const int quests = index(SaveName::QuestManager);
  // Looked up after the move above, which may have changed the position of the dishes.
  const int dishes = index(SaveName::MenuCollection);
  if (quests >= 0 && dishes > quests) {
    Log::Warning("[SaveSystem]QuestManager is registered before MenuCollection; it loads after it");
    auto entry = saveDic[quests];
    saveDic.erase(saveDic.begin() + quests);
    saveDic.insert(saveDic.begin() + dishes, entry);
  }
}

// The start-up load, on the first frame.
void SaveSystem::Start() {
  if (BuildingSystem* building = BuildingSystem::Instance)
    buildingClosed_ = building->OnBuildingModeClosed.Subscribe([this] { SaveFurniture(); });
  // With IsLoad unset the start ends here: no file is read and the camera is not centred.
  if (!IsLoad) return;
  isSaveSameVersion = true;
  PointAtCurrentSlot();
  // Checked before reading, because the check may swap a damaged file for its backup. A missing
  // file passes as Usable and reaches the branch below that tries the backup.
  if (SaveSlotCheck::FileState state = SaveSlotCheck::CheckAndRepair(saveSettings); state != SaveSlotCheck::FileState::Usable) {
    if (state == SaveSlotCheck::FileState::BothDamaged)
      Log::Warning("[SaveSystem]" + saveSettings.FullPath().string() +
                   " and its backup are both damaged; copies of both were kept aside and a new café was started");
    // Recording false keeps the conditional saves at quit, pause and focus loss from writing this
    // slot until a full save records true.
    RecordVersion(Slot, false);
    return;
  }
  if (auto error = TrySaveStep([&] { ReadIntoMemory(); })) {
    Log::Warning("[SaveSystem]Load failed: " + *error);
    RecordVersion(Slot, false);
    return;
  }
  if (ZSV::FileExists(saveSettings)) {
    const std::string stored = ReadVersion();
    if (IsShowDebug) Log::Info("[SaveSystem]" + stored + " and " + saveVersion);
    // A different version does not stop the load; it changes only the record, which the
    // conditional saves look at.
    RecordVersion(Slot, stored == saveVersion);
    Load();
  } else {
    Log::Info("[SaveSystem] !ZSV.FileExists(saveSettings)");
    if (RestoreBackup()) {
      if (auto error = TrySaveStep([&] { ReadIntoMemory(); })) {
        Log::Error("[SaveSystem]Load back up failed: " + *error);
      } else {
        const std::string stored = ReadVersion();
        if (IsShowDebug) Log::Info("[SaveSystem]" + stored + " and " + saveVersion);
        RecordVersion(Slot, stored == saveVersion);
        Load();
        // Skips the backup step, so the backup that has just rescued the café is not overwritten.
        // If the load before it failed, GuardSlotFile refuses this save.
        Save(true);
      }
    } else {
      Log::Warning("[SaveSystem]Don't have back up file");
    }
  }
  if (CameraController::Instance) CameraController::Instance->SetMiddlePosition();
}

void SaveSystem::OnApplicationQuit() { Log::Info(isSaveThenQuit ? "Save and quit" : "Quit without save "); }
// Mobile systems may end a paused app without a quit, so a pause runs the same save as quitting.
void SaveSystem::OnApplicationPause(bool paused) {
  if (paused) BeforeApplicationQuit();
}
void SaveSystem::OnApplicationFocus(bool focused) {
  if (!focused) BeforeApplicationQuit();
}

// --- sections ---

std::vector<SaveSystem::Section> SaveSystem::Sections() const {
  // References are resolved anew at each call, in registry order, which is also the order of
  // loading and saving. A section that is not found is left out and warned about once per
  // description, so repeated saves do not fill the log.
  std::vector<Section> out;
  for (const auto& [name, ref] : saveDic) {
    if (ISaveAndLoad* s = ref.Resolve()) {
      out.push_back({name, s});
    } else if (std::string what = ref.Describe(); std::find(warnedMissing_.begin(), warnedMissing_.end(), what) == warnedMissing_.end()) {
      warnedMissing_.push_back(what);
      Log::Warning("[SaveSystem]Saved section " + std::string(ToString(name)) + " not found: " + what);
    }
  }
  return out;
}

// Entries that do not resolve are left out without a warning, unlike in Sections.
std::vector<ISaveAndLoad*> SaveSystem::ResetList() const {
  std::vector<ISaveAndLoad*> out;
  for (const SaveSectionRef& ref : resetManagerList)
    if (ISaveAndLoad* s = ref.Resolve()) out.push_back(s);
  return out;
}

// Gives null when the section is not registered or cannot be resolved, so callers test the result.
ISaveAndLoad* SaveSystem::GetSection(SaveName name) const {
  for (const Section& s : Sections())
    if (s.name == name) return s.section;
  return nullptr;
}

SaveFurnitureSystem* SaveSystem::saveFurnitureSystem() const {
  if (saveFurnitureSystemPath.empty()) return nullptr;
  zeve::GameObject* go = zeve::GameObject::Find(saveFurnitureSystemPath);
  return go ? go->GetComponent<SaveFurnitureSystem>() : nullptr;
}

// The reset managers go back to their new-game state first, so values of the café shown before do
// not linger where the file brings none. A section that throws ends the loop and leaves the later
// ones unloaded, which is why Load treats the world as partly loaded then.
void SaveSystem::ResetAndLoad(bool skipMail) {
  for (ISaveAndLoad* r : ResetList()) r->NewGameInitData();
  for (const Section& s : Sections()) {
    if (skipMail && s.name == SaveName::MailMessageManager) continue;
    s.section->Load();
  }
}

// --- loading ---

void SaveSystem::Load() {
  // Expects the slot's file in memory already; the callers read it first.
  if (auto error = TrySaveStep([&] { ResetAndLoad(false); })) {
    Log::Warning("[SaveSystem]Load failed: " + *error);
    LoadBackupAfterFailedLoad(*error);
  } else {
    unloadedSlot_ = -1;
  }
  RaiseSafely(OnLoadSucess, "OnLoadSucess");
  if (AchievementManager::Instance) AchievementManager::Instance->CheckAchievement();
}

// The file read but did not load (a value of the wrong type, out of range): the world is now
// partly loaded. The file is kept aside before its backup replaces it, and until a load goes
// through or a new game starts, nothing is saved over the slot.
void SaveSystem::LoadBackupAfterFailedLoad(const std::string& error) {
  // Set before the first step that can fail, so each early return below leaves the slot closed to
  // saving.
  unloadedSlot_ = Slot;
  PointAtCurrentSlot();
  // Without a copy kept aside, restoring would destroy the one file that may still hold the
  // player's latest café.
  if (!ZSV::KeepDamagedCopy(saveSettings, "did not load: " + error)) {
    Log::Error("[SaveSystem]The backup is not restored: " + saveSettings.FullPath().string() + " could not be kept aside");
    return;
  }
  if (!RestoreBackup()) {
    Log::Warning("[SaveSystem]Don't have back up file");
    return;
  }
  // The restore changed the file on disk; memory still holds the values that failed to load, so it
  // is read again before the second try.
  if (auto again = TrySaveStep([&] {
        PointAtCurrentSlot();
        ReadIntoMemory();
        ResetAndLoad(false);
      })) {
    Log::Error("[SaveSystem]Load back up failed: " + *again);
    return;
  }
  unloadedSlot_ = -1;
  // The slot was reopened just above, or the guard would refuse this save. It makes no new backup,
  // as the file on disk has just come from the existing one.
  Save(true);
}

// Reads the current file into memory; a damaged one is replaced by its backup (kept aside first).
bool SaveSystem::ReadOrRestore() {
  // The plain read is tried first; the check and repair run only after it has thrown.
  auto error = TrySaveStep([&] { ReadIntoMemory(); });
  if (!error) return true;
  Log::Warning("[SaveSystem]Load failed: " + *error);
  const SaveSlotCheck::FileState state = SaveSlotCheck::CheckAndRepair(saveSettings);
  if (state == SaveSlotCheck::FileState::BothDamaged) {
    Log::Warning("[SaveSystem]" + saveSettings.FullPath().string() + " and its backup are both damaged; copies of both were kept aside");
    return false;
  }
  if (state != SaveSlotCheck::FileState::Usable) {
    if (!ZSV::BackupExists(saveSettings)) Log::Warning("[SaveSystem]Don't have back up file");
    return false;
  }
  // A repair changes only the disk, so the file has to be read once more.
  if (auto again = TrySaveStep([&] { ReadIntoMemory(); })) {
    Log::Error("[SaveSystem]Load back up failed: " + *again);
    return false;
  }
  return true;
}

void SaveSystem::LoadSaveSlot(int slot) {
  Slot = slot;
  PointAtCurrentSlot();
  if (ReadOrRestore()) {
    Load();
  } else {
    unloadedSlot_ = slot;  // the world still shows another café: never save it over this one
  }
}

// previousSlot remembers the own slot for LeaveVisitOnQuit. Exceptions from the read or the load
// go on to the caller here, unlike in LoadSaveSlot.
void SaveSystem::LoadAsVisitZeve(int slot) {
  previousSlot = Slot;
  Slot = slot;
  PointAtCurrentSlot();
  ReadIntoMemory();
  ResetAndLoad(true);  // the own mail state stays in place during a visit
  RaiseSafely(OnLoadSucess, "OnLoadSucess");
  if (AchievementManager::Instance) AchievementManager::Instance->CheckAchievement();
}

// Lifts the block left by a failed load, since the world no longer comes from that file. Managers
// are reset before the sections and setNewGame runs last, so its values stand over theirs.
void SaveSystem::NewGame() {
  unloadedSlot_ = -1;
  for (ISaveAndLoad* r : ResetList()) r->NewGameInitData();
  for (const Section& s : Sections()) s.section->NewGameInitData();
  if (SetNewGame* reset = setNewGame.get()) reset->NewGameInit();
  if (CameraController::Instance) CameraController::Instance->SetMiddlePosition();
  if (UIPhone::Instance && UIPhone::Instance->isFullscreenMode && CameraZoomForUI::Instance)
    CameraZoomForUI::Instance->InitValue();
}

// Resets the managers in resetManagerList and places the layout from skipData; it does not walk
// the section registry as NewGame does.
void SaveSystem::SetSkipTutorialFurniture() {
  for (ISaveAndLoad* r : ResetList()) r->NewGameInitData();
  if (SaveFurnitureSystem* f = saveFurnitureSystem()) f->NewGameSkipData();
  OnSkipTutorialFurniturePlaced.Invoke();
}

void SaveSystem::TestRestoreBackUp() {
  RestoreBackup();
  if (auto error = TrySaveStep([&] {
        ReadIntoMemory();
        ResetAndLoad(false);
      })) {
    Log::Warning("[SaveSystem]Load failed: " + *error);
  }
}

// --- saving ---

void SaveSystem::Save(bool skipBackup) {
  // During a visit Slot names the visited café, so a save would write to that slot and not to the
  // player's own.
  if (IsVisiting()) return;
  isSaving = true;
  ShowSavingBell();
  PointAtCurrentSlot();
  SetSavingPanel(true);
  auto error = TrySaveStep([&] {
    // First in the step, so when it throws neither the backup nor the file has been touched.
    GuardSlotFile(saveSettings, Slot);
    if (!skipBackup) StartBackup();
    SaveData(SaveKeys::SaveVersionKey(), saveVersion);
    // The sections write to memory and one store at the end puts it all on disk, so a section that
    // throws leaves the file as it was.
    for (const Section& s : Sections()) s.section->Save(false);
    StoreSlotFile();
  });
  if (error) AfterFailedSave(*error);
  FinishSaveBookkeeping();
  if (!error) {
    // BeforeApplicationQuit compares this counter before and after its call to learn whether a
    // save went through.
    ++fullSaves_;
    RecordVersion(Slot, true);  // the file now holds this version's café
    if (IsShowDebug) Log::Info("[SaveSystem]Save Done");
    RaiseSafely(OnSaveSucess, "OnSaveSucess");
  }
  // Reached after a failure too; left set, it would make WaitForSaving wait out its whole limit.
  isSaving = false;
  SetSavingPanel(false);
}

void SaveSystem::Save(SaveName saveName, bool isAutoSave) { Save(std::vector<SaveName>{saveName}, isAutoSave); }

// Writes only the named sections, so the rest of the file stays as memory holds it. The version
// key and the slot's record are left alone, and a name without a section is passed over.
void SaveSystem::Save(const std::vector<SaveName>& saveNames, bool isAutoSave) {
  // The tutorial's café is written whole at its end; a section alone would leave a slot without a version.
  if (IsVisiting() || IsTutorial()) return;
  isSaving = true;
  PointAtCurrentSlot();
  auto error = TrySaveStep([&] {
    GuardSlotFile(saveSettings, Slot);
    StartBackup();
    for (SaveName n : saveNames)
      if (ISaveAndLoad* s = GetSection(n)) s->Save(isAutoSave);
    StoreSlotFile();
  });
  if (error) {
    AfterFailedSave(*error);
  } else if (IsShowDebug) {
    Log::Info("[SaveSystem]Save Done");
  }
  isSaving = false;
}

void SaveSystem::SaveWithCloud() { SaveWithCloudImpl(nullptr, false); }
void SaveSystem::SaveWithCloud(const std::vector<SaveName>& saveNames, bool isAutoSave) {
  SaveWithCloudImpl(&saveNames, isAutoSave);
}

// All sections (saveNames null) or the listed ones, then the online copy.
void SaveSystem::SaveWithCloudImpl(const std::vector<SaveName>* saveNames, bool isAutoSave) {
  // In the tutorial only a call with a list is turned away; a save of all sections goes through,
  // because it writes the café whole.
  if (IsVisiting() || (saveNames && IsTutorial())) return;
  isSaving = true;
  ShowSavingBell();
  PointAtCurrentSlot();
  auto error = TrySaveStep([&] {
    GuardSlotFile(saveSettings, Slot);
    StartBackup();
    SaveData(SaveKeys::SaveVersionKey(), saveVersion);
    if (saveNames) {
      for (SaveName n : *saveNames)
        if (ISaveAndLoad* s = GetSection(n)) s->Save(isAutoSave);
    } else {
      for (const Section& s : Sections()) s.section->Save(false);
    }
    StoreSlotFile();
  });
  if (error) AfterFailedSave(*error);
  FinishSaveBookkeeping();
  if (!error) {
    RecordVersion(Slot, true);
    // Runs only once the local file is stored, so a failed save is not passed on.
    SaveDataToCloud();
    if (saveNames)
      Log::Info("[SaveSystem]SaveWithCloud Done");
    else if (IsShowDebug)
      Log::Info("[SaveSystem]Save Done");
    RaiseSafely(OnSaveSucess, "OnSaveSucess");
  }
  isSaving = false;
}

// Runs when building mode closes. Furniture and zones share one backup and one store, so a failure
// in either leaves both as they were on disk.
void SaveSystem::SaveFurniture() {
  if (IsVisiting() || IsTutorial()) return;
  PointAtCurrentSlot();
  if (auto error = TrySaveStep([&] {
        GuardSlotFile(saveSettings, Slot);
        StartBackup();
        if (SaveFurnitureSystem* f = saveFurnitureSystem()) f->Save(false);
        if (ISaveAndLoad* zones = GetSection(SaveName::ZoneSystem)) zones->Save(false);
        StoreSlotFile();
      })) {
    AfterFailedSave(*error);
  }
}

// Counts only stores that went through, since a throw skips the increment.
void SaveSystem::StoreSlotFile() {
  ZSV::StoreCachedFile(saveSettings);
  ++storedSaves_;
}

// A failed save must not leave its half-written state in memory for the next save to store.
void SaveSystem::AfterFailedSave(const std::string& message) {
  Log::Error("[SaveSystem]Save failed: " + message);
  ++failedSaves_;
  lastSaveError_ = message;
  // Rereading the file replaces the half-written values. If that throws as well, the cached copy
  // is dropped, so a later store cannot write it.
  if (TrySaveStep([&] { ReadIntoMemory(); })) ZSV::RemoveCachedFile(saveSettings);
  TellCannotSave();
}

void SaveSystem::TellCannotSave() {
  struct Told {};
  // Told is just a tag that picks one bool out of the engine state, so the player sees the notice
  // once and not at each failed save.
  bool& told = zeve::EngineState::Value<Told, bool>();
  if (told || zeve::Graphics::Mode() == zeve::GraphicsMode::None || !UIPhone::Instance) return;
  // If ShowNotice reports false, told stays false and the next failed save tries again.
  told = UIPhone::Instance->ShowNotice(zeve::Localization::Get("Save/CannotSave"));
  if (told) Log::Warning("[SaveSystem]The player was told that the café cannot be saved");
}

// Also runs after a failed save, so the name is added only when the file is on disk, and not
// twice. HasSaveFile relies on this list.
void SaveSystem::FinishSaveBookkeeping() {
  DeviceStoreWraper::SaveInt("Slot", Slot);
  const std::string name = GetSaveFileName(Slot);
  if (ZSV::FileExists(saveSettings) &&
      std::find(saveFileNameList.begin(), saveFileNameList.end(), name) == saveFileNameList.end())
    saveFileNameList.push_back(name);
}

// Copies the file on disk to its backup before anything is written.
void SaveSystem::StartBackup() {
  // A failed backup is logged and the save goes on without it.
  if (auto error = TrySaveStep([&] { ZSV::CreateBackup(saveSettings); })) {
    Log::Warning("[SaveSystem]SaveBackUp failed: " + *error);
    return;
  }
  Log::Info("[SaveSystem]SaveBackUp Done");
}

// The cheap tests come first, as the last one rereads the slot's file. checkBuildingPanel adds the
// phone's building app: while it is open, the answer is no.
bool SaveSystem::SaveConditionsHold(bool checkBuildingPanel) {
  if (IsTutorial()) return false;
  if (checkBuildingPanel && UIPhone::Instance) {
    if (UI::UIBuilding* app = UIPhone::Instance->uiBuilding(); app && !app->IsClose()) return false;
  }
  if (Controller::GameState::Instance && Controller::GameState::Instance->currentState == Controller::State::Build)
    return false;
  if (BuildingSystem::Instance && BuildingSystem::Instance->isOpen) return false;
  return HaveSaveFileAndSameVersion();
}

// Quitting during a visit goes back to the own slot and drops the friend's café, unsaved.
void SaveSystem::LeaveVisitOnQuit() {
  // Slot has to change back first, since both the stored preference and the path below are taken
  // from it.
  Slot = previousSlot;
  DeleteSaveSlot(visitingZeveSlot);
  DeviceStoreWraper::SaveInt("Slot", Slot);
  PointAtCurrentSlot();
}

// The visit branch returns early, so neither the save nor the cloud step runs after leaving a
// visit.
void SaveSystem::SaveWithCondition() {
  if (IsVisiting()) return LeaveVisitOnQuit();
  if (SaveConditionsHold(true)) Save(false);
  if (zeve::Application::isMobilePlatform()) SaveToGoogleCloud();
}

void SaveSystem::CloudSaveWithCondition() {
  if (IsVisiting()) return LeaveVisitOnQuit();
  // Passes false, so an open building app in the phone does not hold back this save; building mode
  // itself still does.
  if (SaveConditionsHold(false)) SaveWithCloud();
}

// Shared by quit, pause and focus loss. A save already running is not started again but counts as
// one; otherwise a changed fullSaves_ shows that the conditions held and the store succeeded.
void SaveSystem::BeforeApplicationQuit() {
  const long before = fullSaves_;
  const bool running = isSaving;
  if (!running) SaveWithCondition();
  StartCoroutine(WaitForSaving(running || fullSaves_ != before));
}

// A quit that saved nothing (no café of this version, the tutorial, building mode) must not
// report a finished save.
zeve::Routine SaveSystem::WaitForSaving(bool saveRan) {
  Log::Info("Waiting for saving progress");
  float timer = 0;
  // Ends when the save finishes or at kQuitWaitLimit, so a stuck save cannot hold the wait
  // forever.
  while (isSaving && timer < kQuitWaitLimit) {
    timer += zeve::Time::unscaledDeltaTime;  // real time: a paused game must not stall the quit
    co_await zeve::NextFrame{};
  }
  if (!saveRan) {
    isSaveThenQuit = false;
    Log::Info("Nothing to save");
    co_return;
  }
  // A timer still under the limit means the loop ended because isSaving was cleared.
  isSaveThenQuit = timer < kQuitWaitLimit;
  Log::Info(isSaveThenQuit ? "Saving Complete" : "Saving take too long. Skip saving");
}

// The online store and the phone platform are not part of this build: nothing to copy to.
void SaveSystem::SaveDataToCloud() {}
void SaveSystem::SaveToGoogleCloud() {}

// --- slots and files ---

SaveSlotData SaveSystem::LoadSaveSlotData(int slot) { return SaveSlotCheck::Preview(*this, slot); }
bool SaveSystem::HaveSaveFileAndSameVersion(int slot) { return SaveSlotCheck::CheckVersion(*this, slot); }
bool SaveSystem::IsSlotFromNewerGame(int slot) const { return SaveSlotCheck::IsFromNewerGame(*this, slot); }
bool SaveSystem::IsEncryptedOrCorrupted(const std::string& filePath, const std::string& password) {
  return SaveSlotCheck::IsEncryptedOrCorrupted(filePath, password);
}

// The reread proves that the file is readable now, but the version answer comes from the record
// made at an earlier load, check or save. A slot without a record counts as different.
bool SaveSystem::HaveSaveFileAndSameVersion() {
  PointAtCurrentSlot();
  if (auto error = TrySaveStep([&] { ReadIntoMemory(); })) {
    Log::Warning("[SaveSystem]Load failed: " + *error);
    return false;
  }
  return ZSV::FileExists(saveSettings) && SlotHasSameVersion(Slot);
}


// Slot 1 gives "SaveFile_1.zsv". HasSaveFile looks for exactly this text in the list read from the
// save folder, so a change here would hide existing saves.
std::string SaveSystem::GetSaveFileName(int slot) { return "SaveFile_" + std::to_string(slot) + ".zsv"; }

bool SaveSystem::SlotHasSameVersion(int slot) const {
  auto it = slotSameVersion_.find(slot);
  return it != slotSameVersion_.end() && it->second;
}

void SaveSystem::RecordVersion(int slot, bool same) {
  isSaveSameVersion = same;
  slotSameVersion_[slot] = same;
}

// Asks the list, not the disk, so code that adds or deletes a slot file must keep the list up to
// date.
bool SaveSystem::HasSaveFile(int slot) const {
  return std::find(saveFileNameList.begin(), saveFileNameList.end(), GetSaveFileName(slot)) != saveFileNameList.end();
}

int SaveSystem::GetHasSaveAmount() const {
  int count = 0;
  // Counts the slots 0 to 2 only; a café in another slot, such as a visited one, is not included.
  for (int slot = 0; slot <= 2; ++slot) count += HasSaveFile(slot) ? 1 : 0;
  return count;
}

void SaveSystem::DeleteSaveSlot(int indexSlot) { DeleteSaveSlot(GetSaveFileName(indexSlot)); }

// Deletes the file and its backup, so a deleted save does not come back from the backup.
void SaveSystem::DeleteSaveSlot(const std::string& saveName) {
  // Accepts a bare file name or an absolute path directly inside the save folder. "SaveFile_1.zsv"
  // passes, while "../SaveFile_1.zsv" has a parent part and is refused.
  const fs::path path(saveName);
  const bool inSaveFolder = path.is_absolute() ? path.parent_path().lexically_normal() == zeve::Paths::SaveDir().lexically_normal()
                                               : !path.has_parent_path() && path != "." && path != "..";
  if (!inSaveFolder) {
    Log::Error("[SaveSystem]Not a file of the save folder, not deleted: " + saveName);
    return;
  }
  zeve::zsv::SaveSettings file(saveName, encryptionPassword);
  ZSV::DeleteFile(file);
  ZSV::DeleteBackup(file);
  // The list holds bare names, so the folder of an absolute path is cut off first.
  DropSaveFileName(path.filename().string());
  RaiseSafely(OnDeleteSaveSlot, "OnDeleteSaveSlot");
}

void SaveSystem::DropSaveFileName(const std::string& name) { std::erase(saveFileNameList, name); }

void SaveSystem::SetNewSave() { ZSV::ClearFilesFromCache(); }

// Drops the cache, rereads the slot's file, stamps it with this version and stores it. The backup
// follows the store, so it holds the stamped file, whereas in Save it holds the file from before.
void SaveSystem::StartMainSaveFromCache() {
  ZSV::ClearFilesFromCache();
  PointAtCurrentSlot();
  if (auto error = TrySaveStep([&] {
        GuardSlotFile(saveSettings, Slot);
        ReadIntoMemory();
        SaveData(SaveKeys::SaveVersionKey(), saveVersion);
        StoreSlotFile();
      })) {
    AfterFailedSave(*error);
    return;
  }
  StartBackup();
}

void SaveSystem::CacheFile() {
  PointAtCurrentSlot();
  if (auto error = TrySaveStep([&] { ReadIntoMemory(); })) Log::Warning("[SaveSystem]Load failed: " + *error);
}

// Does not call PointAtCurrentSlot: saveSettings must already match Slot, because the guard tests
// the number while the store uses the path.
void SaveSystem::StoreCachedFile() {
  if (auto error = TrySaveStep([&] {
        GuardSlotFile(saveSettings, Slot);
        StoreSlotFile();
      }))
    AfterFailedSave(*error);
}

void SaveSystem::CreateBackup() { StartBackup(); }

// Gives false when the restore throws as well as when it reports that nothing was restored, so
// callers need only one test.
bool SaveSystem::RestoreBackup() {
  Log::Warning("[SaveSystem]RestoreBackup : " + saveSettings.FullPath().string());
  bool restored = false;
  if (auto error = TrySaveStep([&] { restored = ZSV::RestoreBackup(saveSettings); }))
    Log::Error("[SaveSystem]RestoreBackup failed: " + *error);
  return restored;
}

bool SaveSystem::KeyExists(const std::string& key) { return ZSV::KeyExists(key, saveSettings); }

void SaveSystem::AddSaveFurnitureData() {
  if (SaveFurnitureSystem* f = saveFurnitureSystem()) f->AddSaveFurnitureData();
}
void SaveSystem::SetTileFromSave() {
  if (SaveFurnitureSystem* f = saveFurnitureSystem()) f->SetTileFromSave();
}

// --- helpers ---

bool SaveSystem::IsVisiting() const { return UIPhone::IsVisitZeve(); }

bool SaveSystem::IsTutorial() const {
  // With no phone or no tutorial screen the game counts as outside the tutorial, and saving is not
  // held back.
  if (!UIPhone::Instance) return false;
  const UI::UITutorial* tutorial = UIPhone::Instance->tutorialUI();
  return tutorial && tutorial->IsTutorial;
}

// Changes only the settings. Values of the new slot are there once ReadIntoMemory has run.
void SaveSystem::PointAtCurrentSlot() {
  saveSettings.path = GetSaveFileName(Slot);
  saveSettings.password = encryptionPassword;
}

void SaveSystem::PointOtherSlot(int slot) {
  tempSaveSettings.path = GetSaveFileName(slot);
  tempSaveSettings.password = encryptionPassword;
}

void SaveSystem::ReadIntoMemory() { ZSV::CacheFile(saveSettings); }

// The stored version, empty when absent or unreadable.
std::string SaveSystem::ReadVersion() {
  // A version that cannot be read ends up empty, which differs from saveVersion, so the café
  // counts as one of another version.
  std::string stored;
  if (auto error = TrySaveStep([&] { LoadData(SaveKeys::SaveVersionKey(), stored); })) {
    Log::Warning("[SaveSystem]Load failed: " + *error);
    stored.clear();
  }
  return stored;
}

void SaveSystem::ShowSavingBell() {
  if (!CameraZoomForUI::Instance) return;
  if (UI::UIBellScaleController* bell = CameraZoomForUI::Instance->uiBellScaleController()) bell->ShowSavingUI();
}

void SaveSystem::SetSavingPanel(bool shown) {
  if (UIPhone::Instance) UIPhone::Instance->SetSavingPanel(shown);
}

// A missing, out-of-range or damaged "Slot" preference keeps the current slot (0 at start).
void SaveSystem::RestoreSlotPreference() {
  int stored = Slot;
  DeviceStoreWraper::LoadInt("Slot", stored);
  if (stored < 0 || stored > kLastPlayerSlot) {
    Log::Warning("[SaveSystem]The stored Slot " + std::to_string(stored) + " is not a player slot; using slot " +
                 std::to_string(Slot));
    return;
  }
  Slot = stored;
}

// Throws (so the save fails and logs why) when the file must not be written by this game.
void SaveSystem::GuardSlotFile(const zeve::zsv::SaveSettings& file, int slot) const {
  const std::string path = file.FullPath().string();
  // unloadedSlot_ is -1 while no slot is blocked, which matches no player slot.
  if (slot == unloadedSlot_)
    throw zeve::zsv::SaveError("the café did not load from " + path + ", so it is not saved over that file");
  // Pieces whose data failed to build are missing from the world: saving it would drop them.
  if (!zeve::ShippedData::IsWhole() && ZSV::FileExists(file))
    throw zeve::zsv::SaveError("the game's own data did not load whole (" + zeve::ShippedData::FirstProblem() + "), so " +
                               path + " is not saved over until the game starts with its data repaired");
  zeve::zsv::Json document;
  ZSV::FileCheck check = ZSV::CheckFile(file, &document);
  if (check.newer) throw zeve::zsv::SaveError(path + " was written by a newer version of the game; not replaced");
  if (!check.readable) return;  // missing, or damaged (the store keeps it aside first)
  auto entry = document.find(SaveKeys::SaveVersionKey());
  // A readable file with no version entry passes the guard, as does one whose version is not text:
  // nothing marks it as newer.
  if (entry == document.end() || !entry->is_object()) return;
  auto value = entry->find("value");
  if (value == entry->end() || !value->is_string()) return;
  const std::string& stored = value->get_ref<const std::string&>();
  // Only a newer version is refused; an older file may be saved over and then carries this
  // version.
  if (IsNewerVersion(stored, saveVersion))
    throw zeve::zsv::SaveError(path + " was written by version " + stored + " of the game, newer than " + saveVersion +
                               "; not replaced");
}

// Dotted version numbers compared part by part ("1.10" is newer than "1.9"); a part counts by
// its leading digits, a missing part as 0.
bool SaveSystem::IsNewerVersion(const std::string& stored, const std::string& ours) {
  auto parts = [](const std::string& v) {
    std::vector<long long> out;
    size_t at = 0;
    // The <= gives an empty text one part of 0, and "1." the parts 1 and 0.
    while (at <= v.size()) {
      size_t end = v.find('.', at);
      if (end == std::string::npos) end = v.size();
      long long n = 0;
      // Stops taking digits once n reaches 1,000,000,000. The last step starts below that, so n
      // stays under ten thousand million and cannot overflow.
      for (size_t i = at; i < end && std::isdigit(static_cast<unsigned char>(v[i])) && n < 1'000'000'000; ++i)
        n = n * 10 + (v[i] - '0');
      out.push_back(n);
      at = end + 1;
    }
    return out;
  };
  const std::vector<long long> a = parts(stored), b = parts(ours);
  // For "1.10" against "1.9" the first parts are equal and 10 > 9 decides. "1.2" and "1.2.0" are
  // equal, so neither is newer.
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const long long x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
    if (x != y) return x > y;
  }
  return false;
}

// A listener that throws must not end the save or the load that raised the event.
void SaveSystem::RaiseSafely(zeve::Action<>& event, const char* name) {
  if (auto error = TrySaveStep([&] { event.Invoke(); })) Log::Error(std::string("[SaveSystem]") + name + " listener failed: " + *error);
}

}  // namespace Save

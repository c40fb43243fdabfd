/*
 * Resets, saves and loads the focus timer's settings. Save and Load share one ordered key list,
 * and Load passes each value through a helper that keeps the field when reading fails, then checks
 * its range. Without a save system both return without doing anything.
 */
#include "Scripts/Tessarets/PomodoroData.h"

#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Save/SaveKeys.h"
#include "Scripts/Save/SaveSystem.h"

ZEVE_REGISTER_ASSET(PomodoroData);

// Both ends are included: 1 and 359999 pass, while 0.5, NaN and infinity fail.
bool PomodoroData::IsDuration(float seconds) { return std::isfinite(seconds) && seconds >= 1 && seconds <= kMaxDuration; }

// Only the player's settings are overwritten; the factory values they are copied from stay as they
// are.
void PomodoroData::NewGameInitData() {
  defaultTime = initTimerTime;
  defaultFocusTime = initFocusTime;
  defaultRestTime = initRestTime;
  defaultLongRestTime = initLongRestTime;
  isPomodoro = false;
  alarmIndex = 0;
}

void PomodoroData::Save(bool /*isAutoSave*/) {
  Save::SaveSystem* saves = Save::SaveSystem::Instance;
  if (!saves) return;
  const std::vector<std::string> keys = Save::SaveKeys::KeysOf(Save::SaveName::PomodoroDataSo);
  // Keys are matched to fields by position, so this order must stay the same as in Load. A list
  // that is too short saves nothing rather than a part.
  if (keys.size() < 6) return;
  saves->SaveData(keys[0], defaultTime);
  saves->SaveData(keys[1], defaultFocusTime);
  saves->SaveData(keys[2], defaultRestTime);
  saves->SaveData(keys[3], defaultLongRestTime);
  saves->SaveData(keys[4], isPomodoro);
  saves->SaveData(keys[5], alarmIndex);
}

namespace {
template <class T>
void Read(Save::SaveSystem& saves, const std::string& key, T& field) {
  // Loading into a copy means that an exception halfway through cannot leave the field partly
  // changed.
  T value = field;
  try {
    saves.LoadData(key, value);
  } catch (const std::exception& e) {
    zeve::Log::Error("[PomodoroData]" + key + " is not readable (" + e.what() + "); the timer keeps its value");
    return;
  }
  field = value;
}

void ReadDuration(Save::SaveSystem& saves, const std::string& key, float& field, float factory) {
  Read(saves, key, field);
  // The check also covers a field kept after a failed read, so a bad older value is replaced too.
  if (PomodoroData::IsDuration(field)) return;
  zeve::Log::Warning("[PomodoroData]" + key + " holds " + std::to_string(field) + " s, not a timer's duration; " +
                     std::to_string(factory) + " s is used");
  field = factory;
}
}  // namespace

void PomodoroData::Load() {
  Save::SaveSystem* saves = Save::SaveSystem::Instance;
  if (!saves) return;
  const std::vector<std::string> keys = Save::SaveKeys::KeysOf(Save::SaveName::PomodoroDataSo);
  if (keys.size() < 6) return;
  ReadDuration(*saves, keys[0], defaultTime, initTimerTime);
  ReadDuration(*saves, keys[1], defaultFocusTime, initFocusTime);
  ReadDuration(*saves, keys[2], defaultRestTime, initRestTime);
  ReadDuration(*saves, keys[3], defaultLongRestTime, initLongRestTime);
  Read(*saves, keys[4], isPomodoro);
  Read(*saves, keys[5], alarmIndex);
  // With five alarms, 0 to 4 pass and 5 becomes 0.
  if (alarmIndex < 0 || alarmIndex >= kAlarmCount) {
    zeve::Log::Warning("[PomodoroData]" + keys[5] + " holds " + std::to_string(alarmIndex) +
                       ", not one of the alarms; the first is used");
    alarmIndex = 0;
  }
}

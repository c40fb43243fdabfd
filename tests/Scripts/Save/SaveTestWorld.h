#pragma once
// A small world for save-system tests over the world's data folder: a SaveSystem with two
// sections, and helpers to damage, inspect and restart.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/Save/ISaveAndLoad.h"
#include "Scripts/Save/SaveKeys.h"
#include "Scripts/Save/SaveSystem.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace savetest {

// A section holding one number under "savetest.CounterSection-<key>".
class CounterSection : public zeve::Behaviour, public Save::ISaveAndLoad {
 public:
  std::string key = "value";
  int value = 0;
  int resetValue = 0;
  bool throwOnSave = false;
  int failLoads = 0;  // this many loads throw before one goes through
  int loads = 0, saves = 0;
  std::vector<bool> autoSaves;

  std::string Key() const { return Save::SaveKeys::For("{0}-" + key, *this); }
  void NewGameInitData() override { value = resetValue; }
  void Save(bool isAutoSave) override {
    ++saves;
    autoSaves.push_back(isAutoSave);
    Save::SaveSystem::Instance->SaveData(Key(), value);
    if (throwOnSave) throw std::runtime_error("section refused to save");
  }
  void Load() override {
    ++loads;
    if (failLoads > 0) {
      --failLoads;
      throw std::runtime_error("section refused to load");
    }
    Save::SaveSystem::Instance->LoadData(Key(), value);
  }
};

class SaveWorld : public zeve::test::TestWorld {
 public:
  SaveWorld() { DataFolder().StartUpSaves(true); }

  // A fresh run of the game: new objects, the save system wakes and loads on the first frame.
  void Start(const std::function<void()>& beforeFirstFrame = {}) {
    Restart();
    zeve::GameObject& go = Create("Managers");
    go.SetActive(false);
    saves = &go.AddComponent<Save::SaveSystem>();
    money = &go.AddComponent<CounterSection>();
    money->key = "money";
    day = &go.AddComponent<CounterSection>();
    day->key = "day";
    saves->saveDic = {{Save::SaveName::InventorySo, Save::SaveSectionRef(money)},
                      {Save::SaveName::DailyTotalSummaryManager, Save::SaveSectionRef(day)}};
    if (beforeFirstFrame) beforeFirstFrame();
    go.SetActive(true);
    Step();
  }

  std::filesystem::path SlotPath(int slot) const { return dir / "saves" / Save::SaveSystem::GetSaveFileName(slot); }
  std::filesystem::path BackupPath(int slot) const {
    auto p = SlotPath(slot);
    p += ".bak";
    return p;
  }
  std::string Bytes(const std::filesystem::path& p) const {
    std::string b;
    zeve::ReadFileBytes(p, b);
    return b;
  }
  void Put(const std::filesystem::path& p, const std::string& bytes) const {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
  }
  // Writes a slot file directly (another run of the game, or an older version of it).
  void WriteSlot(int slot, int moneyValue, const std::string& version = "1.0", int dayValue = 1) {
    zeve::zsv::SaveSettings file(Save::SaveSystem::GetSaveFileName(slot), "tulipbox");
    zeve::ZSV::RemoveCachedFile(file);
    zeve::ZSV::Save(Save::SaveKeys::SaveVersionKey(), version, file);
    zeve::ZSV::Save("savetest.CounterSection-money", moneyValue, file);
    zeve::ZSV::Save("savetest.CounterSection-day", dayValue, file);
    zeve::ZSV::StoreCachedFile(file);
    zeve::ZSV::RemoveCachedFile(file);
  }
  // The money stored on disk in a slot's file (or backup), -1 when unreadable or absent.
  int StoredMoney(const std::filesystem::path& p) const {
    zeve::zsv::SaveSettings file(p.string(), "tulipbox");
    try {
      return zeve::ZSV::ReadDocument(file)["savetest.CounterSection-money"]["value"].get<int>();
    } catch (...) {
      return -1;
    }
  }

  const zeve::test::TempDir& dir = folder();
  Save::SaveSystem* saves = nullptr;
  CounterSection* money = nullptr;
  CounterSection* day = nullptr;
};

// Ways a file on disk gets damaged.
struct Damage {
  const char* name;
  std::function<std::string(std::string)> apply;
};
inline std::vector<Damage> Damages() {
  return {
      {"truncated", [](std::string b) { return b.substr(0, b.size() / 2); }},
      {"one flipped byte", [](std::string b) { b[b.size() / 2] ^= 0x01; return b; }},
      {"wrong password", [](std::string) {
         zeve::zsv::EncodeOptions o;
         o.password = "someone else's";
         return zeve::zsv::ZsvFormat::Encode(R"({"Save.SaveSystem-saveVersion":{"type":"string","value":"1.0"}})", o);
       }},
      {"empty", [](std::string) { return std::string(); }},
      {"garbage", [](std::string) { return std::string("not a save file at all, just some words"); }},
  };
}

}  // namespace savetest

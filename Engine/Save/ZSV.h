#pragma once
// The save-file library: typed values by key in files held in memory.
//
//   zsv::SaveSettings file("SaveFile_0.zsv", password);
//   ZSV::CacheFile(file);                       // read the file into memory (throws if damaged)
//   ZSV::Save("InventorySO-money", 120, file);  // write in memory
//   int money = ZSV::Load("InventorySO-money", 0, file);
//   ZSV::StoreCachedFile(file);                 // write the whole file to disk, atomically
//
// A file that was not read into memory (or was dropped from it) is an empty file: reads find
// nothing and the next store writes only what was saved since. Storing over a file on disk that
// was never read and cannot be read keeps that file aside as "<name>.damaged" (or -2, -3, ...)
// first. Only regular files of at most 32 MiB, nested at most kMaxJsonDepth deep, are read; a
// plain file only through settings that write plain (the upload copy).
// Loading a key of another type, or reading a file that cannot be decrypted or parsed, throws
// zsv::SaveError; a missing key leaves the value unchanged. Main thread only.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Save/SaveSettings.h"
#include "Engine/Save/ZsvAssets.h"
#include "Engine/Save/ZsvFormat.h"
#include "Engine/Save/ZsvMath.h"
#include "Engine/Save/ZsvRecord.h"

namespace zeve {

namespace zsv {
// Splits a stored type name such as "a,b<c,d>" at its top-level commas.
std::vector<std::string_view> SplitTypes(std::string_view s);
}  // namespace zsv

class ZSV {
 public:
  template <class T>
  static void Save(const std::string& key, const T& value, const zsv::SaveSettings& settings) {
    zsv::Json entry = zsv::Json::object();
    entry["type"] = zsv::Codec<T>::Type();
    entry["value"] = zsv::Codec<T>::Write(value);
    PutEntry(key, std::move(entry), settings);
  }

  // Reads key into value; false (value unchanged) when the file lacks it.
  template <class T>
  static bool LoadInto(const std::string& key, T& value, const zsv::SaveSettings& settings) {
    const zsv::Json* entry = FindEntry(key, settings);
    return entry && Decode(key, *entry, value);
  }

  template <class T>
  static T Load(const std::string& key, T defaultValue, const zsv::SaveSettings& settings) {
    LoadInto(key, defaultValue, settings);
    return defaultValue;
  }

  static bool KeyExists(const std::string& key, const zsv::SaveSettings& settings);
  // Keys in the order they were first written.
  static std::vector<std::string> GetKeys(const zsv::SaveSettings& settings);
  static bool DeleteKey(const std::string& key, const zsv::SaveSettings& settings);
  // The stored entry of key as it is in the document (type and value), for copying between files.
  static zsv::Json GetEntry(const std::string& key, const zsv::SaveSettings& settings);
  static void SetEntry(const std::string& key, const zsv::Json& entry, const zsv::SaveSettings& settings);

  // Whether something is on disk at the file's path (the memory copy does not count); it may
  // still be unreadable, a FIFO say.
  static bool FileExists(const zsv::SaveSettings& settings);
  // Reads the file into memory, replacing any memory copy; a missing file gives an empty one.
  // Throws (and leaves no memory copy) when the file cannot be read.
  static void CacheFile(const zsv::SaveSettings& settings);
  // Writes the memory copy to disk (temporary file, flush, rename).
  static void StoreCachedFile(const zsv::SaveSettings& settings);
  static bool IsCached(const zsv::SaveSettings& settings);
  static void RemoveCachedFile(const zsv::SaveSettings& settings);
  static void ClearFilesFromCache();

  // Copies the file on disk to its backup; false when there is no readable file to copy (a
  // damaged file never replaces a good backup).
  static bool CreateBackup(const zsv::SaveSettings& settings);
  // Copies the backup over the file and drops the memory copy; false without a backup.
  static bool RestoreBackup(const zsv::SaveSettings& settings);
  static bool BackupExists(const zsv::SaveSettings& settings);
  // Keeps a checked copy of the file as "<name>.damaged", "-2", ... (never replacing an older
  // one) and logs why; false (logged) when no copy could be made. `aside` gets its path.
  static bool KeepDamagedCopy(const zsv::SaveSettings& settings, const std::string& reason,
                              std::filesystem::path* aside = nullptr);
  static void DeleteBackup(const zsv::SaveSettings& settings);
  // Deletes the file and its memory copy (not its backup).
  static void DeleteFile(const zsv::SaveSettings& settings);

  // Names of the files in a folder (our half-written temporary files left out), sorted.
  static std::vector<std::string> GetFiles(const std::filesystem::path& folder);

  static std::string LoadRawBytes(const zsv::SaveSettings& settings);  // throws when unreadable
  static void SaveRaw(const std::string& bytes, const zsv::SaveSettings& settings);

  struct FileCheck {
    bool exists = false;
    bool readable = false;  // decrypts (or checksums) and parses
    bool newer = false;     // not readable because a newer version of the game wrote it
    bool plain = false;     // not readable because it is plain and the settings encrypt
    std::string reason;     // why not, for the log
  };
  // Opens the file from disk without touching the memory copy; `document`, when given, gets
  // the document of a readable file.
  static FileCheck CheckFile(const zsv::SaveSettings& settings, zsv::Json* document = nullptr);
  // The whole document read from disk (for inspection tools); throws when unreadable.
  static zsv::Json ReadDocument(const zsv::SaveSettings& settings);

 private:
  static const zsv::Json* FindEntry(const std::string& key, const zsv::SaveSettings& settings);
  static void PutEntry(const std::string& key, zsv::Json entry, const zsv::SaveSettings& settings);

  template <class T>
  static bool Decode(const std::string& key, const zsv::Json& entry, T& value) {
    const std::string want = zsv::Codec<T>::Type();
    auto type = entry.find("type");
    auto stored = entry.find("value");
    if (!entry.is_object() || type == entry.end() || stored == entry.end() || !type->is_string()) {
      throw zsv::SaveError("key \"" + key + "\" is damaged");
    }
    if (type->get_ref<const std::string&>() != want) {
      throw zsv::SaveError("key \"" + key + "\" holds " + type->get<std::string>() + ", not " + want);
    }
    try {
      T result = value;
      if (!zsv::Codec<T>::Read(*stored, result)) return false;
      value = std::move(result);
      return true;
    } catch (const zsv::SaveError& e) {
      throw zsv::SaveError("key \"" + key + "\": " + e.what());
    } catch (const nlohmann::json::exception& e) {
      throw zsv::SaveError("key \"" + key + "\": " + e.what());
    }
  }
};

}  // namespace zeve

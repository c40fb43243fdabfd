#pragma once
// Names one save file and how to open it.
#include <filesystem>
#include <string>

namespace zeve::zsv {

enum class Location {
  Cache,  // values are read and written in memory; StoreCachedFile writes the file
  File,   // every write stores the file at once, every read rereads it
};

struct SaveSettings {
  std::string path;      // a file name in the save folder, or an absolute path
  std::string password;  // AES password; ignored when encrypt is false
  // false only for the plain upload copy. Only such settings read a plain file too: everywhere
  // else a file in the plain format is refused as damaged.
  bool encrypt = true;
  Location location = Location::Cache;

  SaveSettings() = default;
  SaveSettings(std::string path, std::string password, bool encrypt = true, Location location = Location::Cache)
      : path(std::move(path)), password(std::move(password)), encrypt(encrypt), location(location) {}

  // The absolute file path: relative names resolve against the save folder at the time of use.
  std::filesystem::path FullPath() const;
  // The backup beside the file.
  std::filesystem::path BackupPath() const;
};

}  // namespace zeve::zsv

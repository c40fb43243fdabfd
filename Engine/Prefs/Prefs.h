#pragma once
// The device's stored preferences: typed values by string key in <config dir>/prefs.json.
// A Set writes the file at once (atomically), except inside a frame: there the changes of the
// whole frame are written together when it ends, so a slider dragged across its range costs one
// write per frame, not one per step. A damaged file reads as empty, with a warning,
// and is kept aside as prefs.json.damaged (-2, -3, ...) so nothing is lost silently. Only a
// regular file of at most 1 MiB nested at most kMaxJsonDepth deep is read.
#include <filesystem>
#include <string>

namespace zeve {

class Prefs {
 public:
  static bool HasKey(const std::string& key);
  // Reads convert between the stored type and the one asked for (an int read as float, ...);
  // a string read as a number gives 0, a number read as string gives its text. A number too
  // large for the type asked for gives the fallback, with a warning.
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0.0f);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteAll();

  // Which file backs the store; defaults to Paths::ConfigDir()/prefs.json. Re-reads on change.
  static void SetFile(const std::filesystem::path& file);
  static std::filesystem::path File();
  // Drop the in-memory copy so the next access reads the file again (tests, restarts); changes
  // still held are written first.
  static void Reload();

  // The frame loop holds writes from the frame's start; the last release writes what changed.
  static void HoldWrites();
  static void ReleaseWrites();
  // Writes held changes now (quitting, switching files).
  static void Flush();
  // How many times the file was written since start (benchmarks).
  static long WriteCount();
};

}  // namespace zeve

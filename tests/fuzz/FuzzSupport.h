#pragma once
// Shared set-up for the fuzz harnesses: a private save folder and a quiet log.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"

namespace zeve::fuzz {

// Once per process: the log stays off stderr (the fuzzer's own output is what matters), and
// saves and preferences go to a fresh folder in memory when the machine has one (every store
// flushes to disk, which would set the pace), else under the temp folder.
inline const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    Log::SetEcho(false);
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    std::string pattern = (base / "zeve-fuzz-XXXXXX").string();
    const char* made = ::mkdtemp(pattern.data());
    std::filesystem::path p = made ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
    Paths::SetSaveDir(p);
    return p;
  }();
  return folder;
}

// A private game folder beside Folder() holding Data/<area>/, set as the resource root; returns
// that area's folder, where a harness writes its input as a designer file.
inline std::filesystem::path DataFolder(const std::string& area) {
  const std::filesystem::path root = Folder().string() + "-game";
  std::filesystem::create_directories(root / "Data" / area);
  Paths::SetResourceRoot(root);
  return root / "Data" / area;
}

// The fuzzer's bytes as the file the reader under test opens.
inline void WriteInput(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Empties the folder, so copies kept aside by one input do not pile up for the next.
inline void ClearFolder() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec)) std::filesystem::remove_all(entry.path(), ec);
}

}  // namespace zeve::fuzz

#pragma once
// Shared set-up for the fuzz harnesses: a private save folder and a quiet log.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"

namespace zeve::fuzz {

// Once per process: the log stays off stderr (the fuzzer's own output is what matters), and
// saves and preferences go to a fresh folder under /tmp.
inline const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    Log::SetEcho(false);
    std::string pattern = (std::filesystem::temp_directory_path() / "zeve-fuzz-XXXXXX").string();
    const char* made = ::mkdtemp(pattern.data());
    std::filesystem::path p = made ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
    Paths::SetSaveDir(p);
    return p;
  }();
  return folder;
}

}  // namespace zeve::fuzz

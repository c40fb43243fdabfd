// libFuzzer harness: arbitrary bytes as a designer data file under Data/Assets/, read the way
// the game reads its catalogue (every registered asset type, references checked), then dropped.
// Nothing may crash, hang or leak.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Data/AssetDatabase.h"

namespace {

const std::filesystem::path& Root() {
  static const std::filesystem::path root = [] {
    char pattern[] = "/tmp/zeve-fuzz-asset-XXXXXX";
    std::filesystem::path dir = ::mkdtemp(pattern);
    std::filesystem::create_directories(dir / "Data" / "Assets");
    return dir;
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zeve::Log::SetEcho(false);
  zeve::Paths::SetResourceRoot(Root());
  zeve::Paths::SetSaveDir(Root() / "saves");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(Root() / "Data" / "Assets" / "Fuzz.json", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  zeve::AssetDatabase::LoadFrom(Root() / "Data" / "Assets");
  zeve::AssetDatabase::Clear();
  return 0;
}

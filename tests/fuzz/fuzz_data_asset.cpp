// libFuzzer harness: arbitrary bytes as a designer data file under Data/Assets/, read the way
// the game reads its catalogue (every registered asset type, references checked), then dropped.
// Nothing may crash, hang or leak.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "Engine/Data/AssetDatabase.h"
#include "FuzzSupport.h"

namespace {

const std::filesystem::path& Dir() {
  static const std::filesystem::path dir = zeve::fuzz::DataFolder("Assets");
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Dir();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zeve::fuzz::WriteInput(Dir() / "Fuzz.json", data, size);
  zeve::AssetDatabase::LoadFrom(Dir());
  zeve::AssetDatabase::Clear();
  return 0;
}

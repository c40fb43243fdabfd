// libFuzzer harness: arbitrary bytes as a scene file, through the loader the game uses (read,
// parse, build the objects with their designer values, wake them), one frame, then unload.
// Every registered component type of the game can appear. Nothing may crash, hang or leak.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "FuzzSupport.h"

namespace {

const std::filesystem::path& Dir() {
  static const std::filesystem::path dir = zeve::fuzz::DataFolder("Scenes");
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Dir();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zeve::fuzz::WriteInput(Dir() / "Fuzz.json", data, size);
  auto op = zeve::SceneManager::LoadSceneAsync("Fuzz");
  for (int i = 0; i < 4 && !op->isDone; ++i) zeve::Runtime::Step(1.0f / 60);
  zeve::Runtime::Step(1.0f / 60);
  zeve::Runtime::Reset();
  return 0;
}

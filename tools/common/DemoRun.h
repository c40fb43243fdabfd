#pragma once
// What the demo tools share to start the real game: find its data, keep saves and the log in a
// folder of the tool's own, start the renderer (offscreen when pictures are wanted), load the data
// and graphs as the game does, and load the start-up scenes up to the title.
#include <cstdio>
#include <filesystem>
#include <string>

#include "Engine/Graphs/GraphLibrary.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Graphics.h"
#include "Scripts/ScenesLoader/InitializationLoader.h"

namespace zeve::demo {

constexpr float kStep = 1.0f / 60.0f;  // the game's fixed step

// Runs the game for this many seconds of game time.
inline void Seconds(float s) {
  for (float t = 0; t < s; t += kStep) Runtime::Step(kStep);
}

// Says why the tool stops, shuts the game down and gives the exit status.
inline int Fail(const std::string& tool, const std::string& why) {
  std::fprintf(stderr, "%s: %s\n", tool.c_str(), why.c_str());
  Runtime::Reset();
  Graphics::Shutdown();
  return 1;
}

// False, with the reason on standard error, when the run cannot start.
inline bool Prepare(const std::string& tool, const std::string& dataDir, bool offscreen) {
  std::error_code ec;
  Paths::SetExecutablePath(std::filesystem::read_symlink("/proc/self/exe", ec));
  if (Paths::ResourceRoot().empty()) {
    std::fprintf(stderr, "%s: cannot find the game's Data/ and Assets/ folders; set ZEVE_ROOT\n", tool.c_str());
    return false;
  }
  const std::filesystem::path dir = std::filesystem::absolute(dataDir);
  std::filesystem::create_directories(dir, ec);
  Paths::SetSaveDir(dir);
  Log::SetFile(dir / "Logs" / (tool + ".log"));
  if (!Graphics::Init(offscreen ? GraphicsMode::Offscreen : GraphicsMode::None)) return false;
  Application::SetPlaying(true);
  AssetDatabase::LoadAll();
  Graphs::GraphLibrary::LoadAll();  // without them employees and animals stand idle
  Localization::LoadAll();
  return true;
}

// Writes the picture as BASE-WHAT.png (nothing when no base was given); false when it could not.
inline bool Shot(const std::string& base, const char* what) {
  if (base.empty()) return true;
  std::filesystem::path out = base;
  out.replace_filename(out.stem().string() + "-" + what + out.extension().string());
  if (!Graphics::SaveScreenshot(out)) return false;
  std::printf("wrote %s\n", out.string().c_str());
  return true;
}

// Steps the start-up scene until it has loaded the world and the title; false when it did not.
inline bool LoadScenes(float step) {
  SceneManager::LoadSceneAsync(ScenesLoader::InitializationLoader::kSceneName);
  for (int i = 0; i < 600 && !ScenesLoader::InitializationLoader::Finished(); ++i) Runtime::Step(step);
  return ScenesLoader::InitializationLoader::Finished();
}

}  // namespace zeve::demo

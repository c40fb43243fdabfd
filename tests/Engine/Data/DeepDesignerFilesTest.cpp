// Every reader of designer data refuses a document nested past the cap, with a logged reason,
// instead of handing it to code that walks it recursively.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "Engine/Assets/JsonAsset.h"
#include "Engine/Audio/AudioProject.h"
#include "Engine/Core/JsonRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Input/InputAssetDesc.h"
#include "Engine/Input/InputAssetReader.h"
#include "Engine/Render/Clip.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/Render/SpriteLibrary.h"
#include "support/TempDir.h"

namespace zeve {
namespace {

// Valid JSON, one level past the cap inside a value nobody reads.
std::string Deep() {
  // Every bracket is closed, so a refusal can't be put down to broken syntax. Were the cap 3, the
  // text would be [[[[]]]].
  const int depth = kMaxJsonDepth + 1;
  return std::string(depth, '[') + std::string(depth, ']');
}

TEST(DeepDesignerFiles, EveryReaderRefusesThem) {
  test::TempDir dir;
  // Some of the readers below take a bare name or a relative path, so the resource root must point
  // at the temporary folder before they run.
  Paths::SetResourceRoot(dir.path());
  auto write = [&](const std::string& rel, const std::string& text) {
    std::filesystem::create_directories((dir / rel).parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // reader opens it.
    std::ofstream(dir / rel) << text;
  };
  write("Data/Assets/Deep.json", R"([{"type":"Nobody","name":"A","fields":{"x":)" + Deep() + "}}]");
  write("Data/Clips/Deep.json", R"({"loop":false,"x":)" + Deep() + "}");
  write("Data/Settings/Layers.json", R"({"layers":["Default"],"x":)" + Deep() + "}");
  write("Assets/Deep.library.json", R"({"x":)" + Deep() + "}");
  write("Data/Deep.json", Deep());
  struct Case {
    const char* reader;
    // Turns each reader's own result, be it a problem count, a pointer or a bool, into one answer:
    // true if it took the document.
    std::function<bool()> accepted;
  } cases[] = {
      {"data assets", [] { return AssetDatabase::LoadFrom(Paths::DataPath("Assets")) == 0; }},  // counts problems
      {"clips", [] { return Clip::Load("Deep") != nullptr; }},
      {"sorting layers", [&] { return SortingLayers::Load(dir / "Data/Settings/Layers.json"); }},
      {"sprite libraries", [] { return SpriteLibrary::Load("Deep.library.json") != nullptr; }},
      {"json assets", [&] {
         std::string error;
         bool ok = JsonAsset::Decode(dir / "Data/Deep.json", error) != nullptr;
         // This reader returns its reason in a string. Logging it here lets the shared check below
         // look in one place for every reader, and the input case does the same.
         if (!ok) Log::Error(error);
         return ok;
       }},
      {"audio projects", [] { return AudioProject().LoadTexts(R"({"x":)" + Deep() + "}", {}); }},
      {"input assets", [] {
         InputAssetDesc desc;
         std::string error;
         bool ok = InputAssetReader::Parse(R"({"name":"P","maps":[],"x":)" + Deep() + "}", desc, error);
         if (!ok) Log::Error(error);
         return ok;
       }},
  };
  for (const Case& c : cases) {
    // The capture starts empty for each reader, so one reader's message can't satisfy the check
    // for the next.
    LogCapture log;
    EXPECT_FALSE(c.accepted()) << c.reader;
    EXPECT_TRUE(log.Contains("nested deeper than")) << c.reader << ":\n" << log.Text();
  }
}

}  // namespace
}  // namespace zeve

// The art, clips and effect templates the game ships: each one reads and draws.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Engine/Graphs/GraphLibrary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Clip.h"
#include "Engine/Render/Graphics.h"
#include "Scripts/Tessarets/Location/LocationDataSO.h"
#include "support/TestWorld.h"

namespace zeve {
namespace {
namespace fs = std::filesystem;

std::vector<fs::path> FilesUnder(const fs::path& root, const char* ext) {
  std::vector<fs::path> out;
  for (auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file() && e.path().extension() == ext) out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

std::string Relative(const fs::path& p, const fs::path& root) {
  std::string r = fs::relative(p, root).generic_string();
  return r.substr(0, r.size() - p.extension().string().size());
}

TEST(ShippedArt, EverySvgDrawsSomething) {
  const fs::path root = Paths::AssetPath("");
  auto files = FilesUnder(root, ".svg");
  ASSERT_GE(files.size(), 40u);
  for (const fs::path& file : files) {
    std::string rel = fs::relative(file, root).generic_string();
    const Sprite* s = Sprite::Load(rel);
    ASSERT_NE(s, nullptr) << rel;
    // A small raster keeps this quick; the shapes are the same at any size.
    float k = std::min(1.0f, 256.0f / std::max(s->width(), s->height()));
    Bitmap bmp;
    std::string error;
    ASSERT_TRUE(Bitmap::FromSvg(s->bytes(), std::max(1, int(s->width() * k)), std::max(1, int(s->height() * k)), bmp,
                                &error))
        << rel << ": " << error;
    int opaque = 0;
    for (int y = 0; y < bmp.height; ++y)
      for (int x = 0; x < bmp.width; ++x) opaque += bmp.At(x, y).a > 32;
    EXPECT_GT(opaque, bmp.width * bmp.height / 50) << rel << " is nearly empty";
  }
}

// Hair behind the head is drawn under the body in the front and side frames; from behind it is
// part of the front hair, so a back-hair frame there would hide under the body.
TEST(ShippedArt, HairBehindTheHeadHasEveryFrontAndSideFrameAndNoBackView) {
  int withBack = 0;
  for (const fs::path& file : FilesUnder(Paths::AssetPath("Employee"), ".json")) {
    if (file.filename().string().rfind("Hair_", 0) != 0) continue;
    std::ifstream in(file);
    const nlohmann::json library = nlohmann::json::parse(in);
    if (!library.contains("BackHair")) continue;
    ++withBack;
    const nlohmann::json& back = library["BackHair"];
    std::size_t frontAndSide = 0;
    for (const auto& [label, sprite] : library["Hair"].items()) {
      const bool fromBehind = label.find("Up_") != std::string::npos;
      frontAndSide += !fromBehind;
      EXPECT_EQ(back.contains(label), !fromBehind) << file.filename() << " " << label;
    }
    EXPECT_EQ(back.size(), frontAndSide) << file.filename() << " has back frames no front frame matches";
  }
  EXPECT_GT(withBack, 0) << "the long styles draw hair behind the head";
}

nlohmann::json ReadLibrary(const std::string& name) {
  std::ifstream in(Paths::AssetPath("Employee/" + name + ".json"));
  return nlohmann::json::parse(in, nullptr, false);
}

// A part without a frame leaves its layer empty in that view (a figure without clothes or hat
// in profile). Every part draws every frame the body does, but what is worn on the face (the
// face, a mask), which is not seen from behind and leaves out exactly the back frames.
TEST(ShippedArt, EveryOutfitPartDrawsEveryFrameOfTheBody) {
  const nlohmann::json body = ReadLibrary("Body_0");
  ASSERT_TRUE(body.contains("Body"));
  std::size_t backFrames = 0;
  for (const auto& [label, sprite] : body["Body"].items()) backFrames += label.find("Up_") != std::string::npos;
  ASSERT_GT(backFrames, 0u);
  int parts = 0;
  for (const fs::path& file : FilesUnder(Paths::AssetPath("Employee"), ".json")) {
    const std::string name = file.stem().string();
    const std::string kind = name.substr(0, name.find('_'));
    const nlohmann::json library = ReadLibrary(name);
    ASSERT_TRUE(library.contains(kind)) << name;
    ++parts;
    std::size_t missing = 0, missingBack = 0;
    for (const auto& [label, sprite] : body["Body"].items())
      if (!library[kind].contains(label)) {
        ++missing;
        missingBack += label.find("Up_") != std::string::npos;
        EXPECT_NE(label.find("Up_"), std::string::npos) << name << " has no " << label;
      }
    if (kind == "Face") {
      EXPECT_EQ(missing, backFrames) << name << " draws a face from behind";
    } else if (kind == "Hat") {
      EXPECT_TRUE(missing == 0 || missingBack == backFrames) << name << " lacks some back frames";
    } else {
      EXPECT_EQ(missing, 0u) << name;
    }
    EXPECT_EQ(library[kind].size() + missing, body["Body"].size()) << name << " has frames the body lacks";
  }
  EXPECT_GE(parts, 40);
}

// In profile the near arm hangs in front of the clothes though the body's layer lies under
// theirs: each cloth leaves the near arm's skin showing between the shoulder and the hip.
TEST(ShippedArt, InProfileTheNearArmShowsInFrontOfEveryCloth) {
  constexpr int kW = 96, kH = 192, kShoulder = 2 * 49, kHip = 2 * 70;  // twice the art's size
  auto raster = [](const std::string& library, const std::string& category, const std::string& frame) {
    const nlohmann::json lib = ReadLibrary(library);
    Bitmap bmp;
    std::string error;
    const Sprite* sprite = Sprite::Load(lib[category][frame].get<std::string>());
    if (!sprite || !Bitmap::FromSvg(sprite->bytes(), kW, kH, bmp, &error)) ADD_FAILURE() << library << " " << frame;
    return bmp;
  };
  const Bitmap body = raster("Body_0", "Body", "IdleSide_0");
  ASSERT_EQ(body.width, kW);
  int cloths = 0;
  for (const fs::path& file : FilesUnder(Paths::AssetPath("Employee"), ".json")) {
    const std::string name = file.stem().string();
    if (name.rfind("Cloth_", 0) != 0) continue;
    ++cloths;
    const Bitmap cloth = raster(name, "Cloth", "IdleSide_0");
    ASSERT_EQ(cloth.width, kW);
    int showing = 0;
    for (int y = kShoulder; y < kHip; ++y)
      for (int x = 0; x < kW; ++x) showing += body.At(x, y).a > 200 && cloth.At(x, y).a < 50;
    EXPECT_GT(showing, 16) << name << " covers the near arm";
  }
  EXPECT_GE(cloths, 8);
}

TEST(ShippedArt, LocationListsAPairForEverySeasonAndTimeOfDay) {
  LogCapture log;
  EXPECT_EQ(AssetDatabase::LoadAll(), 0);
  EXPECT_EQ(zeve::Localization::LoadAll(), 0);
  const std::vector<LocationDataSO*> locations = AssetDatabase::All<LocationDataSO>();
  ASSERT_GE(locations.size(), 2u);
  ASSERT_NE(AssetDatabase::Find<LocationDataSO>("Hillside"), nullptr);
  for (const LocationDataSO* loc : locations) {
    SCOPED_TRACE(loc->name());
    for (auto* list : {&loc->dawnBackgrounds, &loc->dayBackgrounds, &loc->duskBackgrounds, &loc->nightBackgrounds}) {
      ASSERT_EQ(list->size(), 4u);
      for (const BackgroundSprite& pair : *list) {
        EXPECT_NE(pair.frontSprite, nullptr);
        EXPECT_NE(pair.rearSprite, nullptr);
      }
    }
    EXPECT_NE(loc->moreLand1, nullptr);
    EXPECT_NE(loc->moreLand2, nullptr);
    const CustomerSetSO* customers = loc->customerSetSO.get();
    ASSERT_NE(customers, nullptr);
    EXPECT_FALSE(customers->customerList.empty());
    for (const char* code : {"en", "ja", "zh-CN", "zh-TW", "ru"}) {
      EXPECT_TRUE(zeve::Localization::HasTerm(loc->locationTerm.mTerm, code)) << code;
      for (const CustomerRate& entry : customers->customerList)
        EXPECT_TRUE(zeve::Localization::HasTerm(entry.characterData->customerName.mTerm, code)) << code;
    }
  }
  for (const LogLine& line : log.Lines()) EXPECT_EQ(line.level, LogLevel::Info) << line.text;
}

TEST(ShippedArt, ClipsAndTemplatesLoadWithoutComplaint) {
  test::TestWorld world;
  Graphics::Init(GraphicsMode::None);
  LogCapture log;
  const fs::path clips = Paths::DataPath("Clips");
  for (const fs::path& file : FilesUnder(clips, ".json")) {
    std::string name = Relative(file, clips);
    EXPECT_NE(Clip::Load(name), nullptr) << name;
  }
  Graphs::GraphLibrary::LoadAll();  // as the game does: templates may run shipped graphs
  const fs::path templates = Paths::DataPath("Templates");
  for (const fs::path& file : FilesUnder(templates, ".json")) {
    std::string name = Relative(file, templates);
    const nlohmann::json* t = SceneManager::Template(name);
    ASSERT_NE(t, nullptr) << name;
    EXPECT_NE(SceneManager::Instantiate(*t), nullptr) << name;
  }
  world.Step();
  for (const LogLine& line : log.Lines()) EXPECT_EQ(line.level, LogLevel::Info) << line.text;
}

}  // namespace
}  // namespace zeve

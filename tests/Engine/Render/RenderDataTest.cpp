// Render data that must work headless: sprites' headers, sorting layers, cameras' mapping,
// sprite libraries and the JSON forms of designer values.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/Paths.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Clip.h"
#include "Engine/Render/FontRaster.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteLibrary.h"
#include "Engine/Render/SpriteRenderer.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace zeve {
namespace {

// One SVG text and the header values expected from it; ppu is compared with pixelsPerUnit().
struct SvgCase {
  const char* svg;
  float width, height, pivotX, pivotY, ppu;
};

// Where the root gives no pivot or scale, the centre (0.5, 0.5) and 100 pixels per unit apply. A
// viewBox supplies only the side that is missing: with width 30 and a 10 x 20 box the height is
// 20, not 60 in proportion. The stroke-width case checks that an attribute merely ending in
// "width" is not taken for the size.
TEST(SpriteHeader, ReadsSizePivotAndScaleFromTheSvgRoot) {
  const SvgCase cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="34"></svg>)", 48, 34, 0.5f, 0.5f, 100},
      {R"(<svg width='48px' height='34px'></svg>)", 48, 34, 0.5f, 0.5f, 100},
      {R"(<?xml version="1.0"?><svg viewBox="0 0 1920 600"></svg>)", 1920, 600, 0.5f, 0.5f, 100},
      {R"(<svg viewBox="0,0,10,20" width="30"></svg>)", 30, 20, 0.5f, 0.5f, 100},
      {R"(<svg width="10" height="10" data-pivot="0.5 0" data-pixels-per-unit="50"></svg>)", 10, 10, 0.5f, 0, 50},
      {R"(<svg stroke-width="3" width="8" height="4"></svg>)", 8, 4, 0.5f, 0.5f, 100},
  };
  for (const SvgCase& c : cases) {
    // Every case reuses one name with a different text, so a result kept from an earlier case
    // would fail here.
    const Sprite* s = Sprite::FromSvgText("case", c.svg);
    ASSERT_NE(s, nullptr) << c.svg;
    EXPECT_FLOAT_EQ(s->width(), c.width) << c.svg;
    EXPECT_FLOAT_EQ(s->height(), c.height) << c.svg;
    EXPECT_FLOAT_EQ(s->pivot().x, c.pivotX) << c.svg;
    EXPECT_FLOAT_EQ(s->pivot().y, c.pivotY) << c.svg;
    EXPECT_FLOAT_EQ(s->pixelsPerUnit(), c.ppu) << c.svg;
  }
  // 48 pixels at 100 per unit make 0.48 world units.
  EXPECT_FLOAT_EQ(Sprite::FromSvgText("cell", cases[0].svg)->worldSize().x, 0.48f);
}

TEST(SpriteHeader, BadPicturesAreLoggedOnceAndLoadAsNull) {
  test::TempDir root;
  std::filesystem::create_directories(root / "Assets");
  ASSERT_TRUE(WriteFileAtomic(root / "Assets/not-svg.svg", "hello"));
  ASSERT_TRUE(WriteFileAtomic(root / "Assets/no-size.svg", "<svg></svg>"));
  // Starts with the first four bytes of a PNG signature and then breaks off, so neither the
  // extension nor that prefix is enough to pass.
  ASSERT_TRUE(WriteFileAtomic(root / "Assets/fake.png", "\x89PNG nope"));
  Paths::SetResourceRoot(root.path());
  LogCapture log;
  // The first and last of these are never written to disk; the other three exist with unusable
  // content.
  const char* paths[] = {"missing.svg", "not-svg.svg", "no-size.svg", "fake.png", "picture.bmp"};
  for (const char* p : paths) {
    EXPECT_EQ(Sprite::Load(p), nullptr) << p;
    // The second attempt must fail the same way without adding a log line, or a picture asked for
    // every frame would flood the log.
    EXPECT_EQ(Sprite::Load(p), nullptr) << p;
    EXPECT_EQ(log.Count(p), 1) << p;
  }
  EXPECT_EQ(Sprite::Load(""), nullptr);
}

// A picture file declaring a size past its kind's cap (a table 100,000 pixels wide would fill
// the screen) is refused, with the file named; the scenery may be wider than the rest.
TEST(SpriteHeader, PicturesDeclaringMoreThanTheirKindsCapAreRefused) {
  test::TempDir root;
  std::filesystem::create_directories(root / "Assets/Furniture");
  std::filesystem::create_directories(root / "Assets/Background");
  // Only the root's size matters to this test, so the pictures have no content.
  auto svg = [](int w, int h) {
    return "<svg width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"></svg>";
  };
  struct Case {
    const char* path;
    int w, h;
    bool loads;
  };
  // The furniture cap is inclusive: 1024 x 1024 loads, while 96 x 1025 is refused for one side
  // alone. The 2400 pixel background loads although it is wider than any furniture may be, so the
  // cap follows the folder.
  const Case cases[] = {{"Furniture/table.svg", 96, 96, true},       {"Furniture/huge.svg", 100000, 100000, false},
                        {"Furniture/tall.svg", 96, 1025, false},     {"Furniture/edge.svg", 1024, 1024, true},
                        {"Background/wide.svg", 2400, 600, true},    {"Background/vast.svg", 100000, 600, false}};
  for (const Case& c : cases) ASSERT_TRUE(WriteFileAtomic(root / "Assets" / c.path, svg(c.w, c.h)));
  Paths::SetResourceRoot(root.path());
  LogCapture log;
  for (const Case& c : cases) {
    EXPECT_EQ(Sprite::Load(c.path) != nullptr, c.loads) << c.path;
    // Matches the path together with the reason, so a refusal for some other cause, such as a
    // missing file, does not count.
    EXPECT_EQ(log.Count(std::string(c.path) + "' is not readable: it declares"), c.loads ? 0 : 1) << c.path;
  }
}

// Sprite, clip and font names from designer data never leave Assets/ or Data/, even when the
// file they name exists.
TEST(DesignerPaths, SpritesClipsAndFontsStayInsideTheGameFolders) {
  test::TempDir root;
  std::filesystem::create_directories(root / "Assets");
  std::filesystem::create_directories(root / "Data/Clips");
  std::filesystem::create_directories(root / "Outside");
  // Both files are real and readable, so a null result below comes from the path being refused and
  // not from a file that is absent.
  ASSERT_TRUE(WriteFileAtomic(root / "Outside/pic.svg", R"(<svg width="4" height="4"></svg>)"));
  ASSERT_TRUE(WriteFileAtomic(root / "Outside/clip.json", R"({"loop":false})"));
  Paths::SetResourceRoot(root.path());
  LogCapture log;
  // Three ways out: climbing from the assets folder, an absolute path, and climbing two levels
  // from the clips folder. Each has to leave its own refusal in the log.
  EXPECT_EQ(Sprite::Load("../Outside/pic.svg"), nullptr);
  EXPECT_EQ(Sprite::Load((root / "Outside/pic.svg").string()), nullptr);
  EXPECT_EQ(Clip::Load("../../Outside/clip"), nullptr);
  EXPECT_GE(log.Count("Refused the path"), 3);
  Bitmap text;
  std::string error;
  // Render applies the folder rule to the name it is given, so even the default font's own path is
  // turned down, and the reason comes back through the error string.
  EXPECT_FALSE(FontRaster::Render(FontRaster::DefaultFontPath(), 12, 0, TextAlignment::Left, "x", text, &error));
  EXPECT_NE(error.find("must be a file under Assets/"), std::string::npos) << error;
  EXPECT_TRUE(FontRaster::Render("", 12, 0, TextAlignment::Left, "x", text, &error)) << error;
  // A tool's own choice of system font is not designer data.
  EXPECT_TRUE(FontRaster::RenderFile(FontRaster::DefaultFontPath(), 12, 0, TextAlignment::Left, "x", text, &error)) << error;
  EXPECT_GT(text.width, 0);
  FontRaster::CloseAll();
}

TEST(SpriteHeader, LoadsPngSizeWithoutDecoding) {
  test::TempDir root;
  std::filesystem::create_directories(root / "Assets");
  // The length is given because the header contains zero bytes, at which a plain C string would
  // end. The 24 bytes are the 8 byte signature, the chunk's length and type, then width 48 and
  // height 34 as big-endian numbers. No pixel data follows, so a loader that tried to decode the
  // picture would fail.
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x30\0\0\0\x22", 24);
  ASSERT_TRUE(WriteFileAtomic(root / "Assets/cell.png", png));
  Paths::SetResourceRoot(root.path());
  const Sprite* s = Sprite::Load("cell.png");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->format(), Sprite::Format::Png);
  EXPECT_FLOAT_EQ(s->width(), 48);
  EXPECT_FLOAT_EQ(s->height(), 34);
  // The same pointer, not merely an equal sprite.
  EXPECT_EQ(Sprite::Load("cell.png"), s);  // loaded once
}

class SortingLayersTest : public ::testing::Test, public test::TestWorld {
 protected:
  const test::TempDir& root = folder();
};

TEST_F(SortingLayersTest, ShippedFileHasTheGameLayersInDrawingOrder) {
  const char* rows[] = {"FunitureWall", "Funiture1",       "Funiture4", "FrontFurniture1", "FrontFurniture4",
                        "Character1",   "Character4",      "Default",   "Effect",          "UI",
                        "BackgroundSky", "BackgroundFront", "WeatherFilter"};
  for (const char* name : rows) EXPECT_TRUE(SortingLayers::Has(name)) << name;
  // The checks below compare positions and not fixed numbers, so a layer added in between does not
  // break them.
  auto idx = [](const char* n) { return SortingLayers::IndexOf(n); };
  EXPECT_LT(idx("BackgroundSky"), idx("BackgroundRear"));
  EXPECT_LT(idx("BackgroundFront"), idx("FunitureWall"));
  EXPECT_LT(idx("Funiture1"), idx("Funiture4"));  // the back row first
  EXPECT_LT(idx("Character4"), idx("Effect"));
  EXPECT_LT(idx("Effect"), idx("UI"));
  // Effect is the first layer counted as unlit; the character layers come before it and UI after
  // it.
  EXPECT_EQ(SortingLayers::FirstUnlitIndex(), idx("Effect"));
}

TEST_F(SortingLayersTest, UnknownNamesDrawInDefaultWithOneWarning) {
  LogCapture log;
  SortingLayers::Set({"Back", "Default", "Front"}, "Front");
  // 1 is the place of Default in the list just set. The name is asked twice to show that the
  // warning is not repeated.
  EXPECT_EQ(SortingLayers::IndexOf("Nope"), 1);
  EXPECT_EQ(SortingLayers::IndexOf("Nope"), 1);
  EXPECT_EQ(log.Count("Unknown sorting layer 'Nope'"), 1);
  // The second argument of Set names the layer where the unlit ones begin, here Front at index 2.
  EXPECT_EQ(SortingLayers::FirstUnlitIndex(), 2);
  SortingLayers::Set({"A", "B"}, "");  // Default is added when a list forgets it
  EXPECT_EQ(SortingLayers::IndexOf("Default"), 2);
  // A, B and the added Default fill indexes 0 to 2, so 3 lies past the end and no layer counts as
  // unlit.
  EXPECT_EQ(SortingLayers::FirstUnlitIndex(), 3);
}

TEST_F(SortingLayersTest, MalformedOrMissingFilesFallBackToTheBuiltInOrder) {
  // Broken JSON, a root that is not an object, and a "layers" value that is not a list.
  const char* files[] = {"{", "[]", "{\"layers\": 3}"};
  for (const char* text : files) {
    ASSERT_TRUE(WriteFileAtomic(root / "layers.json", text));
    // A new capture for each file, so the message has to come from this load and not from an
    // earlier one.
    LogCapture log;
    EXPECT_FALSE(SortingLayers::Load(root / "layers.json")) << text;
    EXPECT_TRUE(log.Contains("built-in order")) << text;
    // Load reports failure, yet the table stays usable: callers can look layers up without
    // checking the result first.
    EXPECT_TRUE(SortingLayers::Has("Character4"));
  }
  LogCapture log;
  EXPECT_FALSE(SortingLayers::Load(root / "absent.json"));
  EXPECT_TRUE(SortingLayers::Has("FunitureWall"));
}

// Screen points are pixels with y growing downwards from the top, while rect is in fractions of
// the screen measured from the bottom left.
struct MapCase {
  Vector3 cameraPos;
  float size;
  ViewportRect rect;
  Vector3 world;
  Vector2 screen;
};

// The orthographic size is half the view's height in world units, so size 5 on 100 pixels gives
// 100 / (2 * 5) = 10 pixels a unit. The point (5, 5) then lands at x = 100 + 50 and y = 50 - 50.
// With a viewport rect the centre moves: the right half starts at pixel 100 and is 100 wide, so
// its middle is 150.
TEST(CameraMapping, WorldAndScreenPointsMapBothWays) {
  test::TestWorld world;
  auto& cam = world.Create("Cam").AddComponent<Camera>();
  // Screen 200 x 100.
  const MapCase cases[] = {
      {{0, 0, -10}, 5, {}, {0, 0, 0}, {100, 50}},
      {{0, 0, -10}, 5, {}, {5, 5, 0}, {150, 0}},      // 10 pixels a unit, y up in the world
      {{3, -2, 0}, 5, {}, {3, -2, 0}, {100, 50}},     // the camera's position is the centre
      {{0, 0, 0}, 2.5f, {}, {1, -1, 0}, {120, 70}},   // zoomed in: 20 pixels a unit
      {{0, 0, 0}, 5, {0.5f, 0, 0.5f, 1}, {0, 0, 0}, {150, 50}},      // right half of the screen
      {{0, 0, 0}, 5, {0, 0.5f, 1, 0.5f}, {0, 0, 0}, {100, 25}},      // top half (origin bottom-left)
  };
  for (const MapCase& c : cases) {
    cam.transform().localPosition = c.cameraPos;
    cam.orthographicSize = c.size;
    cam.rect = c.rect;
    // The screen size is passed in, so the mapping needs no window or device.
    Vector2 s = cam.WorldToScreenPoint(c.world, 200, 100);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3);
    EXPECT_NEAR(s.y, c.screen.y, 1e-3);
    Vector3 back = cam.ScreenToWorldPoint(c.screen, 200, 100);
    EXPECT_NEAR(back.x, c.world.x, 1e-3);
    // z is left unchecked: a screen point carries no depth from which the world's z could be
    // recovered.
    EXPECT_NEAR(back.y, c.world.y, 1e-3);
  }
}

TEST(CameraMapping, MainIsTheTaggedCameraElseTheLowestDepth) {
  test::TestWorld world;
  EXPECT_EQ(Camera::main(), nullptr);
  auto& a = world.Create("A").AddComponent<Camera>();
  a.depth = 2;
  auto& b = world.Create("B").AddComponent<Camera>();
  b.depth = 1;
  // The lower depth wins over the order of creation.
  EXPECT_EQ(Camera::main(), &b);
  EXPECT_EQ(Camera::allCameras().front(), &b);
  // The tag outranks depth: this camera has the higher depth and still becomes the main one.
  a.gameObject().tag = "MainCamera";
  EXPECT_EQ(Camera::main(), &a);
  // An inactive camera leaves the list as well as the choice of main, tagged or not.
  a.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), &b);
  ASSERT_EQ(Camera::allCameras().size(), 1u);
}

TEST(SpriteLibraryTest, LooksUpByCategoryAndLabel) {
  SpriteLibrary lib;
  std::string error;
  // Registers the picture under this name, which lets the library's entries resolve to it with no
  // file on disk.
  const Sprite* a = Sprite::FromSvgText("lib-a", R"(<svg width="1" height="1"></svg>)");
  ASSERT_TRUE(lib.Read(nlohmann::json::parse(R"({"Hair": {"Idle_0": "lib-a", "Idle_1": "lib-a"}, "Face": {}})"), &error));
  EXPECT_EQ(lib.GetSprite("Hair", "Idle_0"), a);
  EXPECT_EQ(lib.GetSprite("Hair", "Walk"), nullptr);
  EXPECT_EQ(lib.GetSprite("Hat", "Idle_0"), nullptr);
  // Names come back sorted, although the JSON lists Hair first, and a category without labels is
  // still reported.
  EXPECT_EQ(lib.GetCategoryNames(), (std::vector<std::string>{"Face", "Hair"}));
  EXPECT_EQ(lib.GetCategoryLabelNames("Hair"), (std::vector<std::string>{"Idle_0", "Idle_1"}));
  for (const char* bad : {"[]", R"({"Hair": 3})", R"({"Hair": {"Idle": 4}})"}) {
    // A library of its own for each bad document, so that nothing read before can affect the
    // outcome.
    SpriteLibrary other;
    EXPECT_FALSE(other.Read(nlohmann::json::parse(bad), &error)) << bad;
  }
  LogCapture log;
  EXPECT_EQ(SpriteLibrary::Load("Nowhere/library.json"), nullptr);
  EXPECT_TRUE(log.Contains("Nowhere/library.json"));
}

TEST(DesignerValues, MathTypesReadFromTheirJsonForms) {
  using nlohmann::json;
  // Six digits leave alpha at 255; in the eight digit form the last pair is alpha, and hex 80 is
  // 128.
  EXPECT_EQ(json::parse(R"("#FF8000")").get<Color32>(), (Color32{255, 128, 0, 255}));
  EXPECT_EQ(json::parse(R"("#00000080")").get<Color32>(), (Color32{0, 0, 0, 128}));
  EXPECT_EQ(json::parse(R"([1, 0.5, 0])").get<Color>(), (Color{1, 0.5f, 0, 1}));
  // Channels left out of a colour become 1, while components left out of a vector become 0.
  EXPECT_EQ(json::parse(R"({"g": 0})").get<Color>(), (Color{1, 0, 1, 1}));
  EXPECT_EQ(json::parse(R"([1, 2])").get<Vector3>(), (Vector3{1, 2, 0}));
  EXPECT_EQ(json::parse(R"({"y": 3})").get<Vector2>(), (Vector2{0, 3}));
  // The object form holds Euler angles in degrees: a turn of 180 about z has a quaternion z of
  // sin(90°) = 1.
  EXPECT_NEAR(json::parse(R"({"z": 180})").get<Quaternion>().z, 1.0f, 1e-6);
  // Too few digits, digits that are not hex, a wrong type, and a list too short for a colour.
  for (const char* bad : {R"("#12")", R"("#GG0000")", "true", "[1]"})
    EXPECT_THROW(json::parse(bad).get<Color>(), json::exception) << bad;

  // Inside a component a bad value is logged and the default kept.
  test::TestWorld world;
  auto& sr = world.Create("S").AddComponent<SpriteRenderer>();
  LogCapture log;
  // The bad colour comes with two good values, which must still be applied: one faulty field does
  // not cost the component the others.
  sr.Deserialize(json::parse(R"({"color": "pink", "flipX": true, "blendMode": "Additive"})"));
  EXPECT_EQ(sr.color, Color::White());
  EXPECT_TRUE(sr.flipX);
  EXPECT_EQ(sr.blendMode, BlendMode::Additive);
  EXPECT_TRUE(log.Contains("'color'"));
}

}  // namespace
}  // namespace zeve

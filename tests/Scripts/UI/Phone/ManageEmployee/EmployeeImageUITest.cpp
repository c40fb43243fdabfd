// The employee portrait over a small look catalogue: which part and colour each layer takes, bad
// indices, the pictures once loaded, a newer look winning over a late load, and letting go.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Render/RecoloredSprites.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"
#include "Scripts/Character/Employee/EmployeeData.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAnimationPartData.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"
#include "Scripts/Tessarets/EmployeeData/RecolorMaterial.h"
#include "Scripts/UI/Phone/CustomPopUpWindowUI.h"
#include "Scripts/UI/Phone/ManageEmployee/EmployeeImageUI.h"
#include "Scripts/UI/Phone/ManageEmployee/ManageEmployeeUI.h"
#include "tests/Scripts/Assetry/AssetryFixture.h"

namespace zeve::test {

using Tessarets::EmployeeData::EmployeeAnimationPartData;
using Tessarets::EmployeeData::EmployeeAppearanceSO;
using Tessarets::EmployeeData::RecolorMaterial;
using Layer = EmployeeImageUI::Layer;

// The fixture writes a small set of pictures and part libraries to disk, loads a catalogue that
// points at them, and builds a portrait with six Image layers under a canvas. Tests hand the
// portrait a look made by LookWith, call Settle so pending loads can finish, then read the result
// in two ways: Shown gives the sprite a layer displays, and Holds gives how many times a part's
// library is held. The owner object stands for whoever asked for the pictures, and releasing it is
// what brings the hold counts back to zero.
class EmployeeImageUITest : public AssetryFixture {
 protected:
  void SetUp() override {
    AssetryFixture::SetUp();
    UISystem::SetScreenSize(1920, 1080);
    // Every frame is its own small picture, so a test can tell them apart by height.
    int height = 10;
    // The order of this list fixes the heights the tests compare with: Body_1 is 10, Face_1 is 11,
    // Hair_1 is 12, Hair_2 is 13, Cloth_1 is 14 and Hat_3 is 15. A new part belongs at the end,
    // because one put in the middle shifts the heights after it.
    for (const char* part : {"Body_1", "Face_1", "Hair_1", "Hair_2", "Cloth_1", "Hat_3"}) {
      Write(std::string("Assets/Employee/") + part + "/Idle_0.svg",
            R"(<svg width="48" height=")" + std::to_string(height++) + R"("><rect width="4" height="4" fill="#c8553d"/></svg>)");
      // A back picture is written for all six parts at the same height of 99, but only a library
      // built with the back flag refers to it. A height of 99 therefore means the BackHair
      // category was used.
      Write(std::string("Assets/Employee/") + part + "/BackIdle_0.svg", R"(<svg width="48" height="99"></svg>)");
    }
    // Builds one part's library file, mapping category to frame name to picture. For Hair_1 it
    // gives a Hair category whose Idle_0 and Walk_0 both name Employee/Hair_1/Idle_0.svg, plus a
    // BackHair category with BackIdle_0.svg. Paths inside the file leave out the leading Assets
    // folder that Write needs.
    auto library = [&](const char* part, const char* category, bool back) {
      std::string p = std::string("Employee/") + part;
      Write(std::string("Assets/Employee/") + part + ".json",
            std::string(R"({")") + category + R"(": {"Idle_0": ")" + p + R"(/Idle_0.svg", "Walk_0": ")" + p + R"(/Idle_0.svg"})" +
                (back ? R"(, "BackHair": {"Idle_0": ")" + p + R"(/BackIdle_0.svg"})" : "") + "}");
    };
    library("Body_1", "Body", false);
    library("Face_1", "Face", false);
    library("Hair_1", "Hair", true);
    library("Hair_2", "Hair", false);  // drawn in one piece: no back layer
    library("Cloth_1", "Cloth", false);
    library("Hat_3", "Hat", false);
    // Body, face and hat lists start with null, so index 0 means no part there, while hair and
    // cloth index 0 is already a real part. The material keys follow the number in the part's id
    // and not its place in the list: hat index 1 is Hat_3, whose colours sit under key 3. The
    // palettes start from #c8553d because the front pictures are filled with it, so a recolour has
    // something to replace.
    ASSERT_EQ(AssetDatabase::LoadJson(nlohmann::json::parse(R"({"assets": [
      {"type": "EmployeeAnimationPartData", "name": "Body_1", "fields": {"id": "Body+1", "partSpritesReference": "Assets/Employee/Body_1.json"}},
      {"type": "EmployeeAnimationPartData", "name": "Face_1", "fields": {"id": "Face+1", "partSpritesReference": "Assets/Employee/Face_1.json"}},
      {"type": "EmployeeAnimationPartData", "name": "Hair_1", "fields": {"id": "Hair+1", "partSpritesReference": "Assets/Employee/Hair_1.json"}},
      {"type": "EmployeeAnimationPartData", "name": "Hair_2", "fields": {"id": "Hair+2", "partSpritesReference": "Assets/Employee/Hair_2.json"}},
      {"type": "EmployeeAnimationPartData", "name": "Cloth_1", "fields": {"id": "Cloth+1", "partSpritesReference": "Assets/Employee/Cloth_1.json"}},
      {"type": "EmployeeAnimationPartData", "name": "Hat_3", "fields": {"id": "Hat+3", "partSpritesReference": "Assets/Employee/Hat_3.json"}},
      {"type": "RecolorMaterial", "name": "Brown", "fields": {"palette": [{"from": "#c8553d", "to": "#6b4226"}]}},
      {"type": "RecolorMaterial", "name": "Blue", "fields": {"palette": [{"from": "#c8553d", "to": "#3d6fc8"}]}},
      {"type": "RecolorMaterial", "name": "Green", "fields": {"palette": [{"from": "#c8553d", "to": "#3dc86f"}]}},
      {"type": "RecolorMaterial", "name": "Violet", "fields": {"palette": [{"from": "#c8553d", "to": "#8a3dc8"}]}},
      {"type": "EmployeeOutfitMaterialSO", "name": "Colours", "fields": {
        "outfitMaterials": [{"key": 1, "value": {"worldSpaceMaterialList": ["Green"], "uiMaterialList": ["Green"]}}],
        "hatMaterials": [{"key": 3, "value": {"worldSpaceMaterialList": ["Blue"], "uiMaterialList": ["Blue"]}}],
        "eyeMaterials": [{"key": 1, "value": {"worldSpaceMaterialList": ["Violet"], "uiMaterialList": ["Violet"]}}]}},
      {"type": "EmployeeAppearanceSO", "name": "Looks", "fields": {
        "appearanceList": [
          {"key": "Body", "value": [null, "Body_1"]}, {"key": "Face", "value": [null, "Face_1"]},
          {"key": "Hair", "value": ["Hair_1", "Hair_2"]}, {"key": "Cloth", "value": ["Cloth_1"]},
          {"key": "Hat", "value": [null, "Hat_3"]}],
        "hairMaterialList": ["Brown", "Blue"], "hairMaterialUIList": ["Brown", "Blue"], "employeeOutfitMaterialSo": "Colours"}}]})")),
              0);
    looks = AssetDatabase::Get<EmployeeAppearanceSO>("Looks");
    // The portrait is never handed the catalogue in this fixture. The manager's field is the one
    // place it is set, so a test that dresses the portrait depends on this line.
    world.Create("Employees").AddComponent<EmployeeManager>().employeeAppearanceSo = looks;
    GameObject& canvasObject = world.Create("Canvas");
    RectTransform::Ensure(canvasObject);
    canvasObject.AddComponent<Canvas>();
    GameObject& host = world.Create("Portrait", &canvasObject);
    RectTransform::Ensure(host);
    // Makes one child of the portrait's object per layer, so that a layer can be switched off by
    // itself without hiding the others.
    auto image = [&](const char* name) {
      GameObject& go = world.Create(name, &host);
      RectTransform::Ensure(go);
      return &go.AddComponent<Image>();
    };
    portrait = &host.AddComponent<EmployeeImageUI>();
    portrait->backHairImage = image("BackHair");
    portrait->bodyImage = image("Body");
    portrait->clothImage = image("Cloth");
    portrait->faceImage = image("Face");
    portrait->frontHairImage = image("FrontHair");
    portrait->hatImage = image("Hat");
    owner = &world.Create("App");
    // Comes last, after the files, the assets and all six layers are in place, since the tests
    // start loading straight after SetUp.
    MakeReady();
  }

  // Takes five part indices first (body, face, hair, cloth, hat), then four colours (hair, cloth,
  // hat, eyes). They are all plain ints, so a swapped pair compiles without complaint. The numbers
  // in the part-timer's mail text further down follow the same order.
  static EmployeeData LookWith(int body, int face, int hair, int cloth, int hat, int hairColour, int clothColour, int hatColour,
                               int eyeColour) {
    EmployeeData e;
    e.bodyIndex = body, e.faceIndex = face, e.hairIndex = hair, e.clothIndex = cloth, e.hatIndex = hat;
    e.hairColorIndex = hairColour, e.clothColorIndex = clothColour, e.hatColorIndex = hatColour, e.eyeColorIndex = eyeColour;
    return e;
  }
  static EmployeeAnimationPartData* Part(const char* name) { return AssetDatabase::Get<EmployeeAnimationPartData>(name); }
  // A null name gives a null material, which lets the tables below write nullptr for a layer drawn
  // in its own colours.
  static RecolorMaterial* Colour(const char* name) { return name ? AssetDatabase::Get<RecolorMaterial>(name) : nullptr; }
  // Counts holds on the part's sprite library and not on the part asset itself. Zero means nobody
  // keeps the library loaded.
  int Holds(const char* part) const { return manager->assetLoader()->HoldCount(Part(part)->partSpritesReference.key()); }
  // Returns null for a missing image, a switched-off layer and a layer without a sprite alike, so
  // tests assert it is not null before reading a height. Only the layer's own active flag is
  // looked at, not its parents'.
  const Sprite* Shown(Layer layer) {
    Image* image = portrait->LayerImage(layer);
    return image && image->gameObject().activeSelf() ? image->sprite() : nullptr;
  }

  EmployeeAppearanceSO* looks = nullptr;
  EmployeeImageUI* portrait = nullptr;
  GameObject* owner = nullptr;
};

TEST_F(EmployeeImageUITest, EachLayerTakesItsPartAndColourAndABadIndexHidesTheLayer) {
  // A null part means the layer has nothing to draw; a null colour beside a real part means the
  // part keeps its own colours.
  struct Expected {
    const char* part;
    const char* colour;
  };
  struct Case {
    const char* name;
    EmployeeData look;
    Expected body, face, backHair, frontHair, cloth, hat;
  };
  // In the first row hat index 1 picks Hat_3 and hat colour 1 picks the first entry under key 3,
  // which is Blue. Colour 0 means unchanged for cloth, hat and eyes, but hair colours count from
  // 0, so hair colour 0 is Brown and 1 is Blue. In the row without a face, eye colour 1 is dropped
  // along with the face. Hair_2 is still named for the back layer here, because whether its
  // library has a back picture only shows after loading.
  const Case cases[] = {
      {"dressed in colours", LookWith(1, 1, 0, 0, 1, 1, 1, 1, 1),
       {"Body_1", nullptr}, {"Face_1", "Violet"}, {"Hair_1", "Blue"}, {"Hair_1", "Blue"}, {"Cloth_1", "Green"}, {"Hat_3", "Blue"}},
      {"own colours, no hat", LookWith(1, 1, 1, 0, 0, 0, 0, 0, 0),
       {"Body_1", nullptr}, {"Face_1", nullptr}, {"Hair_2", "Brown"}, {"Hair_2", "Brown"}, {"Cloth_1", nullptr}, {nullptr, nullptr}},
      {"no face", LookWith(1, 0, 0, 0, 0, 0, 0, 0, 1),
       {"Body_1", nullptr}, {nullptr, nullptr}, {"Hair_1", "Brown"}, {"Hair_1", "Brown"}, {"Cloth_1", nullptr}, {nullptr, nullptr}},
      {"indices and colours past the lists", LookWith(7, -1, 2, 1, 9, 5, 3, 4, 8),
       {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}},
      {"colours past their lists", LookWith(1, 1, 0, 0, 1, 5, 3, 4, 8),
       {"Body_1", nullptr}, {"Face_1", nullptr}, {"Hair_1", nullptr}, {"Hair_1", nullptr}, {"Cloth_1", nullptr}, {"Hat_3", nullptr}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const EmployeeImageUI::Look look = EmployeeImageUI::LookOf(*looks, c.look);
    // The loop compares by position, so this order must match the numbering of Layer. A reordered
    // enum needs the same change here.
    const Expected* expected[] = {&c.body, &c.face, &c.backHair, &c.frontHair, &c.cloth, &c.hat};
    for (int i = 0; i < EmployeeImageUI::kLayerCount; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(look[i].part, expected[i]->part ? Part(expected[i]->part) : nullptr);
      EXPECT_EQ(look[i].material, Colour(expected[i]->colour));
    }
  }
  // The hair's back layer is its own category of the hair's library, as the world figures draw it.
  const EmployeeImageUI::Look look = EmployeeImageUI::LookOf(*looks, cases[0].look);
  // Both hair layers name the same part, and the category alone decides which of its pictures a
  // layer draws.
  EXPECT_EQ(look[static_cast<int>(Layer::BackHair)].category, "BackHair");
  EXPECT_EQ(look[static_cast<int>(Layer::FrontHair)].category, "Hair");
}

TEST_F(EmployeeImageUITest, ThePortraitShowsTheLookOnceLoadedAndLetsGoForItsOwner) {
  portrait->SetEmployeeImage(LookWith(1, 1, 0, 0, 1, 1, 0, 1, 0), owner);
  Settle();
  ASSERT_NE(Shown(Layer::Body), nullptr);
  // Heights 10 and 11 belong to Body_1 and Face_1, which proves the right picture reached the
  // right layer and not merely that something is drawn.
  EXPECT_FLOAT_EQ(Shown(Layer::Body)->height(), 10);
  EXPECT_FLOAT_EQ(Shown(Layer::Face)->height(), 11);
  ASSERT_NE(Shown(Layer::BackHair), nullptr);
  EXPECT_FLOAT_EQ(Shown(Layer::BackHair)->height(), 99);
  EXPECT_TRUE(RecoloredSprites::IsRecolored(Shown(Layer::FrontHair)->id())) << "hair colour 1 is drawn in its material";
  EXPECT_FALSE(RecoloredSprites::IsRecolored(Shown(Layer::Cloth)->id())) << "cloth colour 0 is the part's own";
  EXPECT_TRUE(RecoloredSprites::IsRecolored(Shown(Layer::Hat)->id()));
  EXPECT_EQ(Holds("Hair_1"), 1) << "the hair's two layers load it once";

  // A one-piece hair, no hat and no face: those layers go; the earlier parts stay held for the owner.
  portrait->SetEmployeeImage(LookWith(1, 0, 1, 0, 0, 0, 0, 0, 0), owner);
  Settle();
  EXPECT_EQ(Shown(Layer::BackHair), nullptr);
  ASSERT_NE(Shown(Layer::FrontHair), nullptr);
  // Height 13 is Hair_2, at hair index 1. The back layer is empty because that library was written
  // without a BackHair category.
  EXPECT_FLOAT_EQ(Shown(Layer::FrontHair)->height(), 13);
  EXPECT_EQ(Shown(Layer::Hat), nullptr);
  EXPECT_EQ(Shown(Layer::Face), nullptr);

  // Both looks were loaded for the same owner, so this one call has to give back the parts of the
  // first look as well as the second. It also clears the layers, as the last check shows.
  portrait->ReleaseImage(owner);
  Settle();
  for (const char* part : {"Body_1", "Face_1", "Hair_1", "Hair_2", "Cloth_1", "Hat_3"}) EXPECT_EQ(Holds(part), 0) << part;
  EXPECT_EQ(Shown(Layer::Body), nullptr);
}

TEST_F(EmployeeImageUITest, ANewerLookWinsOverALateLoadAndAFailedLoadLeavesTheLayer) {
  // There is deliberately no Settle between the two calls, so the first look is still pending when
  // the second replaces it. The looks differ in hair (0 against 1, heights 12 and 13) and in the
  // hat, so leftovers of the first would be visible.
  portrait->SetEmployeeImage(LookWith(1, 1, 0, 0, 1, 0, 0, 0, 0), owner);  // still loading
  portrait->SetEmployeeImage(LookWith(1, 1, 1, 0, 0, 0, 0, 0, 0), owner);
  Settle();
  ASSERT_NE(Shown(Layer::FrontHair), nullptr);
  EXPECT_FLOAT_EQ(Shown(Layer::FrontHair)->height(), 13) << "the second look's hair";
  EXPECT_EQ(Shown(Layer::Hat), nullptr) << "the first look's hat arrived too late to show";

  portrait->ReleaseImage(owner);
  Settle();
  // The owner's holds are released and settled before the library file is deleted. Otherwise the
  // hat could still be served from what the earlier look had loaded, and the failure would not be
  // exercised.
  std::filesystem::remove(dir / "Assets/Employee/Hat_3.json");
  portrait->SetEmployeeImage(LookWith(1, 1, 1, 0, 1, 0, 0, 0, 0), owner);
  Settle();
  EXPECT_EQ(Shown(Layer::Hat), nullptr) << "a hat that cannot load shows nothing";
  EXPECT_NE(Shown(Layer::Body), nullptr) << "the other layers are drawn all the same";
  // A failed load must not leave a hold behind, or later counts for this part would never return
  // to zero.
  EXPECT_EQ(Holds("Hat_3"), 0);
  portrait->ReleaseImage(owner);
}

TEST_F(EmployeeImageUITest, ThePartTimerWindowDressesThePortraitAsTheMailSaysAndLetsGoWhenReset) {
  auto& window = world.Create("Popup").AddComponent<CustomPopUpWindowUI>();
  window.employeeImageUI = portrait;
  // Counts runs of the callback given to the window. Showing, resetting and refusing must not run
  // it, so it stays at 0 to the end.
  int collected = 0;
  // Body 1, face 1, hair 0, cloth 0, hat 1; hair colour 1, cloth 0, hat 1, eyes 0; 5 tasks.
  ASSERT_TRUE(window.ShowReceiveEmployeeWindow("A part-timer", "FL,1,1,0,0,1,1,0,1,0,5,Mika,hi", [&] { ++collected; }));
  Settle();
  ASSERT_NE(Shown(Layer::Hat), nullptr);
  // Height 15 is Hat_3, from hat index 1 in the text, and height 12 below is Hair_1, from hair
  // index 0.
  EXPECT_FLOAT_EQ(Shown(Layer::Hat)->height(), 15);
  EXPECT_TRUE(RecoloredSprites::IsRecolored(Shown(Layer::Hat)->id()));
  EXPECT_FLOAT_EQ(Shown(Layer::FrontHair)->height(), 12);
  EXPECT_EQ(Holds("Hat_3"), 1);
  window.ResetWindowPanel();
  Settle();
  EXPECT_EQ(Holds("Hat_3"), 0) << "the window loaded them for itself and lets them go";
  EXPECT_EQ(Shown(Layer::Body), nullptr);

  // A look the catalogue has no part for is refused before anything loads.
  EXPECT_FALSE(window.ShowReceiveEmployeeWindow("A part-timer", "FL,1,1,9,0,1,1,0,1,0,5,Mika,hi", [&] { ++collected; }));
  // Only the hair field differs from the accepted text, 9 in place of 0, and the catalogue lists
  // two hairs, so just 0 and 1 are valid. The reset above emptied the portrait, so a body seen
  // here could only come from this call.
  Settle();
  EXPECT_EQ(Shown(Layer::Body), nullptr);
  EXPECT_EQ(collected, 0);
}

// The employee app loads every owned part when it opens; a part whose pictures are gone keeps
// neither the app shut nor the log full: it is named once, and the app opens.
TEST_F(EmployeeImageUITest, TheEmployeeAppOpensOverAPartThatCannotLoadAndNamesItOnce) {
  // The app loads owned parts only, so the whole catalogue is marked as unlocked. The null entries
  // that stand for no part are skipped.
  for (const auto& entry : looks->appearanceList)
    for (const auto& ref : entry.value)
      if (EmployeeAnimationPartData* part = ref.get()) part->isUnlock = true;
  std::filesystem::remove(dir / "Assets/Employee/Hat_3.json");
  auto& app = world.Create("StaffApp").AddComponent<ManageEmployeeUI>();
  Step();
  LogCapture log;
  // Two openings tell a message given once overall from one given per opening, which would make
  // the count at the end 2.
  for (int opening = 0; opening < 2; ++opening) {
    bool done = false, success = false;
    app.LoadAssets([&](bool ok) { done = true, success = ok; });
    // Settles at most 20 times and stops once the callback has run, so a load that never finishes
    // fails the assertion below instead of hanging the test.
    for (int frame = 0; frame < 20 && !done; ++frame) Settle();
    ASSERT_TRUE(done) << opening;
    EXPECT_TRUE(success) << opening;
    EXPECT_EQ(Holds("Body_1"), 1) << "what loaded is held";
    EXPECT_EQ(Holds("Hat_3"), 0);
    // The hold on Body_1 must fall to 0 here before the second pass, where it is expected to be 1
    // again and not 2.
    app.UnloadAssets();
    Settle();
    EXPECT_EQ(Holds("Body_1"), 0) << "and given back";
  }
  int named = 0;
  for (const LogLine& line : log.Lines())
    if (line.text.find("The look part Hat_3 did not load") != std::string::npos) ++named;
  EXPECT_EQ(named, 1);
}

}  // namespace zeve::test

// The shipped look catalogue: enough parts, every frame on disk, colours that really recolour
// their parts, and every text in all five languages.
#include "BuildPaths.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Random.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/SpriteLibrary.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "support/TestWorld.h"

namespace {
using namespace Tessarets::EmployeeData;

const char* kLanguages[] = {"en", "ja", "zh-CN", "zh-TW", "ru"};
// The labels each part's sprite library must provide: two idle frames and four walking frames.
const char* kFrames[] = {"Idle_0", "Idle_1", "Walk_0", "Walk_1", "Walk_2", "Walk_3"};

// The cast to unsigned char matters because tolower is undefined for negative values other than
// EOF, which a signed char can hold. Lower case is needed to match the digits that Hex writes.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}
// Eight bytes hold the hash sign, six digits and the closing zero. For example 200, 85, 61 becomes
// "#c8553d"; the width of two keeps leading zeros, without which the search in the art would miss.
std::string Hex(zeve::Color32 c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

// Loads the real data files afresh for each test and offers the two checks that join a part's art
// to its colours. A failed load or a missing main asset stops the test in SetUp, since the tests
// use both pointers without checking them.
class EmployeeLooksData : public ::testing::Test, public zeve::test::TestWorld {
 protected:
  void SetUp() override {
    zeve::Paths::SetResourceRoot(ZEVE_SOURCE_DIR);
    ASSERT_EQ(zeve::AssetDatabase::LoadFrom(zeve::Paths::DataPath("Assets/EmployeeData")), 0);
    ASSERT_EQ(zeve::Localization::LoadFrom(zeve::Paths::DataPath("Localization/Employee")), 0);
    looks = zeve::AssetDatabase::Get<EmployeeAppearanceSO>("EmployeeAppearance");
    candidate = zeve::AssetDatabase::Get<NewEmployEmployeeData>("NewEmployEmployeeData");
    ASSERT_TRUE(looks && candidate);
  }
  // The SVG text of every frame of a part, lower-cased.
  std::string FramesText(const EmployeeAnimationPartData& part) {
    std::string key = part.partSpritesReference.key();
    EXPECT_EQ(key.rfind("Assets/", 0), 0u) << part.id;
    // Keys begin with "Assets/", which is seven characters long, and the library is loaded by the
    // path after it.
    const zeve::SpriteLibrary* library = zeve::SpriteLibrary::Load(key.substr(7));
    EXPECT_NE(library, nullptr) << key;
    std::string all;
    // EXPECT does not end the function, so a missing library needs this return before it is used
    // below.
    if (!library) return all;
    for (const char* frame : kFrames) {
      // A sprite is found by two names: the body part as category and the frame as label.
      const zeve::Sprite* s = library->GetSprite(std::string(ToString(EmployeeAppearanceSO::GetBodyPart(part))), frame);
      EXPECT_NE(s, nullptr) << part.id << " " << frame;
      if (s) all += Lower(s->bytes());
    }
    return all;
  }
  // A colour that leaves its part as it is would be a button that does nothing.
  void ExpectRecolours(const RecolorMaterial& m, const std::string& art, const std::string& who) {
    bool touches = false;
    // One swap whose source colour occurs somewhere in the frames is enough. The search works on
    // text, so it relies on the art writing its colours as six-digit hex codes.
    for (const zeve::PaletteSwap& s : m.palette.swaps) touches = touches || art.find(Hex(s.from)) != std::string::npos;
    EXPECT_TRUE(touches) << m.name() << " changes no colour that " << who << " uses";
  }

  EmployeeAppearanceSO* looks = nullptr;
  NewEmployEmployeeData* candidate = nullptr;
};

TEST_F(EmployeeLooksData, EveryPartHasItsFramesAndColoursThatChangeIt) {
  // The smallest number of filled entries for each body part. Empty entries do not count towards
  // it.
  const struct {
    BodyPart part;
    size_t atLeast;
  } wanted[] = {{BodyPart::Body, 6}, {BodyPart::Cloth, 10}, {BodyPart::Face, 6}, {BodyPart::Hair, 10}, {BodyPart::Hat, 8}};
  const EmployeeOutfitMaterialSO& colours = *looks->employeeOutfitMaterialSo;
  for (const auto& w : wanted) {
    const PartList* list = looks->appearanceList.Find(w.part);
    ASSERT_NE(list, nullptr);
    size_t present = 0, owned = 0;
    for (size_t i = 0; i < list->size(); ++i) {
      EmployeeAnimationPartData* part = (*list)[i].get();
      // Empty entries are allowed, such as hat 0, but they still take up a position, so i stays
      // the true catalogue index.
      if (!part) continue;
      present++;
      owned += part->isUnlock;
      EXPECT_EQ(EmployeeAppearanceSO::GetBodyPart(*part), w.part) << part->id;
      EXPECT_EQ(looks->GetBodyPartIndex(*part), static_cast<int>(i)) << part->id;
      const std::string art = FramesText(*part);
      // Outfit colours are stored under the number in the id, so the list position has to be
      // translated first. Bodies and hair have no such material, and m stays null for them.
      const int number = looks->GetRealClothIndex(w.part, static_cast<int>(i));
      const OutfitMaterial* m = w.part == BodyPart::Cloth ? colours.GetOutfitOutfitMaterial(number)
                                : w.part == BodyPart::Hat ? colours.GetHatOutfitMaterial(number)
                                : w.part == BodyPart::Face ? colours.GetEyeOutfitMaterial(number)
                                                           : nullptr;
      if (w.part == BodyPart::Cloth || w.part == BodyPart::Hat || w.part == BodyPart::Face) {
        ASSERT_NE(m, nullptr) << part->id;
        EXPECT_GE(m->uiMaterialList.size(), 4u) << part->id;
        // The colour buttons and the figure in the world share one colour index, so the two lists
        // must agree in length and order.
        EXPECT_EQ(m->worldSpaceMaterialList, m->uiMaterialList) << part->id;
        for (const auto& ref : m->worldSpaceMaterialList) ExpectRecolours(*ref, art, part->id);
      }
      if (w.part == BodyPart::Hair) {
        // Starts at 1, so hair colour 0 may match the colours the art already has.
        for (int c = 1; c < static_cast<int>(looks->hairMaterialList.size()); ++c)
          ExpectRecolours(*looks->GetHairMaterial(c), art, part->id);
      }
      for (const char* code : kLanguages)
        EXPECT_TRUE(zeve::Localization::HasTerm("Outfit/" + part->id, code)) << part->id << " " << code;
    }
    EXPECT_GE(present, w.atLeast) << ToString(w.part);
    // Hats are left out because a candidate can go without one.
    if (w.part != BodyPart::Hat) {
      EXPECT_GT(owned, 0u) << "a candidate needs an owned " << ToString(w.part);
    }
  }
  EXPECT_EQ(looks->bodyColorCodeList.size(), looks->appearanceList.Find(BodyPart::Body)->size());
  EXPECT_EQ(looks->GetEmployeeAnimationPartData(BodyPart::Hat, 0), nullptr) << "hat 0 is no hat";
}

TEST_F(EmployeeLooksData, NamesAndAttributesAreInEveryLanguage) {
  EXPECT_EQ(candidate->nameList.size(), 30u);
  EXPECT_EQ(candidate->attributeList.size(), 10u);
  for (const char* code : kLanguages) {
    // A set for each language shows repeats: two terms with the same translation would leave fewer
    // than 30 entries.
    std::set<std::string> names;
    for (const auto& n : candidate->nameList) {
      std::string text;
      EXPECT_TRUE(zeve::Localization::TryGet(n.mTerm, code, text)) << n.mTerm << " " << code;
      names.insert(text);
    }
    EXPECT_EQ(names.size(), 30u) << "names repeat in " << code;
    for (const auto& a : candidate->attributeList) EXPECT_TRUE(zeve::Localization::HasTerm(a.mTerm, code)) << a.mTerm << " " << code;
  }
}

TEST_F(EmployeeLooksData, DrawnCandidatesAlwaysFitTheCatalogue) {
  zeve::test::TestWorld world;
  auto& manager = world.Create("Employees").AddComponent<EmployeeManager>();
  manager.employeeAppearanceSo = looks;
  manager.newEmployEmployeeData = candidate;
  // Capturing starts once the manager is set up, so the final check covers drawing and range
  // checking for all 200 seeds. A message is a failure even if the look itself is in range.
  zeve::LogCapture log;
  for (int seed = 0; seed < 200; ++seed) {
    zeve::Random::Seed(seed);
    manager.AddNewEmployEmployee();
    EXPECT_TRUE(looks->IsLookInRange(candidate->employEmployee)) << seed;
  }
  EXPECT_TRUE(log.Lines().empty()) << log.Text();
}

}  // namespace

// The look catalogue: ids, colours, the random pickers for candidates, looks from outside and
// the saved unlock flags.
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "tests/Scripts/Save/SaveTestWorld.h"
#include "tests/Scripts/Tessarets/EmployeeData/LookCatalogue.h"

namespace {
using namespace Tessarets::EmployeeData;
using looktest::LookCatalogueTest;

// The body part is the text before the plus sign, matched with its exact case. "Hair" without a
// plus still counts as Hair, while "Cape+3", "hat+1", "+4" and the empty id all end up as Body.
TEST_F(LookCatalogueTest, TheIdNamesTheBodyPartAndTheColourKey) {
  struct Case {
    const char* id;
    BodyPart part;
  };
  const Case cases[] = {{"Hat+12", BodyPart::Hat},   {"Cloth+3", BodyPart::Cloth}, {"Face+1", BodyPart::Face},
                        {"Hair+0", BodyPart::Hair},  {"Hair", BodyPart::Hair},     {"Cape+3", BodyPart::Body},
                        {"hat+1", BodyPart::Body},   {"", BodyPart::Body},         {"+4", BodyPart::Body}};
  for (const Case& c : cases) {
    EmployeeAnimationPartData part;
    part.id = c.id;
    EXPECT_EQ(EmployeeAppearanceSO::GetBodyPart(part), c.part) << c.id;
  }
  // GetRealClothIndex turns a position in a part list into the number written in the id there. The
  // hat list is an empty entry, Hat_12, Hat_4, Hat_5, so position 1 gives 12. Empty entries and
  // positions outside the list give 0, which is also what a real number 0 looks like.
  EXPECT_EQ(looks->GetRealClothIndex(BodyPart::Hat, 1), 12);
  EXPECT_EQ(looks->GetRealClothIndex(BodyPart::Cloth, 1), 3);
  EXPECT_EQ(looks->GetRealClothIndex(BodyPart::Cloth, 3), 0) << "an empty entry";
  EXPECT_EQ(looks->GetRealClothIndex(BodyPart::Cloth, 40), 0);
  EXPECT_EQ(looks->GetRealClothIndex(BodyPart::Cloth, -1), 0);
  // The result is the position in the list, not the number in the id: the empty entry 0 is counted
  // too, so Hat_4 stands at 2.
  EXPECT_EQ(looks->GetBodyPartIndex(*PartNamed("Hat_4")), 2);
  // This part has the same id as the catalogue's Hat_4 but is a different object, so the search
  // must not find it.
  EmployeeAnimationPartData stranger;
  stranger.id = "Hat+4";
  EXPECT_EQ(looks->GetBodyPartIndex(stranger), -1) << "found by identity, not by id";
}

// An empty entry and an index outside the list give the same answer. The cloth list has four
// entries, so index 3 is the null at its end and index 4 is already past it; callers have to check
// for null in both cases.
TEST_F(LookCatalogueTest, GettersAnswerNothingForIndicesWithoutAnEntry) {
  EXPECT_EQ(looks->GetEmployeeAnimationPartData(BodyPart::Cloth, 1), PartNamed("Cloth_3"));
  EXPECT_EQ(looks->GetEmployeeAnimationPartData(BodyPart::Cloth, 3), nullptr);
  EXPECT_EQ(looks->GetEmployeeAnimationPartData(BodyPart::Cloth, 4), nullptr);
  EXPECT_EQ(looks->GetEmployeeAnimationPartData(BodyPart::Hat, -1), nullptr);
  EXPECT_EQ(looks->GetHairMaterial(1)->name(), "Black");
  EXPECT_EQ(looks->GetHairMaterialUI(2), nullptr);
  // Colour codes come back as text, so a missing one is an empty string where the other getters
  // return null.
  EXPECT_EQ(looks->GetBodyColorCode(2), "#8d5a3b");
  EXPECT_EQ(looks->GetBodyColorCode(3), "");
  EXPECT_EQ(looks->GetBodyColorCode(-1), "");
}

// The first argument is the number from the part's id, not its list position: 3 means Cloth_3 and
// 12 means Hat_12. Colours count from 1, so colour 1 reads list entry 0, and colour 3 of a cloth
// with two colours finds nothing. Zero and below give the shared default material, but only in
// world space.
TEST_F(LookCatalogueTest, ColourIndexZeroIsThePartsOwnColours) {
  const EmployeeOutfitMaterialSO& m = *looks->employeeOutfitMaterialSo;
  // Maps a null material to "-", so found and missing results can be compared in the same way.
  auto name = [](const RecolorMaterial* r) { return r ? r->name() : std::string("-"); };
  EXPECT_EQ(name(m.GetOutfitWorldSpaceMaterial(3, 0)), "Own");
  EXPECT_EQ(name(m.GetOutfitWorldSpaceMaterial(3, -2)), "Own");
  EXPECT_EQ(name(m.GetOutfitWorldSpaceMaterial(3, 1)), "Red");
  EXPECT_EQ(name(m.GetOutfitWorldSpaceMaterial(3, 2)), "Blue");
  EXPECT_EQ(name(m.GetOutfitWorldSpaceMaterial(3, 3)), "-");
  EXPECT_EQ(name(m.GetOutfitWorldSpaceMaterial(9, 0)), "Own") << "a number without colours still has its own";
  EXPECT_EQ(name(m.GetOutfitWorldSpaceMaterial(9, 1)), "-");
  EXPECT_EQ(name(m.GetOutfitUIMaterial(3, 0)), "-") << "colour 0 has no interface material, and no entry -1";
  EXPECT_EQ(name(m.GetOutfitUIMaterial(3, 2)), "Blue");
  EXPECT_EQ(name(m.GetHatWorldSpaceMaterial(12, 1)), "Blue");
  EXPECT_EQ(name(m.GetHatUIMaterial(12, 2)), "-");
  // The catalogue's eye material list is empty, so eye number 1 has no colours to find.
  EXPECT_EQ(name(m.GetEyeWorldSpaceMaterial(1, 1)), "-");
  EXPECT_EQ(name(m.GetEyeUIMaterial(1, 0)), "-");
}

// How often each index comes up in many seeded draws.
std::map<int, int> Draws(int n, const std::function<int()>& draw) {
  std::map<int, int> seen;
  // The map creates a missing count as 0 before the increment, so an index that was never drawn
  // has no key at all. The key sets compared below rely on this.
  for (int i = 0; i < n; ++i) seen[draw()]++;
  return seen;
}

TEST_F(LookCatalogueTest, CandidatesWearOwnedPartsAndGoWithoutAHatOneTimeInThree) {
  // A fixed seed makes the draws repeatable, so the frequency check below gives the same result on
  // each run.
  zeve::Random::Seed(77);
  const int n = 3000;
  // Drops the counts and keeps which indices came up, for the checks where only the possible
  // results matter.
  auto keys = [](const std::map<int, int>& m) {
    std::set<int> k;
    for (auto& [key, count] : m) k.insert(key);
    return k;
  };
  // Of the four cloth entries, 0 and 1 are owned, 2 is not owned and 3 is empty, so only 0 and 1
  // may appear.
  EXPECT_EQ(keys(Draws(n, [&] { return looks->GetRandomBodyPartIndex(BodyPart::Cloth); })), (std::set<int>{0, 1}));
  EXPECT_EQ(keys(Draws(n, [&] { return looks->GetRandomBodyPartIndex(BodyPart::Face); })), (std::set<int>{1}));
  EXPECT_EQ(keys(Draws(n, [&] { return looks->GetRandomBodyPartIndex(BodyPart::Hair); })), (std::set<int>{0}));
  // Body_0 is marked as owned in the catalogue and still must not be drawn: ownership is not what
  // keeps index 0 out.
  EXPECT_EQ(keys(Draws(n, [&] { return looks->GetRandomBodyPartIndex(BodyPart::Body); })), (std::set<int>{1, 2}))
      << "bodies from index 1 to the end of the body list";

  // Index 0 stands for no hat and takes part in the draw as one more choice beside the owned hats
  // at 1 and 2.
  std::map<int, int> hats = Draws(n, [&] { return looks->GetRandomBodyPartIndex(BodyPart::Hat); });
  EXPECT_EQ(keys(hats), (std::set<int>{0, 1, 2})) << "hat 3 is not owned";
  const double noHat = hats[0] / double(n);
  // The margin of 0.03 is 90 of the 3000 draws, about three and a half standard deviations around
  // the expected 1000. If the number of owned hats in the catalogue changes, the expected share
  // changes with it.
  EXPECT_NEAR(noHat, 1.0 / 3.0, 0.03) << "two owned hats: no hat one time in three";

  // Hair colours count from 0 straight into the material list, unlike cloth and hat colours, where
  // 0 means the part's own colours and the list starts at 1.
  EXPECT_EQ(keys(Draws(n, [&] { return looks->GetRandomHairColorIndex(); })), (std::set<int>{0, 1}));
  // This picker takes the list position, not the number in the id. Cloth position 1 is Cloth_3,
  // which has Red and Blue, so the draw covers 0 for its own colours plus 1 and 2. Hat position 1
  // is Hat_12 with one colour, hence 0 and 1.
  EXPECT_EQ(keys(Draws(n, [&] { return looks->GetRandomClothColorIndex(1, BodyPart::Cloth); })),
            (std::set<int>{0, 1, 2}));
  EXPECT_EQ(keys(Draws(n, [&] { return looks->GetRandomClothColorIndex(1, BodyPart::Hat); })), (std::set<int>{0, 1}));
  EXPECT_EQ(keys(Draws(100, [&] { return looks->GetRandomClothColorIndex(0, BodyPart::Cloth); })), (std::set<int>{0}))
      << "a cloth without colours";
  EXPECT_EQ(keys(Draws(100, [&] { return looks->GetRandomClothColorIndex(1, BodyPart::Face); })), (std::set<int>{0}));
  EXPECT_EQ(keys(Draws(100, [&] { return looks->GetRandomClothColorIndex(0, BodyPart::Hair); })), (std::set<int>{0}));
}

// An empty choice is an error for cloth and face, because a candidate can't go without them, but a
// normal result for hats. In both cases the picker returns 0, so only the log tells them apart.
TEST_F(LookCatalogueTest, ADrawWithNothingOwnedLogsAndFallsBackToTheFirstPart) {
  for (const char* name : {"Cloth_0", "Cloth_3"}) PartNamed(name)->isUnlock = false;
  PartNamed("Face_1")->isUnlock = false;
  zeve::LogCapture log;
  EXPECT_EQ(looks->GetRandomBodyPartIndex(BodyPart::Cloth), 0);
  EXPECT_EQ(looks->GetRandomBodyPartIndex(BodyPart::Face), 0);
  EXPECT_EQ(log.Count("No Cloth part is owned"), 1);
  EXPECT_EQ(log.Count("No Face part is owned"), 1);

  // No hat owned: always no hat, quietly.
  for (const char* name : {"Hat_12", "Hat_4"}) PartNamed(name)->isUnlock = false;
  // Clearing drops the cloth and face messages, so the check for an empty log covers the hat draw
  // alone.
  log.Clear();
  EXPECT_EQ(looks->GetRandomBodyPartIndex(BodyPart::Hat), 0);
  EXPECT_TRUE(log.Lines().empty());

  // A catalogue without a body list or a hair list at all.
  looks->appearanceList = {};
  // The pickers must cope with a part that has no list, not just with an empty one.
  EXPECT_EQ(looks->GetRandomBodyPartIndex(BodyPart::Body), 0);
  EXPECT_EQ(looks->GetRandomBodyPartIndex(BodyPart::Hair), 0);
  EXPECT_TRUE(log.Contains("body list has no body"));
}

TEST_F(LookCatalogueTest, LooksFromOutsideAreCheckedAgainstTheCatalogue) {
  ::EmployeeData good;
  // The starting look puts its body, face and colours at the top of their ranges: body 2 of 0 to
  // 2, cloth colour 2 of Cloth_3's two, hat colour 1 of Hat_12's one and hair colour 1 of two. One
  // step further is then enough to spoil them below.
  good.bodyIndex = 2;
  good.faceIndex = 1;
  good.clothIndex = 1;
  good.clothColorIndex = 2;
  good.hatIndex = 1;
  good.hatColorIndex = 1;
  good.hairColorIndex = 1;
  EXPECT_TRUE(looks->IsLookInRange(good));
  ::EmployeeData noHat = good;
  // With hat 0 the hat colour is not checked, so even 9 passes.
  noHat.hatIndex = 0;
  noHat.hatColorIndex = 9;  // never shown without a hat
  EXPECT_TRUE(looks->IsLookInRange(noHat));

  // The field is the name the log has to give, which need not be the one that was changed. Setting
  // clothIndex to 0 is valid in itself, but cloth colour 2 no longer fits, so clothColorIndex is
  // reported.
  struct Case {
    const char* field;
    std::function<void(::EmployeeData&)> spoil;
  };
  const Case cases[] = {
      {"bodyIndex", [](::EmployeeData& d) { d.bodyIndex = 3; }},
      {"bodyIndex", [](::EmployeeData& d) { d.bodyIndex = -1; }},
      {"faceIndex", [](::EmployeeData& d) { d.faceIndex = 2; }},
      {"hairIndex", [](::EmployeeData& d) { d.hairIndex = 1; }},
      {"clothIndex", [](::EmployeeData& d) { d.clothIndex = 3; }},  // the empty entry
      {"clothIndex", [](::EmployeeData& d) { d.clothIndex = 1 << 30; }},
      {"hatIndex", [](::EmployeeData& d) { d.hatIndex = 4; }},
      {"hatIndex", [](::EmployeeData& d) { d.hatIndex = -5; }},
      {"hairColorIndex", [](::EmployeeData& d) { d.hairColorIndex = 2; }},
      {"hairColorIndex", [](::EmployeeData& d) { d.hairColorIndex = -1; }},
      {"clothColorIndex", [](::EmployeeData& d) { d.clothColorIndex = 3; }},
      {"clothColorIndex", [](::EmployeeData& d) { d.clothIndex = 0; }},  // cloth 0 has no colours
      {"hatColorIndex", [](::EmployeeData& d) { d.hatColorIndex = 2; }},
      {"eyeColorIndex", [](::EmployeeData& d) { d.eyeColorIndex = 1; }},
  };
  // Each round spoils a new copy of the good look and starts its own log capture, so one case
  // can't affect the next.
  for (const Case& c : cases) {
    ::EmployeeData look = good;
    c.spoil(look);
    zeve::LogCapture log;
    EXPECT_FALSE(looks->IsLookInRange(look)) << c.field;
    // Counting "has " plus the field name checks that the message blames the right field, and does
    // so once.
    EXPECT_EQ(log.Count(std::string("has ") + c.field), 1) << c.field << "\n" << log.Text();
  }
}

// Loading treats quest rewards and other parts differently. A quest part gets isCanUnlock back
// from the save, while for other parts it is set to true whatever was saved: Cloth_7 is saved with
// false and comes back with true.
TEST_F(LookCatalogueTest, SavedFlagsComeBackByTheLoadRule) {
  savetest::SaveWorld saves;
  saves.Start();
  EmployeeAnimationPartData& quest = *PartNamed("Hat_5");
  EmployeeAnimationPartData& plain = *PartNamed("Cloth_7");
  quest.isCanUnlock = true;  // the reward was claimed
  plain.isUnlock = true;     // bought
  plain.isCanUnlock = false;
  looks->Save(false);
  EXPECT_TRUE(saves.saves->KeyExists("Tessarets.EmployeeData.EmployeeAppearanceSO-appearanceList"));

  // The flags are turned round in memory after saving, so the expected values can only come from
  // the load and not from what was left over.
  quest.isCanUnlock = false;
  plain.isUnlock = false;
  PartNamed("Hair_0")->isCanUnlock = false;
  looks->Load();
  EXPECT_TRUE(quest.isCanUnlock);
  // Claiming the reward makes the hat available to unlock; it does not make it owned.
  EXPECT_FALSE(quest.isUnlock);
  EXPECT_TRUE(plain.isUnlock);
  EXPECT_TRUE(plain.isCanUnlock) << "a part that is not a quest reward is always buyable after a load";
  EXPECT_TRUE(PartNamed("Hair_0")->isCanUnlock);
}

// Nothing is saved before this load. The catalogue starts Cloth_7 as not owned, so a load that
// reset the flags to their starting values would show up here.
TEST_F(LookCatalogueTest, LoadingWithoutASavedListKeepsTheFlags) {
  savetest::SaveWorld saves;
  saves.Start();
  PartNamed("Cloth_7")->isUnlock = true;
  looks->Load();
  EXPECT_TRUE(PartNamed("Cloth_7")->isUnlock);
}

}  // namespace

namespace {
// Each case pairs one damaged asset with a sound one. The load has to report a problem through its
// result and the log, and still deliver the sound asset. All the damaged assets are called
// "Looks", whatever their type, so one log check serves all cases.
TEST(LookCatalogueData, DamagedDesignerValuesAreReportedAndTheRestLoads) {
  struct Case {
    const char* what;
    const char* asset;
  };
  const Case cases[] = {
      {"an unknown body part", R"({"type": "EmployeeAppearanceSO", "name": "Looks", "fields": {
         "appearanceList": [{"key": "Cape", "value": []}], "bodyColorCodeList": ["#ffffff"]}})"},
      {"a body part number out of range", R"({"type": "EmployeeAppearanceSO", "name": "Looks", "fields": {
         "appearanceList": [{"key": 9, "value": []}], "bodyColorCodeList": ["#ffffff"]}})"},
      {"a palette that is no list", R"({"type": "RecolorMaterial", "name": "Looks", "fields": {"palette": "red"}})"},
      {"a colour that is no colour", R"({"type": "RecolorMaterial", "name": "Looks", "fields": {
         "palette": [{"from": "#zz0000", "to": "#000000"}]}})"},
      {"an outfit material that is no object", R"({"type": "EmployeeOutfitMaterialSO", "name": "Looks", "fields": {
         "outfitMaterials": [{"key": 1, "value": 3}]}})"},
      {"an id that is no text", R"({"type": "EmployeeAnimationPartData", "name": "Looks", "fields": {"id": 3}})"},
  };
  for (const Case& c : cases) {
    // The inner braces become a JSON array because their elements are objects; nlohmann builds an
    // object only from pairs that begin with a string. The sound Hair_0 comes second, after the
    // damaged asset.
    nlohmann::json doc = {{"assets", {nlohmann::json::parse(c.asset), looktest::Part("Hair_0", "Hair+0", true)}}};
    zeve::LogCapture log;
    EXPECT_GT(zeve::AssetDatabase::LoadJson(doc), 0) << c.what;
    EXPECT_TRUE(log.Contains("Looks")) << c.what << ": the error names the asset\n" << log.Text();
    EXPECT_NE(zeve::AssetDatabase::Find<EmployeeAnimationPartData>("Hair_0"), nullptr) << c.what;
  }
}
}  // namespace

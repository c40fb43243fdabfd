// The hiring candidate: attributes, names and the employee manager's draw of a whole look.
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Localization/Localization.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Tessarets/EmployeeData/NewEmployEmployeeData.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"
#include "tests/Scripts/Tessarets/EmployeeData/LookCatalogue.h"

namespace {
using namespace Tessarets::EmployeeData;

// Makes n terms numbered from 0: "Attribute/" with 2 gives Attribute/0 and Attribute/1.
std::vector<zeve::LocalizedString> Terms(const char* prefix, int n) {
  std::vector<zeve::LocalizedString> out;
  for (int i = 0; i < n; ++i) out.emplace_back(std::string(prefix) + std::to_string(i));
  return out;
}

// The number drawn is the smaller of the list size and the wanted amount, and never below zero: 5
// and 3 give 3, 2 and 3 give 2, and an amount of -2 gives none.
TEST(NewEmployEmployeeData, AttributesAreDistinctAndAllWhenThereAreFewer) {
  zeve::Random::Seed(5);
  struct Case {
    int listSize, amount;
    size_t want;
  };
  for (const Case& c : {Case{5, 3, 3}, Case{2, 3, 2}, Case{0, 3, 0}, Case{4, 0, 0}, Case{4, -2, 0}}) {
    NewEmployEmployeeData candidate;
    candidate.attributeList = Terms("Attribute/", c.listSize);
    candidate.attributeAmount = c.amount;
    // Collects the first index of each round. If attributes were always drawn in list order, it
    // would hold a single value after 50 rounds.
    std::set<int> firsts;
    for (int round = 0; round < 50; ++round) {
      std::vector<int> drawn = candidate.GetRandomAttribute();
      ASSERT_EQ(drawn.size(), c.want) << c.listSize << " " << c.amount;
      std::set<int> distinct(drawn.begin(), drawn.end());
      // The drawn values are indices into the list, and a repeat would make the set smaller than
      // the draw.
      EXPECT_EQ(distinct.size(), drawn.size());
      for (int i : drawn) EXPECT_TRUE(i >= 0 && i < c.listSize);
      if (!drawn.empty()) firsts.insert(drawn[0]);
    }
    if (c.want > 0) {
      EXPECT_GT(firsts.size(), 1u) << "the order is random too";
    }
  }
}

// Adds a candidate asset and an English language file to the small catalogue, then connects both
// to a manager as the game would. The candidate's results are read from its own fields after each
// call to the manager.
class CandidateTest : public looktest::LookCatalogueTest {
 protected:
  void SetUp() override {
    // Must come before the base SetUp, which loads the assets and takes in this list while doing
    // so.
    extraAssets.push_back(nlohmann::json::parse(R"({"type": "NewEmployEmployeeData",
      "name": "Candidate", "fields": {"nameList": ["Name/0", "Name/1"], "attributeAmount": 3,
      "attributeList": ["Attr/0", "Attr/1", "Attr/2", "Attr/3", "Attr/4"]}})"));
    LookCatalogueTest::SetUp();
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the localization reads the folder.
    std::ofstream(dir / "en.json") << R"({"code": "en", "terms": {
      "Name/0": "Ada", "Name/1": "Bo", "Attr/0": "Tidy", "Attr/1": "Quick", "Attr/2": "Calm",
      "Attr/3": "Cheerful", "Attr/4": "Careful"}})";
    zeve::Localization::LoadFrom(dir.path());
    candidate = zeve::AssetDatabase::Get<NewEmployEmployeeData>("Candidate");
    manager = &world.Create("Employees").AddComponent<EmployeeManager>();
    manager->employeeAppearanceSo = looks;
    manager->newEmployEmployeeData = candidate;
  }
  const zeve::test::TempDir& dir = folder();
  NewEmployEmployeeData* candidate = nullptr;
  EmployeeManager* manager = nullptr;
};

TEST_F(CandidateTest, ANewCandidateHasANameAnOwnedLookColoursAndThreeAttributes) {
  std::set<std::string> names;
  // Forty rounds on one manager also check that a new draw replaces the last one: the attribute
  // list must stay at three instead of growing.
  for (int round = 0; round < 40; ++round) {
    manager->AddNewEmployEmployee();
    const ::EmployeeData& e = candidate->employEmployee;
    names.insert(e.employeeName);
    EXPECT_TRUE(looks->IsLookInRange(e));
    EXPECT_TRUE(looks->GetEmployeeAnimationPartData(BodyPart::Cloth, e.clothIndex)->isUnlock);
    // Face 1 is the only one owned, so the draw has no other choice.
    EXPECT_EQ(e.faceIndex, 1);
    if (e.hatIndex == 0) {
      // A candidate without a hat must not keep a hat colour from an earlier round.
      EXPECT_EQ(e.hatColorIndex, 0);
    }
    EXPECT_EQ(e.eyeColorIndex, 0) << "no eye colours in this catalogue";
    EXPECT_EQ(candidate->employAttributeList.size(), 3u);
    std::vector<std::string> texts = candidate->GetAttributeTextList();
    ASSERT_EQ(texts.size(), 3u);
    // A term without a translation is shown as its own key, so "Attr/" in the text would mean the
    // lookup had failed.
    for (const std::string& t : texts) EXPECT_EQ(t.find("Attr/"), std::string::npos) << "shown as text: " << t;
  }
  EXPECT_EQ(names, (std::set<std::string>{"Ada", "Bo"}));

  // Both are copies, because renaming writes to the same candidate that they are compared with.
  const std::vector<int> attributes = candidate->employAttributeList;
  const ::EmployeeData look = candidate->employEmployee;
  for (int round = 0; round < 10; ++round) manager->ResetEmployEmployeeName();
  EXPECT_EQ(candidate->employAttributeList, attributes) << "renaming keeps the attributes";
  ::EmployeeData renamed = candidate->employEmployee;
  // Putting the old name back lets one comparison of the whole record show that nothing else
  // changed.
  renamed.employeeName = look.employeeName;
  EXPECT_EQ(renamed, look) << "and the look";
}

// The lambda returns copies, so the second draw can't overwrite the first result before they are
// compared.
TEST_F(CandidateTest, TheSameSeedDrawsTheSameCandidate) {
  auto drawWith = [&](int seed) {
    zeve::Random::Seed(seed);
    manager->AddNewEmployEmployee();
    return std::make_pair(candidate->employEmployee, candidate->employAttributeList);
  };
  EXPECT_EQ(drawWith(11), drawWith(11));
}

TEST_F(CandidateTest, MissingDataIsLoggedNotFatal) {
  // Only the names are removed at first; the call has to return an empty name and log it.
  candidate->nameList.clear();
  zeve::LogCapture log;
  EXPECT_EQ(candidate->GetRandomName(), "");
  EXPECT_TRUE(log.Contains("has no names"));
  manager->newEmployEmployeeData = nullptr;
  manager->AddNewEmployEmployee();
  manager->ResetEmployEmployeeName();
  // Both manager calls run without a candidate, and each logs the missing field once.
  EXPECT_EQ(log.Count("newEmployEmployeeData"), 2);
}

}  // namespace

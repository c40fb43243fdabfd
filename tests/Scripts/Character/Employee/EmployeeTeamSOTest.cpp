// The employee team record: the starting team, the id repair, the part-timer ids, and the
// team's keys in a real slot file, damaged or not.
#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Localization/Localization.h"
#include "Scripts/Character/Employee/EmployeePayment.h"
#include "Scripts/Character/Employee/EmployeeTeamSO.h"
#include "tests/Scripts/Save/SaveTestWorld.h"

namespace {

using Ids = std::vector<int>;

// Builds records that differ only in id and name. The name comes from the position in the list
// (E0, E1, ...), so records with the same id can still be told apart.
std::vector<EmployeeData> Records(const Ids& ids) {
  std::vector<EmployeeData> out;
  for (int id : ids) {
    EmployeeData e;
    e.employeeID = id;
    e.employeeName = "E" + std::to_string(out.size());
    out.push_back(e);
  }
  return out;
}
// Keeps the order of the list, so comparing the result also checks the sorting.
Ids IdsOf(const std::vector<EmployeeData>& list) {
  Ids out;
  for (const EmployeeData& e : list) out.push_back(e.employeeID);
  return out;
}

// The designer's team over the world a test needs: a bare one, or one that saves.
template <class World>
class TeamWorld : public ::testing::Test, public World {
 protected:
  // Loads one team asset whose second starting record leaves most fields out; those take their
  // defaults, such as the 10 tasks checked later. LoadJson has to return 0 before the team is
  // looked up.
  void SetUp() override {
    ASSERT_EQ(zeve::AssetDatabase::LoadJson(nlohmann::json::parse(R"({"assets": [
      {"type": "EmployeeTeamSO", "name": "Team", "fields": {
        "initEmployeeList": [{"employeeID": 1, "employeeJob": "Cook", "farmPriority": "Fruit", "hairIndex": 2, "taskAmount": 7},
                             {"employeeID": 2, "employeeName": "Own name"}],
        "initEmployeeNameList": ["Employee/StartName/0", "Employee/StartName/1"]}}]})")),
              0);
    team = zeve::AssetDatabase::Get<EmployeeTeamSO>("Team");
  }
  EmployeeTeamSO* team = nullptr;
};
using EmployeeTeamTest = TeamWorld<zeve::test::TestWorld>;

TEST_F(EmployeeTeamTest, TheIdRepairLeavesEveryWorkingAndStoredIdUnique) {
  struct Case {
    const char* name;
    Ids active, stored;
    Ids activeAfter, storedAfter;
  };
  // The first working record keeps its id where it can; the others are numbered from 1, the team
  // before the stored list. For {9, 3, 3} with {1} stored, 9 stays, the two 3s become 1 and 2, and
  // the stored record gets 3. The team is sorted afterwards and reads 1, 2, 9. For {1, 1} the
  // second record takes 1, so the first moves on to 2.
  const Case cases[] = {
      {"a repeat in the team", {0, 1, 1}, {2}, {0, 1, 2}, {3}},
      {"no team, a repeat among the stored", {}, {4, 4}, {}, {1, 2}},
      {"the first record's id met by the renumbering moves past the others", {1, 1}, {}, {1, 2}, {}},
      {"... also when a stored record would get it", {4, 0, 0}, {7}, {1, 2, 4}, {3}},
      {"a first id outside the new numbers is kept", {9, 3, 3}, {1}, {1, 2, 9}, {3}},
      {"a stored record repeats a working one", {0, 1}, {1, 5}, {0, 1}, {2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    team->activeEmployeeList = Records(c.active);
    team->inventoryEmployeeList = Records(c.stored);
    zeve::LogCapture log;
    // Confirms that the row really contains a repeat, otherwise the repair would have nothing to
    // prove.
    ASSERT_TRUE(team->CheckIsHaveDuplicateID());
    EXPECT_TRUE(log.Contains("CheckIsHaveDuplicateID : Duplicate!!!!!!!!"));
    team->ResetEmployeeID();
    EXPECT_EQ(IdsOf(team->activeEmployeeList), c.activeAfter);
    EXPECT_EQ(IdsOf(team->inventoryEmployeeList), c.storedAfter);
    EXPECT_FALSE(team->CheckIsHaveDuplicateID());
  }
  // Part-timers are not part of the search.
  team->activeEmployeeList = Records({0, 1});
  team->inventoryEmployeeList = Records({2});
  // The two part-timers share -1 and the search still reports no duplicate, as it looks only at
  // the team and the stored list.
  team->freelanceEmployeeList = Records({-1, -1});
  zeve::LogCapture log;
  EXPECT_FALSE(team->CheckIsHaveDuplicateID());
  EXPECT_TRUE(log.Contains("CheckIsHaveDuplicateID : No Duplicate"));
}

TEST_F(EmployeeTeamTest, PartTimersTakeTheFirstFreeNegativeId) {
  struct Case {
    Ids partTimers;
    int next;
  };
  // The gap is filled first: with -1 and -3 taken the next id is -2. With nobody hired it is -1,
  // and with -1 and -2 taken it is -3.
  for (const Case& c : {Case{{-1, -3}, -2}, Case{{}, -1}, Case{{-2, -1}, -3}}) {
    team->freelanceEmployeeList = Records(c.partTimers);
    EXPECT_EQ(team->GetNextIdForFreelance(), c.next);
  }
  team->activeEmployeeList = Records({0});
  team->freelanceEmployeeList = Records({-1, -2});
  team->freelanceEmployeeList[1].taskAmount = 0;
  // Id 0 belongs to a team member, and -1 still has its default tasks. Only -2, with no tasks
  // left, counts as gone.
  EXPECT_FALSE(team->IsFreelanceExit(0));
  EXPECT_FALSE(team->IsFreelanceExit(-1));
  EXPECT_TRUE(team->IsFreelanceExit(-2));
  // One team member plus one part-timer with tasks left makes 2; the part-timer who has used up
  // its tasks is not counted.
  EXPECT_EQ(team->GetEmployeeAmount(), 2);
  EXPECT_EQ(team->GetEmployeeAmountNoFreeLance(), 1);
  team->RemoveFreelanceEmployee(-1);
  EXPECT_EQ(IdsOf(team->freelanceEmployeeList), (Ids{-2}));
}

TEST_F(EmployeeTeamTest, RecordsMoveBetweenTheTeamAndTheStoredListAsSortedCopies) {
  team->activeEmployeeList = Records({0, 3});
  team->inventoryEmployeeList = Records({1, 2});
  // The argument refers to an element of the very list it is taken out of, so the move has to work
  // on a copy. That copy is also what newEmployeeData holds afterwards.
  team->SetEmployeeToActive(team->inventoryEmployeeList[0]);
  EXPECT_EQ(IdsOf(team->activeEmployeeList), (Ids{0, 1, 3}));
  EXPECT_EQ(IdsOf(team->inventoryEmployeeList), (Ids{2}));
  EXPECT_EQ(team->newEmployeeData.employeeID, 1);
  // After the sort, index 2 is the record with id 3.
  team->SetEmployeeToInventory(team->activeEmployeeList[2]);
  EXPECT_EQ(IdsOf(team->inventoryEmployeeList), (Ids{2, 3}));
  EXPECT_EQ(team->GetIndexFromEmployeeID(1), 1);
  // The lookup covers the working team only, so an id that has moved to the stored list gives -1.
  EXPECT_EQ(team->GetIndexFromEmployeeID(3), -1);
}

TEST_F(EmployeeTeamTest, ANewGameStartsWithTheDesignersTeamNamedInTheCurrentLanguage) {
  // The texts have to be loaded before the new game starts, because the starting names are looked
  // up by key at that moment.
  ASSERT_EQ(zeve::Localization::LoadFrom(zeve::Paths::DataPath("Localization/Employee")), 0);
  // Old entries in all three lists show that a new game replaces the team instead of adding to it.
  team->activeEmployeeList = Records({5});
  team->inventoryEmployeeList = Records({6});
  team->freelanceEmployeeList = Records({-1});
  team->NewGameInitData();
  ASSERT_EQ(team->activeEmployeeList.size(), 2u);
  // The expected record is the template with only the name exchanged, so a change to any other
  // field fails the comparison.
  EmployeeData first = team->initEmployeeList[0];
  first.employeeName = "Mika";
  EXPECT_EQ(team->activeEmployeeList[0], first);  // every other field as the template has it
  EXPECT_EQ(team->activeEmployeeList[1].employeeName, "Tavi");
  EXPECT_EQ(team->activeEmployeeList[1].taskAmount, 10);
  EXPECT_TRUE(team->inventoryEmployeeList.empty());
  EXPECT_TRUE(team->freelanceEmployeeList.empty());

  // With two records and one name key the lists no longer match. The mismatch is logged and the
  // team still starts, each record keeping the name from its template.
  team->initEmployeeNameList.pop_back();
  zeve::LogCapture log;
  team->NewGameInitData();
  EXPECT_TRUE(log.Contains("initEmployeeList size must equal to initEmployeeNameList size"));
  ASSERT_EQ(team->activeEmployeeList.size(), 2u);
  EXPECT_EQ(team->activeEmployeeList[1].employeeName, "Own name");
}

TEST(EmployeePayment, TheFirstThreeSalariesAreFree) {
  EmployeePayment payment;
  // Takes the number of places and the price: places 0 to 2 cost nothing and each later one costs
  // 30. The calls after it show that the list is rebuilt at the new length, down to empty.
  payment.SetSalaryAllPrice(5, 30);
  EXPECT_EQ(payment.salaryPriceList, (std::vector<int>{0, 0, 0, 30, 30}));
  payment.SetSalaryAllPrice(2, 30);
  EXPECT_EQ(payment.salaryPriceList, (std::vector<int>{0, 0}));
  payment.SetSalaryAllPrice(0, 30);
  EXPECT_TRUE(payment.salaryPriceList.empty());
}

// --- the team in a slot file ---

class EmployeeTeamSlotTest : public TeamWorld<savetest::SaveWorld> {
 protected:
  // Adds the team to the save sections while the world starts, so that it is loaded along with the
  // slot. Calling it a second time stands for a restart of the game.
  void Start() {
    SaveWorld::Start([this] { saves->saveDic.emplace_back(Save::SaveName::MainEmployeeTeam, Save::SaveSectionRef(team)); });
  }
  // A slot file written by hand: the money section's key and the team's keys as given.
  void WriteSlot(const std::function<void(zeve::zsv::SaveSettings&)>& keys) {
    SaveWorld::WriteSlot(0, 55);
    zeve::zsv::SaveSettings file(Save::SaveSystem::GetSaveFileName(0), "tulipbox");
    // The cached copy is dropped before and after the edit: first so that the keys are added to
    // the file just written, then so that the next Start reads what was stored.
    zeve::ZSV::RemoveCachedFile(file);
    zeve::ZSV::CacheFile(file);
    keys(file);
    zeve::ZSV::StoreCachedFile(file);
    zeve::ZSV::RemoveCachedFile(file);
  }
};

// Gives every index field a different value, from 1 to 9, so that two fields swapped while saving
// or loading would show up.
EmployeeData EveryFieldSet(int id) {
  EmployeeData e;
  e.employeeID = id;
  e.employeeName = "Nadia";
  e.employeeJob = EmployeeJob::Farmer;
  e.farmPriority = FarmPriority::WaterAnimal;
  e.bodyIndex = 1;
  e.faceIndex = 2;
  e.hairIndex = 3;
  e.clothIndex = 4;
  e.hatIndex = 5;
  e.hairColorIndex = 6;
  e.clothColorIndex = 7;
  e.hatColorIndex = 8;
  e.eyeColorIndex = 9;
  e.taskAmount = 4;
  return e;
}

TEST_F(EmployeeTeamSlotTest, AllFourteenFieldsOfEveryListComeBackFromTheSlotFile) {
  Start();
  team->activeEmployeeList = {EveryFieldSet(0)};
  team->inventoryEmployeeList = {EveryFieldSet(1)};
  team->freelanceEmployeeList = {EveryFieldSet(-1)};
  // Small differences between the lists make a mix-up of their keys visible, beyond the ids alone.
  team->inventoryEmployeeList[0].employeeJob = EmployeeJob::Cook;
  team->freelanceEmployeeList[0].employeeName = "Part-timer";
  // Copies are kept because the lists themselves are cleared before the reload.
  const auto active = team->activeEmployeeList, stored = team->inventoryEmployeeList, partTimers = team->freelanceEmployeeList;
  saves->Save(true);

  const auto doc = zeve::ZSV::ReadDocument(zeve::zsv::SaveSettings(SlotPath(0).string(), "tulipbox"));
  for (const char* key : {"EmployeeTeamSO-activeEmployeeList", "EmployeeTeamSO-inventoryEmployeeList",
                          "EmployeeTeamSO-freelanceEmployeeList"})
    EXPECT_TRUE(doc.contains(key)) << key;
  const std::string record = doc["EmployeeTeamSO-activeEmployeeList"].dump();
  size_t at = 0;
  for (const char* field : {"employeeID", "employeeName", "employeeJob", "farmPriority", "bodyIndex", "faceIndex",
                            "hairIndex", "clothIndex", "hatIndex", "hairColorIndex", "clothColorIndex", "hatColorIndex",
                            "eyeColorIndex", "taskAmount"}) {
    // Each search starts at the previous match, so a field that is present but too early also
    // fails. The quotes make sure that a whole key is matched and not a part of a longer one.
    const size_t found = record.find('"' + std::string(field) + '"', at);
    ASSERT_NE(found, std::string::npos) << field << " missing or out of order in " << record;
    at = found;
  }

  // With the lists emptied, the records compared below can only have come from the file.
  team->activeEmployeeList.clear();
  team->inventoryEmployeeList.clear();
  team->freelanceEmployeeList.clear();
  Start();  // a restart loads the slot
  EXPECT_EQ(team->activeEmployeeList, active);
  EXPECT_EQ(team->inventoryEmployeeList, stored);
  EXPECT_EQ(team->freelanceEmployeeList, partTimers);
}

TEST_F(EmployeeTeamSlotTest, RecordsFromTheFileAreBroughtIntoRange) {
  const std::string longName(40, 'x');
  WriteSlot([&](zeve::zsv::SaveSettings& file) {
    // Each value lies outside its range on one side: 99 tasks come back as 10, -4 as 0, a body
    // index of -2 as 0, and a name of 40 letters is cut to 24.
    std::vector<EmployeeData> active = {EveryFieldSet(0), EveryFieldSet(0)};
    active[0].taskAmount = 99;
    active[0].employeeName = longName;
    active[1].taskAmount = -4;
    active[1].bodyIndex = -2;
    // The second -1 is a repeat and 3 is not negative, so the three end up as -1, -2 and -3.
    std::vector<EmployeeData> partTimers = {EveryFieldSet(-1), EveryFieldSet(-1), EveryFieldSet(3)};
    zeve::ZSV::Save("EmployeeTeamSO-activeEmployeeList", active, file);
    zeve::ZSV::Save("EmployeeTeamSO-inventoryEmployeeList", std::vector<EmployeeData>{EveryFieldSet(1)}, file);
    zeve::ZSV::Save("EmployeeTeamSO-freelanceEmployeeList", partTimers, file);
  });
  zeve::LogCapture log;
  Start();
  EXPECT_EQ(money->value, 55);
  ASSERT_EQ(team->activeEmployeeList.size(), 2u);
  EXPECT_EQ(team->activeEmployeeList[0].taskAmount, 10);
  EXPECT_EQ(team->activeEmployeeList[0].employeeName, std::string(24, 'x'));
  EXPECT_EQ(team->activeEmployeeList[1].taskAmount, 0);
  EXPECT_EQ(team->activeEmployeeList[1].bodyIndex, 0);
  EXPECT_EQ(IdsOf(team->activeEmployeeList), (Ids{0, 1}));
  // The repeated 0 in the team became 1, which was the stored record's id, so that record moves on
  // to 2.
  EXPECT_EQ(IdsOf(team->inventoryEmployeeList), (Ids{2}));
  EXPECT_EQ(IdsOf(team->freelanceEmployeeList), (Ids{-1, -2, -3}));
  EXPECT_TRUE(log.Contains("[EmployeeTeamSO]"));
}

// One damaged record (a job this game does not have) is left out alone: the rest of the team
// and the other lists load as stored.
TEST_F(EmployeeTeamSlotTest, OneDamagedRecordIsLeftOutAndTheRestOfTheTeamLoads) {
  WriteSlot([](zeve::zsv::SaveSettings& file) {
    std::vector<EmployeeData> hired;
    for (int id = 0; id < 5; ++id) hired.push_back(EveryFieldSet(id));
    zeve::ZSV::Save("EmployeeTeamSO-activeEmployeeList", hired, file);
    zeve::ZSV::Save("EmployeeTeamSO-inventoryEmployeeList", std::vector<EmployeeData>{EveryFieldSet(5)}, file);
    zeve::ZSV::Save("EmployeeTeamSO-freelanceEmployeeList", std::vector<EmployeeData>{EveryFieldSet(-1)}, file);
    zeve::zsv::Json entry = zeve::ZSV::GetEntry("EmployeeTeamSO-activeEmployeeList", file);
    ASSERT_TRUE(entry.contains("value"));
    // The job is changed in the raw entry after saving, which damages exactly one record and
    // leaves its neighbours as the game wrote them.
    entry["value"][2]["employeeJob"] = 7;
    zeve::ZSV::SetEntry("EmployeeTeamSO-activeEmployeeList", entry, file);
  });
  zeve::LogCapture log;
  Start();
  EXPECT_EQ(money->value, 55);
  // The remaining ids are unique, so they are not renumbered and the gap at 2 stays.
  EXPECT_EQ(IdsOf(team->activeEmployeeList), (Ids{0, 1, 3, 4}));
  EXPECT_EQ(IdsOf(team->inventoryEmployeeList), (Ids{5}));
  EXPECT_EQ(IdsOf(team->freelanceEmployeeList), (Ids{-1}));
  EXPECT_TRUE(log.Contains("Element 2 of a list is damaged and left out")) << log.Text();
  // The message for a team that cannot be read must not appear; it belongs to the case where the
  // whole team is replaced.
  EXPECT_FALSE(log.Contains("[EmployeeTeamSO]The team in this slot cannot be read"));
}

// Many part-timers sharing one positive id get the first free negative ids, in order.
TEST_F(EmployeeTeamTest, ManyPartTimersSharingAnIdAreNumberedInOrder) {
  // A positive id is not valid for a part-timer, so nearly all of the 3000 records need a new one.
  std::vector<EmployeeData> partTimers(3000, EveryFieldSet(4));
  partTimers[1].employeeID = -2;  // kept: the first to hold it
  partTimers[5].employeeID = -2;  // a repeat
  team->freelanceEmployeeList = partTimers;
  team->RepairLoadedRecords(nullptr);
  const Ids ids = IdsOf(team->freelanceEmployeeList);
  ASSERT_EQ(ids.size(), 3000u);
  EXPECT_EQ(ids[0], -1);
  // The first holder of -2 keeps it, so the numbering goes from -1 straight to -3 for the next
  // record.
  EXPECT_EQ(ids[1], -2);
  EXPECT_EQ(ids[2], -3);
  // Records 2, 3 and 4 took -3, -4 and -5, so the repeat at index 5 gets -6.
  EXPECT_EQ(ids[5], -6);
  EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 3000u) << "every id once";
  // 3000 different ids with a lowest of -3000 leave no gap in the numbering.
  EXPECT_EQ(*std::min_element(ids.begin(), ids.end()), -3000);
}

TEST_F(EmployeeTeamSlotTest, ADamagedOrMissingTeamGivesTheStartingTeamAndTheRestOfTheSlotLoads) {
  struct Case {
    const char* name;
    std::function<void(zeve::zsv::SaveSettings&)> keys;
    // Tells a damaged team from one that was never saved: both give the starting team, but only
    // the damaged one is logged.
    bool warns;
  };
  const Case cases[] = {
      {"a list that is a text",
       [](zeve::zsv::SaveSettings& f) {
         zeve::ZSV::Save("EmployeeTeamSO-activeEmployeeList", std::string("not a team"), f);
       },
       true},
      {"a record of the wrong shape",
       [](zeve::zsv::SaveSettings& f) {
         // The team list is sound here and only the part-timers are numbers instead of records.
         // The whole team is still replaced, so the saved id 0 must not appear in the result.
         zeve::ZSV::Save("EmployeeTeamSO-activeEmployeeList", std::vector<EmployeeData>{EveryFieldSet(0)}, f);
         zeve::ZSV::Save("EmployeeTeamSO-freelanceEmployeeList", std::vector<int>{1, 2}, f);
       },
       true},
      {"a slot from before the team was kept", [](zeve::zsv::SaveSettings&) {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ids that appear in neither the file nor the starting team show that the lists in memory were
    // really replaced.
    team->activeEmployeeList = Records({7, 8, 9});
    WriteSlot(c.keys);
    zeve::LogCapture log;
    Start();
    // The money is stored in the same slot and must arrive even when the team cannot be read.
    EXPECT_EQ(money->value, 55);
    EXPECT_EQ(IdsOf(team->activeEmployeeList), (Ids{1, 2}));
    EXPECT_TRUE(team->freelanceEmployeeList.empty());
    EXPECT_EQ(log.Contains("[EmployeeTeamSO]The team in this slot cannot be read"), c.warns);
    EXPECT_FALSE(log.Contains("[SaveSystem]Load failed"));
  }
}

}  // namespace

#include "Scripts/Utilities/Extension/ListExtension.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/TestWorld.h"

using Utilities::Extension::ListExtension;

namespace {
class Seat : public zeve::Behaviour {};
}  // namespace

TEST(ListExtensionTest, RandomItemsCoverTheListAndFollowTheSeed) {
  std::vector<std::string> list{"a", "b", "c"};
  zeve::Random::Seed(7);
  std::map<std::string, int> seen;
  std::vector<std::string> firstRun;
  for (int i = 0; i < 300; ++i) firstRun.push_back(ListExtension::GetRandomItem(list));
  for (const auto& s : firstRun) ++seen[s];
  EXPECT_EQ(seen.size(), 3u);
  for (const auto& [item, count] : seen) EXPECT_GT(count, 60) << item;

  zeve::Random::Seed(7);
  for (int i = 0; i < 300; ++i) ASSERT_EQ(ListExtension::GetRandomItem(list), firstRun[i]);
  EXPECT_EQ(ListExtension::GetRandomItem(std::vector<int>{42}), 42);
}

TEST(ListExtensionTest, RandomItemOfAnEmptyListIsLoggedAndEmpty) {
  zeve::LogCapture log;
  EXPECT_EQ(ListExtension::GetRandomItem(std::vector<int>{}), 0);
  EXPECT_EQ(ListExtension::GetRandomItem(std::vector<Seat*>{}), nullptr);
  EXPECT_EQ(log.Count("GetRandomItem: the list is empty"), 2);
}

TEST(ListExtensionTest, RemoveNullsOfPlainPointers) {
  int a = 1, b = 2;
  std::vector<int*> list{nullptr, &a, nullptr, nullptr, &b, nullptr};
  EXPECT_EQ(&ListExtension::RemoveNulls(list), &list);
  EXPECT_EQ(list, (std::vector<int*>{&a, &b}));
}

TEST(ListExtensionTest, RemoveNullsDropsDestroyedComponentsAndKeepsOrder) {
  zeve::test::TestWorld world;
  zeve::GameObject& table = world.Create("Table");
  zeve::GameObject& leg = world.Create("Leg", &table);
  Seat& left = world.Create("Left").AddComponent<Seat>();
  Seat& gone = world.Create("Gone").AddComponent<Seat>();
  Seat& right = world.Create("Right").AddComponent<Seat>();
  Seat& onLeg = leg.AddComponent<Seat>();
  Seat& removed = table.AddComponent<Seat>();

  std::vector<zeve::Ref<Seat>> refs{&left, &gone, nullptr, &right, &onLeg, &removed};
  std::vector<Seat*> raw{&left, &gone, nullptr, &right, &onLeg, &removed};
  zeve::Object::Destroy(&gone.gameObject());
  zeve::Object::Destroy(&removed);
  zeve::Object::Destroy(&table);  // the leg goes with it

  // Within the frame of the destroy calls, both kinds of list drop the doomed ones.
  ListExtension::RemoveNulls(raw);
  EXPECT_EQ(raw, (std::vector<Seat*>{&left, &right}));
  std::vector<zeve::Ref<Seat>> sameFrame = refs;
  ListExtension::RemoveNulls(sameFrame);
  ASSERT_EQ(sameFrame.size(), 2u);

  world.Step();  // now they are freed; the refs read null
  ListExtension::RemoveNulls(refs);
  ASSERT_EQ(refs.size(), 2u);
  EXPECT_EQ(refs[0].get(), &left);
  EXPECT_EQ(refs[1].get(), &right);
}

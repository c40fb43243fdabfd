// The café name a player commits: empty, blank or profane names become the default, long ones
// are cut by characters, not bytes.
#include <gtest/gtest.h>

#include "Scripts/RestaurantName/RestaurantNameManager.h"
#include "Scripts/Text/ProfanityFilter.h"
#include "support/TestWorld.h"

TEST(RestaurantNameManagerTest, CommittedNames) {
  zeve::test::TestWorld world;
  auto& filter = world.Create("Filter").AddComponent<ProfanityFilter>();
  filter.SetLists("\"darn\"", "\"heck\"");
  struct Case { std::string input; std::string name; bool refused; };
  const std::string longJapanese = "ひだまりのちいさなカフェとパンやさんとおはなやさんのおみせ";  // 29 characters
  const Case cases[] = {
      {"", RestaurantNameManager::kDefaultName, false},
      {"   ", RestaurantNameManager::kDefaultName, false},
      {"Moss & Muffin", "Moss & Muffin", false},
      {"Darned Good Pies", RestaurantNameManager::kDefaultName, true},
      {"What the heck", RestaurantNameManager::kDefaultName, true},
      {"Hecktor's", "Hecktor's", false},
      {std::string(40, 'a'), std::string(24, 'a'), false},
      {longJapanese, longJapanese.substr(0, 24 * 3), false},
      {"Tulip\x01\nBox\x7f", "Tulip Box", false},
  };
  for (const Case& c : cases) {
    bool refused = true;
    EXPECT_EQ(RestaurantNameManager::CheckedName(c.input, &filter, refused), c.name) << c.input;
    EXPECT_EQ(refused, c.refused) << c.input;
  }
}

// A name read from a slot is outside input: bounded and cleaned as a typed one, without the filter.
TEST(RestaurantNameManagerTest, LoadedNames) {
  const struct {
    std::string stored, name;
  } cases[] = {
      {std::string(100000, 'z'), std::string(24, 'z')},
      {"Birch\x1b[2J Nook\r\n", "Birch[2J Nook"},
      {"\x01\x02", RestaurantNameManager::kDefaultName},
      {"Maple Cup", "Maple Cup"},
  };
  for (const auto& c : cases) EXPECT_EQ(RestaurantNameManager::LoadedName(c.stored), c.name) << c.stored.size();
}

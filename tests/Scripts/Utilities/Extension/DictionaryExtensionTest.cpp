#include "Scripts/Utilities/Extension/DictionaryExtension.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using Utilities::Extension::DictionaryExtension;

TEST(DictionaryExtensionTest, RemovesOnlyTheFirstEntryWithTheValue) {
  zeve::OrderedMap<std::string, int> ordered{{"c", 1}, {"a", 2}, {"b", 1}};
  DictionaryExtension::RemoveValue(ordered, 1);
  EXPECT_EQ(ordered, (zeve::OrderedMap<std::string, int>{{"a", 2}, {"b", 1}}));
  DictionaryExtension::RemoveValue(ordered, 7);  // none: nothing happens
  EXPECT_EQ(ordered.size(), 2u);

  std::map<int, std::string> sorted{{3, "x"}, {1, "y"}, {2, "x"}};
  DictionaryExtension::RemoveValue(sorted, std::string("x"));  // first in the map's order is key 2
  EXPECT_EQ(sorted, (std::map<int, std::string>{{1, "y"}, {3, "x"}}));
}

// The shipped warning sentences: every warning has one, in every language the game ships.
#include <gtest/gtest.h>

#include "Engine/Core/Paths.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Localization/Localization.h"
#include "Scripts/UI/Phone/WarningTextData.h"

TEST(WarningTextDataTest, EveryWarningHasItsSentenceInEveryLanguage) {
  ASSERT_EQ(zeve::AssetDatabase::LoadFrom(zeve::Paths::DataPath("Assets/UI")), 0);
  ASSERT_EQ(zeve::Localization::LoadFrom(zeve::Paths::DataPath("Localization/HUD")), 0);
  const WarningTextData* data = zeve::AssetDatabase::Get<WarningTextData>("WarningTextData");
  ASSERT_NE(data, nullptr);
  for (int w = 0; w <= static_cast<int>(WarningText::AtLeastOneMenu); ++w) {
    const auto warning = static_cast<WarningText>(w);
    const zeve::LocalizedString* term = data->warningTextDictionary.Find(warning);
    ASSERT_NE(term, nullptr) << ToString(warning);
    for (const char* code : {"en", "ja", "zh-CN", "zh-TW", "ru"}) {
      std::string text;
      EXPECT_TRUE(zeve::Localization::TryGet(term->mTerm, code, text)) << term->mTerm << " in " << code;
      EXPECT_FALSE(text.empty());
    }
  }
  // A warning the data does not know still shows something.
  EXPECT_EQ(WarningTextData{}.GetText(WarningText::NeedDoor), "NeedDoor");
}

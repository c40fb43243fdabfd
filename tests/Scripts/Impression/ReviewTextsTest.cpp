// The game's review texts: the designer asset's five lists are what the designer tool makes of
// the localisation terms, every text exists in every language, and no language says the same
// thing twice.
#include <gtest/gtest.h>

#include <set>

#include "Engine/Core/Paths.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Localization/Localization.h"
#include "Scripts/Impression/ReviewDataSO.h"
#include "support/TestWorld.h"

namespace {

class ReviewTextsTest : public ::testing::Test, public zeve::test::TestWorld {
 protected:
  void SetUp() override {
    ASSERT_EQ(zeve::Localization::LoadFrom(zeve::Paths::DataPath("Localization/Review")), 0);
    ASSERT_EQ(zeve::AssetDatabase::LoadFrom(zeve::Paths::DataPath("Assets/Impression")), 0);
    data = zeve::AssetDatabase::Get<ReviewDataSO>("ReviewData");
    ASSERT_NE(data, nullptr);
  }
  ReviewDataSO* data = nullptr;
};

std::vector<std::string> Terms(const std::vector<zeve::LocalizedString>& list) {
  std::vector<std::string> out;
  for (const auto& s : list) out.push_back(s.mTerm);
  return out;
}

}  // namespace

TEST_F(ReviewTextsTest, TheAssetsListsAreWhatTheDesignerToolMakesOfTheTerms) {
  ReviewDataSO filled;
  filled.AddMenuName();
  for (int stars = 1; stars <= 5; ++stars)
    EXPECT_EQ(Terms(*data->GetReviewTextList(stars)), Terms(*filled.GetReviewTextList(stars))) << stars << " stars";
  EXPECT_EQ(data->GetReviewTextList(0), &data->reviewText1);
  EXPECT_EQ(data->GetReviewTextList(6), nullptr);
  EXPECT_EQ(data->GetReviewTextList(-1), nullptr);
}

TEST_F(ReviewTextsTest, EveryTextIsWrittenInEveryLanguageAndNoneRepeats) {
  std::set<std::string> terms;
  for (int stars = 1; stars <= 5; ++stars) {
    // A week of busy days (about five reviews a day) of one star count finds fresh texts.
    EXPECT_GE(data->GetReviewTextList(stars)->size(), stars == 1 ? 14u : 26u) << stars << " stars";
    for (const auto& s : *data->GetReviewTextList(stars)) terms.insert(s.mTerm);
  }
  for (const char* code : {"en", "ja", "zh-CN", "zh-TW", "ru"}) {
    SCOPED_TRACE(code);
    std::set<std::string> texts;
    for (const std::string& term : terms) {
      std::string text;
      ASSERT_TRUE(zeve::Localization::TryGet(term, code, text)) << term;
      EXPECT_FALSE(text.empty()) << term;
      EXPECT_TRUE(texts.insert(text).second) << term << " says what another text says: " << text;
    }
  }
}

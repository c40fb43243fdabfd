/*
 * Picks the texts a review of a given star count may use, and rebuilds those lists from
 * localization keys. GetReviewTextList hands out a pointer into the asset's own lists, so
 * AddMenuName, which clears and refills them, changes what an earlier caller sees.
 */
#include "Scripts/Impression/ReviewDataSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"

ZEVE_REGISTER_ASSET(ReviewDataSO);

const std::vector<zeve::LocalizedString>* ReviewDataSO::GetReviewTextList(int reviewPoint) const {
  switch (reviewPoint) {
    case 0:
    case 1: return &reviewText1;
    case 2: return &reviewText2;
    case 3: return &reviewText3;
    case 4: return &reviewText4;
    case 5: return &reviewText5;
    default: return nullptr;
  }
}

void ReviewDataSO::AddMenuName() {
  for (auto* list : {&reviewText1, &reviewText2, &reviewText3, &reviewText4, &reviewText5}) list->clear();
  for (const std::string& term : zeve::Localization::Terms("en")) {
    if (term.find("Review") == std::string::npos) continue;
    const size_t first = term.find('_');
    if (first == std::string::npos) continue;
    const size_t second = term.find('_', first + 1);
    // Cuts out the text between the first and second "_", or up to the end when there is no
    // second. For "Review_Negative_3" first is 6 and second is 15, so 8 characters from position 7
    // give "Negative".
    const std::string part = term.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    if (part == "Negative") {
      reviewText1.emplace_back(term);
      reviewText2.emplace_back(term);
    } else if (part == "Neutral") {
      reviewText2.emplace_back(term);
      reviewText3.emplace_back(term);
    } else if (part == "Positive") {
      reviewText3.emplace_back(term);
      reviewText4.emplace_back(term);
      reviewText5.emplace_back(term);
    } else if (part == "4") {
      reviewText4.emplace_back(term);
    } else if (part == "5") {
      reviewText5.emplace_back(term);
    }
  }
}

#pragma once
// ProfanityFilter: answers whether a text that players or viewers typed contains a listed word,
// before it is shown or sent. Two designer word lists (text files): substrings that may not
// appear anywhere, and words that may not appear as whole words. Both are read once, when the
// filter wakes. What a caller does with a positive answer is the caller's business.
//
// List format: entries separated by double quotes, commas and line feeds; empty pieces are
// dropped; a carriage return ending a piece is dropped too (lists saved with Windows line
// endings); entries are lower-cased like the texts they are matched against.
#include <set>
#include <string>
#include <string_view>

#include "Engine/Assets/AssetKey.h"
#include "Engine/Core/Fields.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class ProfanityFilter : public Singleton<ProfanityFilter> {
 public:
  zeve::AssetKey SubstringList{"Data/Text/ProfanitySubstringList.txt"};
  zeve::AssetKey WholeWordList{"Data/Text/ProfanityWholeWordList.txt"};
  // Where WriteHashSetIntoFile writes (developer tool).
  zeve::AssetKey hashSetFile{"Data/Text/ProfanitySubstringListCombined.txt"};
  ZEVE_FIELDS(SubstringList, WholeWordList, hashSetFile)

  std::set<std::string> SubstringProfanitieList;
  std::set<std::string> WholeWordProfanitieList;

  void Awake() override;

  // True when the lower-cased text contains a substring entry anywhere, or a whole-word entry
  // that is not part of a longer word. Empty and white-space-only texts are always false.
  bool ContainsProfanity(std::string_view input) const;

  // Developer tools the game never calls: log both lists; write the substring entries, each
  // followed by a comma, as one line to hashSetFile.
  void PrintHashSet() const;
  void WriteHashSetIntoFile() const;

  static std::set<std::string> ParseList(std::string_view text);
  // Replaces both lists from their texts (tests and tools).
  void SetLists(std::string_view substrings, std::string_view wholeWords);

 private:
  static std::set<std::string> ReadList(const zeve::AssetKey& list, const char* field);
};

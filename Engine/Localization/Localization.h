#pragma once
// The localisation table: one term table per language, read from the JSON files anywhere under
// Data/Localization/ (one file per language and area of the game, e.g. Food/ja.json):
//
//   {"code": "ja", "name": "日本語", "terms": {"Menu/Pancake": "パンケーキ", ...}}
//
// Files of the same code join into one table; a term given twice is reported.
// Every text a player sees is a term resolved when it is shown. Get() looks a term up in the
// current language, then in "en"; a term found in neither is logged once and shown as its key.
// The current language is kept in the stored preferences under "Language" and starts as "en".
// Shown texts listen to onLanguageChanged and resolve their terms again. Main thread only.
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/EngineState.h"

namespace zeve {

class Localization {
 public:
  // Replaces every table with those under Paths::DataPath("Localization"); returns the number of
  // problems reported (an unreadable file, a file without a code, a term given twice).
  static int LoadAll();
  static int LoadFrom(const std::filesystem::path& folder);
  static void Clear();

  static bool HasLanguageCode(const std::string& code);
  // Codes in alphabetical order.
  static std::vector<std::string> LanguageCodes();
  // The language's own name ("日本語"); the code when the table gives none.
  static std::string LanguageName(const std::string& code);

  static const std::string& CurrentLanguageCode();
  // Switches language, stores the choice and raises onLanguageChanged; false (nothing changes)
  // for a code with no table.
  static bool SetLanguage(const std::string& code);
  // Takes the stored choice when its table exists, else "en"; raises no event.
  static void RestoreLanguage();

  // Current language, then "en", then the key itself (logged once per term).
  static std::string Get(const std::string& term);
  // The text of a term in one language; quiet, false when that table lacks it.
  static bool TryGet(const std::string& term, const std::string& code, std::string& out);
  static bool HasTerm(const std::string& term, const std::string& code = "en");
  // Every term of a language in key order (designer tools fill lists from them).
  static std::vector<std::string> Terms(const std::string& code = "en");

  static inline Action<>& onLanguageChanged = EngineState::Kept<Localization, Action<>>();
};

// A term as a designer value: reads from a JSON string, resolves when shown.
struct LocalizedString {
  std::string mTerm;

  LocalizedString() = default;
  LocalizedString(std::string term) : mTerm(std::move(term)) {}  // NOLINT: terms are strings in data
  bool IsEmpty() const { return mTerm.empty(); }
  std::string ToString() const { return mTerm.empty() ? std::string() : Localization::Get(mTerm); }
  // The English text, or "" when the term or "en" is missing (chat names match against it).
  std::string English() const;
  bool operator==(const LocalizedString&) const = default;
};

}  // namespace zeve

// Templates on the JSON type, so that only units that read or write one need the whole library.
namespace zeve {
template <class BasicJsonType>
void to_json(BasicJsonType& j, const LocalizedString& s) {
  j = s.mTerm;
}
template <class BasicJsonType>
void from_json(const BasicJsonType& j, LocalizedString& s) {
  s.mTerm = j.template get<std::string>();
}
}  // namespace zeve

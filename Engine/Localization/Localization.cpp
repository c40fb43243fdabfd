/*
 * Loads term tables from JSON and resolves terms against them. LoadFrom reads the files in path
 * order and joins those of one language code into one Table; lookups then go through FindTable and
 * FindText, and Get adds the fallback to English and the once-only warning. The tables, the
 * current language and the warned set live in one State held by EngineState. Load the tables
 * before RestoreLanguage or SetLanguage, since both accept only a code that has a table.
 */
#include "Engine/Localization/Localization.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/JsonRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Prefs/Prefs.h"

namespace zeve {
namespace fs = std::filesystem;
namespace {

constexpr const char* kPrefKey = "Language";
constexpr const char* kDefaultCode = "en";

struct Table {
  std::string code;
  std::string name;
  std::map<std::string, std::string> terms;
};

struct State {
  std::vector<Table> tables;
  std::string current = kDefaultCode;
  std::set<std::string> warned;  // "code|term" already reported missing
  void Reset() { *this = State(); }
};

State& S() { return EngineState::Of<State>(); }

// The pointer goes into the tables vector, so it holds only until a table is added or the tables
// are sorted or cleared.
const Table* FindTable(const std::string& code) {
  for (const Table& t : S().tables)
    if (t.code == code) return &t;
  return nullptr;
}

const std::string* FindText(const std::string& term, const std::string& code) {
  const Table* t = FindTable(code);
  if (!t) return nullptr;
  auto it = t->terms.find(term);
  return it == t->terms.end() ? nullptr : &it->second;
}

// Returns false, with the reason in why, when the file as a whole cannot be used. A term whose
// value is not a string is logged and left out, but the rest of the file still loads and LoadFrom
// does not count it as a problem.
bool ReadTable(const fs::path& file, Table& table, std::string& why) {
  nlohmann::json doc;
  if (!ReadJsonFile(file, doc, &why)) return false;
  if (!doc.is_object() || !doc.contains("code") || !doc["code"].is_string()) {
    why = "has no string \"code\"";
    return false;
  }
  table.code = doc["code"].get<std::string>();
  if (auto n = doc.find("name"); n != doc.end() && n->is_string()) table.name = n->get<std::string>();
  auto terms = doc.find("terms");
  if (terms == doc.end() || !terms->is_object()) {
    why = "has no \"terms\" object";
    return false;
  }
  for (auto it = terms->begin(); it != terms->end(); ++it) {
    if (!it->is_string()) {
      Log::Error("[Localization]" + file.filename().string() + ": term \"" + it.key() + "\" is not a string; skipped");
      continue;
    }
    table.terms.emplace(it.key(), it->get<std::string>());
  }
  return true;
}

}  // namespace

int Localization::LoadAll() { return LoadFrom(Paths::DataPath("Localization")); }

// Clears first, so a folder that is missing or has no JSON files leaves no tables and returns 1;
// the current language then stays as it was.
int Localization::LoadFrom(const fs::path& folder) {
  Clear();
  int problems = 0;
  std::error_code ec;
  std::vector<fs::path> files;
  for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
  if (ec || files.empty()) {
    Log::Error("[Localization]No language tables in " + folder.string() + "; texts show their keys");
    return problems + 1;
  }
  // Directory order is not fixed, so sorting decides which file wins when two give the same term.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::string source = fs::relative(file, folder, ec).generic_string();
    Table part;
    std::string why;
    if (!ReadTable(file, part, why)) {
      Log::Error("[Localization]" + source + " " + why + "; skipped");
      ++problems;
      continue;
    }
    // Several files may share a language (one per area of the game); their terms join.
    Table* table = const_cast<Table*>(FindTable(part.code));
    if (!table) {
      S().tables.push_back(Table{part.code, part.name, {}});
      table = &S().tables.back();
    }
    if (table->name.empty()) table->name = part.name;
    for (auto& [key, text] : part.terms) {
      if (!table->terms.emplace(key, std::move(text)).second) {
        Log::Error("[Localization]" + source + " repeats the term \"" + key + "\" of \"" + part.code + "\"; the first stays");
        ++problems;
      }
    }
  }
  // Sorted only after the joining, because sorting moves the tables that FindTable's pointers
  // refer to. LanguageCodes relies on this order.
  std::sort(S().tables.begin(), S().tables.end(), [](const Table& a, const Table& b) { return a.code < b.code; });
  // Falls back without raising the event or changing the stored choice.
  if (!FindTable(S().current)) S().current = kDefaultCode;
  return problems;
}

// Keeps the current language. Emptying warned lets a missing term be reported again after a
// reload.
void Localization::Clear() {
  S().tables.clear();
  S().warned.clear();
}

bool Localization::HasLanguageCode(const std::string& code) { return FindTable(code) != nullptr; }

std::vector<std::string> Localization::LanguageCodes() {
  std::vector<std::string> codes;
  for (const Table& t : S().tables) codes.push_back(t.code);
  return codes;
}

std::string Localization::LanguageName(const std::string& code) {
  const Table* t = FindTable(code);
  return (t && !t->name.empty()) ? t->name : code;
}

const std::string& Localization::CurrentLanguageCode() { return S().current; }

bool Localization::SetLanguage(const std::string& code) {
  if (!FindTable(code)) {
    Log::Warning("[Localization]No language \"" + code + "\"; staying with \"" + S().current + "\"");
    return false;
  }
  // Stored before the check for no change: if the stored "ja" has no table, RestoreLanguage falls
  // back to "en", and choosing "en" then must still overwrite "ja".
  Prefs::SetString(kPrefKey, code);
  if (S().current == code) return true;
  S().current = code;
  // The new language is already in place here, because listeners resolve their terms again through
  // Get.
  onLanguageChanged.Invoke();
  return true;
}

void Localization::RestoreLanguage() {
  std::string stored = Prefs::GetString(kPrefKey, kDefaultCode);
  S().current = FindTable(stored) ? stored : kDefaultCode;
}

std::string Localization::Get(const std::string& term) {
  const std::string& code = S().current;
  if (const std::string* text = FindText(term, code)) return *text;
  const std::string* english = code == kDefaultCode ? nullptr : FindText(term, kDefaultCode);
  // insert reports true just the first time, so a text resolved every frame logs one line per
  // language; the entry looks like "ja|Menu/Pancake".
  if (S().warned.insert(code + "|" + term).second) {
    Log::Warning("[Localization]Term \"" + term + "\" is missing in \"" + code + "\"" +
                 (english ? "; showing the English text" : "; showing its key"));
  }
  return english ? *english : term;
}

// Leaves out alone when the term is missing, which is how English() ends with an empty string.
bool Localization::TryGet(const std::string& term, const std::string& code, std::string& out) {
  const std::string* text = FindText(term, code);
  if (!text) return false;
  out = *text;
  return true;
}

bool Localization::HasTerm(const std::string& term, const std::string& code) { return FindText(term, code) != nullptr; }

std::vector<std::string> Localization::Terms(const std::string& code) {
  std::vector<std::string> out;
  if (const Table* t = FindTable(code))
    for (const auto& [key, text] : t->terms) out.push_back(key);
  return out;
}

std::string LocalizedString::English() const {
  std::string out;
  if (!mTerm.empty()) Localization::TryGet(mTerm, "en", out);
  return out;
}

}  // namespace zeve

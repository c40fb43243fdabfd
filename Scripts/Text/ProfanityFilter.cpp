/*
 * Loads two word lists into sets and tests typed text against them, with both sides lower-cased so
 * that capitals make no difference. Awake and SetLists both go through ParseList, so files and
 * directly given texts follow the same rules. Until one of them has run, both sets are empty and
 * no text is flagged.
 */
#include "Scripts/Text/ProfanityFilter.h"

#include "Engine/Assets/AssetLoader.h"
#include "Engine/Assets/TextAsset.h"
#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Text/Unicode.h"

ZEVE_REGISTER_COMPONENT(ProfanityFilter);

void ProfanityFilter::Awake() {
  Singleton<ProfanityFilter>::Awake();
  SubstringProfanitieList = ReadList(SubstringList, "SubstringList");
  WholeWordProfanitieList = ReadList(WholeWordList, "WholeWordList");
}

// An unset key logs a warning and an unreadable file an error. Either way the set comes back
// empty, so that list flags nothing while the other still works.
std::set<std::string> ProfanityFilter::ReadList(const zeve::AssetKey& list, const char* field) {
  if (list.empty()) {
    zeve::Log::Warning(std::string("ProfanityFilter has no ") + field + "; nothing is checked against it");
    return {};
  }
  std::string error;
  std::unique_ptr<zeve::TextAsset> text = zeve::AssetLoader::LoadNow<zeve::TextAsset>(list.key(), &error);
  if (!text) {
    zeve::Log::Error(std::string("ProfanityFilter cannot read its ") + field + " '" + list.key() + "': " + error);
    return {};
  }
  return ParseList(text->text);
}

std::set<std::string> ProfanityFilter::ParseList(std::string_view text) {
  std::set<std::string> entries;
  size_t start = 0;
  // The bound includes text.size() because a closing separator puts start exactly there; that last
  // piece is empty and dropped. For "ab","cd" with its quotes, the pieces are empty, ab, empty,
  // empty, cd, empty, which leaves ab and cd. Spaces are not trimmed: a space after a comma
  // becomes part of the entry.
  while (start <= text.size()) {
    size_t end = text.find_first_of("\",\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view piece = text.substr(start, end - start);
    while (!piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
    // Texts are lower-cased before matching, so an entry with capitals would never match.
    if (!piece.empty()) entries.insert(zeve::Unicode::ToLower(piece));
    start = end + 1;
  }
  return entries;
}

void ProfanityFilter::SetLists(std::string_view substrings, std::string_view wholeWords) {
  SubstringProfanitieList = ParseList(substrings);
  WholeWordProfanitieList = ParseList(wholeWords);
}

bool ProfanityFilter::ContainsProfanity(std::string_view input) const {
  if (zeve::Unicode::IsNullOrWhiteSpace(input)) return false;
  const std::string text = zeve::Unicode::ToLower(input);
  // With "cat" as a substring entry, "Concatenate" is flagged; as a whole-word entry it is not.
  for (const std::string& entry : SubstringProfanitieList)
    if (text.find(entry) != std::string::npos) return true;
  for (const std::string& entry : WholeWordProfanitieList)
    if (zeve::Unicode::ContainsWholeWord(text, entry)) return true;
  return false;
}

void ProfanityFilter::PrintHashSet() const {
  zeve::Log::Info("SubstringProfanitieList");
  for (const std::string& entry : SubstringProfanitieList) zeve::Log::Info(entry);
  zeve::Log::Info("WholeWordProfanitieList");
  for (const std::string& entry : WholeWordProfanitieList) zeve::Log::Info(entry);
}

void ProfanityFilter::WriteHashSetIntoFile() const {
  zeve::Log::Info("WriteHashSetIntoFile");
  std::filesystem::path file = zeve::AssetKey::Resolve(hashSetFile.key());
  if (file.empty()) {
    std::string why;
    // Called only for the reason it puts in why; the empty path has already decided the outcome.
    zeve::AssetKey::IsValidKey(hashSetFile.key(), &why);
    zeve::Log::Error("ProfanityFilter.hashSetFile '" + hashSetFile.key() + "' is not usable: " + why);
    return;
  }
  std::string line;
  // The set yields its entries sorted and without duplicates. ParseList can read the line back,
  // since the last comma only adds an empty piece.
  for (const std::string& entry : SubstringProfanitieList) line += entry + ",";
  std::string error;
  if (!zeve::WriteFileAtomic(file, line, &error)) zeve::Log::Error("WriteHashSetIntoFile failed: " + error);
}

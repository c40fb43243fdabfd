/*
 * Copies the catalogue's dishes into allMenu and filters that copy on each query, so a dish's
 * availability is current while the set of dishes changes only through SetAllMenu. Name lookup
 * reduces the typed name and each dish's English name to the same bare form and compares the
 * results for equality.
 */
#include "Scripts/Inventory/MenuManager.h"

#include <algorithm>
#include <iterator>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Text/Unicode.h"
#include "Scripts/Save/SaveSystem.h"

ZEVE_REGISTER_COMPONENT(MenuManager);

// Clearing first means that a missing catalogue leaves an empty menu rather than the previous one.
void MenuManager::SetAllMenu() {
  allMenu.clear();
  if (const MenuCollection* catalogue = menuForSell.get()) allMenu = catalogue->menuList;
}

std::vector<MenuData*> MenuManager::GetMenuAvailableList() const {
  std::vector<MenuData*> available;
  GetMenuAvailableList(available);
  return available;
}

namespace {
// The one test of whether a dish can be ordered, shared by the list and by HasMenuAvailable so
// that the two agree. An unresolved reference counts as not for sale.
MenuData* ForSale(const zeve::DataAssetRef<MenuData>& ref) {
  MenuData* dish = ref.get();
  return dish && dish->IsAvailableForSale() ? dish : nullptr;
}
}  // namespace

void MenuManager::GetMenuAvailableList(std::vector<MenuData*>& out) const {
  out.clear();
  for (const auto& ref : allMenu)
    if (MenuData* dish = ForSale(ref)) out.push_back(dish);
}

bool MenuManager::HasMenuAvailable() const {
  return std::any_of(allMenu.begin(), allMenu.end(), [](const auto& ref) { return ForSale(ref) != nullptr; });
}

namespace {

// Latin letters whose canonical decomposition is an ASCII letter followed by combining marks,
// as runs from a first code point: decomposing and dropping the marks leaves that letter.
struct FoldRun {
  char32_t first;
  const char* letters;
};
// Position in the string is the distance from the run's first code point, so a letter added or
// removed in the middle shifts all those after it. The ranges don't overlap, so their order
// doesn't affect the result.
constexpr FoldRun kFoldRuns[] = {
    {0x00C0, "aaaaaa"},
    {0x00C7, "ceeeeiiii"},
    {0x00D1, "nooooo"},
    {0x00D9, "uuuuy"},
    {0x00E0, "aaaaaa"},
    {0x00E7, "ceeeeiiii"},
    {0x00F1, "nooooo"},
    {0x00F9, "uuuuy"},
    {0x00FF, "yaaaaaaccccccccdd"},
    {0x0112, "eeeeeeeeeegggggggghh"},
    {0x0128, "iiiiiiiii"},
    {0x0134, "jjkk"},
    {0x0139, "llllll"},
    {0x0143, "nnnnnn"},
    {0x014C, "oooooo"},
    {0x0154, "rrrrrrsssssssstttt"},
    {0x0168, "uuuuuuuuuuuuwwyyyzzzzzz"},
    {0x01A0, "oo"},
    {0x01AF, "uu"},
    {0x01CD, "aaiioouuuuuuuuuu"},
    {0x01DE, "aaaa"},
    {0x01E6, "ggkkoooo"},
    {0x01F0, "j"},
    {0x01F4, "gg"},
    {0x01F8, "nnaa"},
    {0x0200, "aaaaeeeeiiiioooorrrruuuusstt"},
    {0x021E, "hh"},
    {0x0226, "aaeeooooooooyy"},
    {0x1E00, "aabbbbbbccddddddddddeeeeeeeeeeffgghhhhhhhhhhiiiikkkkkkllllllllmmmmmmnnnnnnnnoooooooopppprrrrrrrrssssssssssttttttttuuuuuuuuuuvvvvwwwwwwwwwwxxxxyyzzzzzzhtwy"},
    {0x1EA0, "aaaaaaaaaaaaaaaaaaaaaaaaeeeeeeeeeeeeeeeeiiiioooooooooooooooooooooooouuuuuuuuuuuuuuyyyyyyyy"},
};

// The bare lower-case ASCII letter of an accented Latin letter, or 0.
char FoldLatin(char32_t cp) {
  for (const FoldRun& run : kFoldRuns) {
    const std::string_view letters = run.letters;
    // For é, U+00E9, the run from U+00C7 is too short, and the one from U+00E7 gives index 2 of
    // "ceeeeiiii", which is 'e'.
    if (cp >= run.first && cp < run.first + letters.size()) return letters[cp - run.first];
  }
  return 0;
}

}  // namespace

std::string MenuManager::SimplifyName(std::string_view input) {
  std::string out;
  // The loop has no step of its own: DecodeNext moves pos past each character it reads.
  for (size_t pos = 0; pos < input.size();) {
    const char32_t cp = zeve::Unicode::DecodeNext(input, pos);
    if (cp < 0x80) {
      const char c = static_cast<char>(cp >= 'A' && cp <= 'Z' ? cp - 'A' + 'a' : cp);
      if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) out += c;
    } else if (const char folded = FoldLatin(cp)) {
      // Characters outside the table are dropped, such as ß or a separate combining accent, so "e"
      // followed by U+0301 gives the same "e" as é.
      out += folded;
    }
  }
  return out;
}

bool MenuManager::TryGetMenuAvailable(const std::string& menuName, MenuData*& menu) const {
  menu = nullptr;
  if (!zeve::Localization::HasLanguageCode("en")) {
    if (Save::SaveSystem::IsShowDebug) zeve::Log::Warning("[MenuManager] Language code \"en\" not found");
    return false;
  }
  // Simplified once before the loop, as it stays the same for each dish compared.
  const std::string wanted = SimplifyName(menuName);
  if (menuName.empty() || wanted.empty()) return false;  // a name in other scripts matches nothing
  // If two available dishes share a normal form, the one earlier in allMenu wins.
  for (MenuData* dish : GetMenuAvailableList()) {
    const std::string english = dish->menuName.English();
    if (!english.empty() && SimplifyName(english) == wanted) {
      menu = dish;
      return true;
    }
  }
  return false;
}

/*
 * Decodes and encodes UTF-8 and answers case, word and white-space questions from sorted range
 * tables. Text functions walk a string with DecodeNext, which moves the position forward on every
 * call, even over malformed bytes, so their loops end. Each code point is then looked up by binary
 * search in one of the tables. Whole-word search works on raw bytes and decodes only the
 * characters at the edges of a match.
 */
#include "Engine/Text/Unicode.h"

#include <algorithm>
#include <iterator>

namespace zeve {
namespace {

// Offset adds a fixed distance. The other two serve alphabets where capitals and small letters
// alternate, and name the parity of the capitals.
enum class Map { Offset, EvenUpper, OddUpper };

struct CaseRange {
  // Both ends are inclusive. Ranges must stay sorted and must not overlap, or FindRange picks the
  // wrong one.
  char32_t first, last;
  Map map;
  int offset;  // for Offset
};

// Upper-case ranges and where their lower case lies, sorted by first code point.
// EvenUpper: the even code points of the range are capitals of the odd one after them.
constexpr CaseRange kLower[] = {
    {0x0041, 0x005A, Map::Offset, 32},       {0x00C0, 0x00D6, Map::Offset, 32},
    {0x00D8, 0x00DE, Map::Offset, 32},       {0x0100, 0x012F, Map::EvenUpper, 0},
    {0x0130, 0x0130, Map::Offset, -199},     {0x0132, 0x0137, Map::EvenUpper, 0},
    {0x0139, 0x0148, Map::OddUpper, 0},      {0x014A, 0x0177, Map::EvenUpper, 0},
    {0x0178, 0x0178, Map::Offset, -121},     {0x0179, 0x017E, Map::OddUpper, 0},
    {0x018F, 0x018F, Map::Offset, 202},      {0x01A0, 0x01A5, Map::EvenUpper, 0},
    {0x01AF, 0x01AF, Map::Offset, 1},        {0x01CD, 0x01DC, Map::OddUpper, 0},
    {0x01DE, 0x01EF, Map::EvenUpper, 0},     {0x01F8, 0x021F, Map::EvenUpper, 0},
    {0x0222, 0x0233, Map::EvenUpper, 0},     {0x0370, 0x0373, Map::EvenUpper, 0},
    {0x0376, 0x0376, Map::Offset, 1},        {0x037F, 0x037F, Map::Offset, 116},
    {0x0386, 0x0386, Map::Offset, 38},       {0x0388, 0x038A, Map::Offset, 37},
    {0x038C, 0x038C, Map::Offset, 64},       {0x038E, 0x038F, Map::Offset, 63},
    {0x0391, 0x03A1, Map::Offset, 32},       {0x03A3, 0x03AB, Map::Offset, 32},
    {0x03CF, 0x03CF, Map::Offset, 8},        {0x03D8, 0x03EF, Map::EvenUpper, 0},
    {0x03F4, 0x03F4, Map::Offset, -60},      {0x03F7, 0x03F7, Map::Offset, 1},
    {0x03F9, 0x03F9, Map::Offset, -7},       {0x03FA, 0x03FA, Map::Offset, 1},
    {0x03FD, 0x03FF, Map::Offset, -130},     {0x0400, 0x040F, Map::Offset, 80},
    {0x0410, 0x042F, Map::Offset, 32},       {0x0460, 0x0481, Map::EvenUpper, 0},
    {0x048A, 0x04BF, Map::EvenUpper, 0},     {0x04C0, 0x04C0, Map::Offset, 15},
    {0x04C1, 0x04CE, Map::OddUpper, 0},      {0x04D0, 0x052F, Map::EvenUpper, 0},
    {0x0531, 0x0556, Map::Offset, 48},       {0x10A0, 0x10C5, Map::Offset, 7264},
    {0x10C7, 0x10C7, Map::Offset, 7264},     {0x10CD, 0x10CD, Map::Offset, 7264},
    {0x1E00, 0x1E95, Map::EvenUpper, 0},     {0x1E9E, 0x1E9E, Map::Offset, -7615},
    {0x1EA0, 0x1EFF, Map::EvenUpper, 0},     {0x1F08, 0x1F0F, Map::Offset, -8},
    {0x1F18, 0x1F1D, Map::Offset, -8},       {0x1F28, 0x1F2F, Map::Offset, -8},
    {0x1F38, 0x1F3F, Map::Offset, -8},       {0x1F48, 0x1F4D, Map::Offset, -8},
    {0x1F59, 0x1F59, Map::Offset, -8},       {0x1F5B, 0x1F5B, Map::Offset, -8},
    {0x1F5D, 0x1F5D, Map::Offset, -8},       {0x1F5F, 0x1F5F, Map::Offset, -8},
    {0x1F68, 0x1F6F, Map::Offset, -8},       {0x1F88, 0x1F8F, Map::Offset, -8},
    {0x1F98, 0x1F9F, Map::Offset, -8},       {0x1FA8, 0x1FAF, Map::Offset, -8},
    {0x1FB8, 0x1FB9, Map::Offset, -8},       {0x1FBA, 0x1FBB, Map::Offset, -74},
    {0x1FBC, 0x1FBC, Map::Offset, -9},       {0x1FC8, 0x1FCB, Map::Offset, -86},
    {0x1FCC, 0x1FCC, Map::Offset, -9},       {0x1FD8, 0x1FD9, Map::Offset, -8},
    {0x1FDA, 0x1FDB, Map::Offset, -100},     {0x1FE8, 0x1FE9, Map::Offset, -8},
    {0x1FEA, 0x1FEB, Map::Offset, -112},     {0x1FEC, 0x1FEC, Map::Offset, -7},
    {0x1FF8, 0x1FF9, Map::Offset, -128},     {0x1FFA, 0x1FFB, Map::Offset, -126},
    {0x1FFC, 0x1FFC, Map::Offset, -9},       {0x2126, 0x2126, Map::Offset, -7517},
    {0x212A, 0x212A, Map::Offset, -8383},    {0x212B, 0x212B, Map::Offset, -8262},
    {0x2160, 0x216F, Map::Offset, 16},       {0x24B6, 0x24CF, Map::Offset, 26},
    {0xA640, 0xA66D, Map::EvenUpper, 0},     {0xA680, 0xA69B, Map::EvenUpper, 0},
    {0xFF21, 0xFF3A, Map::Offset, 32},
};

struct Span {
  char32_t first, last;
};

// Letters, combining marks, decimal digits and connector punctuation, sorted.
constexpr Span kWord[] = {
    {0x0030, 0x0039},   {0x0041, 0x005A},   {0x005F, 0x005F},   {0x0061, 0x007A},   {0x00AA, 0x00AA},
    {0x00B5, 0x00B5},   {0x00BA, 0x00BA},   {0x00C0, 0x00D6},   {0x00D8, 0x00F6},   {0x00F8, 0x02C1},
    {0x02C6, 0x02D1},   {0x02E0, 0x02E4},   {0x02EC, 0x02EC},   {0x02EE, 0x02EE},   {0x0300, 0x0374},
    {0x0376, 0x0377},   {0x037A, 0x037D},   {0x037F, 0x037F},   {0x0386, 0x0386},   {0x0388, 0x038A},
    {0x038C, 0x038C},   {0x038E, 0x03A1},   {0x03A3, 0x03F5},   {0x03F7, 0x0481},   {0x0483, 0x0487},
    {0x048A, 0x052F},   {0x0531, 0x0556},   {0x0559, 0x0559},   {0x0560, 0x0588},   {0x0591, 0x05BD},
    {0x05BF, 0x05BF},   {0x05C1, 0x05C2},   {0x05C4, 0x05C5},   {0x05C7, 0x05C7},   {0x05D0, 0x05EA},
    {0x05EF, 0x05F2},   {0x0610, 0x061A},   {0x0620, 0x0669},   {0x066E, 0x06D3},   {0x06D5, 0x06DC},
    {0x06DF, 0x06E8},   {0x06EA, 0x06FC},   {0x06FF, 0x06FF},   {0x0900, 0x0963},   {0x0966, 0x096F},
    {0x0971, 0x09FF},   {0x0E01, 0x0E3A},   {0x0E40, 0x0E4E},   {0x0E50, 0x0E59},   {0x10A0, 0x10C5},
    {0x10C7, 0x10C7},   {0x10CD, 0x10CD},   {0x10D0, 0x10FA},   {0x10FC, 0x10FF},   {0x1100, 0x11FF},
    {0x1AB0, 0x1ABD},   {0x1DC0, 0x1DFF},   {0x1E00, 0x1FBC},   {0x1FBE, 0x1FBE},   {0x1FC2, 0x1FCC},
    {0x1FD0, 0x1FDB},   {0x1FE0, 0x1FEC},   {0x1FF2, 0x1FFC},   {0x200C, 0x200D},   {0x203F, 0x2040},
    {0x2054, 0x2054},   {0x2071, 0x2071},   {0x207F, 0x207F},   {0x2090, 0x209C},   {0x20D0, 0x20DC},
    {0x20E1, 0x20E1},   {0x20E5, 0x20F0},   {0x2C00, 0x2CE4},   {0x2D00, 0x2D25},   {0x2D27, 0x2D27},
    {0x2D2D, 0x2D2D},   {0x2DE0, 0x2DFF},   {0x3005, 0x3006},   {0x302A, 0x302F},   {0x3031, 0x3035},
    {0x303B, 0x303C},   {0x3041, 0x3096},   {0x3099, 0x309A},   {0x309D, 0x309F},   {0x30A1, 0x30FA},
    {0x30FC, 0x30FF},   {0x3105, 0x312F},   {0x3131, 0x318E},   {0x31A0, 0x31BF},   {0x31F0, 0x31FF},
    {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA48C},   {0xA640, 0xA66F},   {0xA674, 0xA67D},
    {0xA67F, 0xA69F},   {0xA717, 0xA71F},   {0xA722, 0xA788},   {0xA78B, 0xA7CA},   {0xAC00, 0xD7A3},
    {0xF900, 0xFA6D},   {0xFB00, 0xFB06},   {0xFE20, 0xFE2F},   {0xFE33, 0xFE34},   {0xFE4D, 0xFE4F},
    {0xFF10, 0xFF19},   {0xFF21, 0xFF3A},   {0xFF3F, 0xFF3F},   {0xFF41, 0xFF5A},   {0xFF66, 0xFFBE},
    {0x20000, 0x3134A},
};

// Must stay sorted like the other tables. The first span covers tab to carriage return; the
// zero-width space U+200B falls in a gap and so does not count as white space.
constexpr Span kWhite[] = {
    {0x0009, 0x000D}, {0x0020, 0x0020}, {0x0085, 0x0085}, {0x00A0, 0x00A0}, {0x1680, 0x1680},
    {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000},
};

// Returns the range holding cp, or null. It works on any sorted table whose entries have first and
// last.
template <class Table>
auto FindRange(const Table& table, char32_t cp) {
  // Finds the first range starting after cp, so the one before it is the only candidate. For
  // U+00D7 in kLower that candidate is 00C0 to 00D6, which ends too early, so the result is null.
  auto it = std::upper_bound(std::begin(table), std::end(table), cp,
                             [](char32_t c, const auto& r) { return c < r.first; });
  // cp lies before the whole table, and stepping back would leave it. The cast gives both returns
  // the same type, which the deduced return type requires.
  if (it == std::begin(table)) return static_cast<decltype(&*it)>(nullptr);
  --it;
  return cp <= it->last ? &*it : nullptr;
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

// Needs pos < text.size(). The lead byte gives the number of continuation bytes and the top bits
// of the result; each continuation byte adds six more. E2 82 AC starts as 2, becomes 0x82, then
// 0x20AC. On malformed input pos moves by one byte only, so a valid character right after the bad
// byte is still read: E2 82 41 gives two replacements, then 'A'.
char32_t Unicode::DecodeNext(std::string_view text, size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  int extra;
  char32_t cp;
  if (lead < 0x80) {
    pos++;
    return lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    // Leads C0 and C1 are left out of this branch because they could only begin overlong forms of
    // ASCII.
    extra = 1;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2;
    cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    pos++;
    return kReplacement;
  }
  // pos + extra is the index of the last byte needed, so this check must come before the loop
  // reads ahead.
  if (pos + extra >= text.size()) {  // cut short by the end of the text
    pos++;
    return kReplacement;
  }
  for (int i = 1; i <= extra; ++i) {
    auto b = static_cast<unsigned char>(text[pos + i]);
    if (!IsContinuation(b)) {
      pos++;
      return kReplacement;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // Overlong forms, UTF-16 surrogates and values past U+10FFFF are malformed.
  static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  // kMin is indexed by the number of continuation bytes; E0 80 80 decodes to 0, below 0x800, and
  // is rejected. F4 90 80 80 gives 0x110000, past the upper limit.
  if (cp < kMin[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
    pos++;
    return kReplacement;
  }
  pos += extra + 1;
  return cp;
}

// Decodes the character that ends just before pos, which must be above zero and no greater than
// the text's size.
char32_t Unicode::DecodeBefore(std::string_view text, size_t pos) {
  size_t start = pos - 1;
  // Steps back over at most three continuation bytes, since the longest sequence is four bytes,
  // and stops at the start of the text.
  for (int back = 0; back < 3 && start > 0 && IsContinuation(static_cast<unsigned char>(text[start])); ++back) start--;
  size_t p = start;
  char32_t cp = DecodeNext(text, p);
  // The decoded sequence must end exactly at pos. For 'a' followed by a stray 80 and pos 2,
  // decoding starts at 'a' and ends at 1, so the stray byte yields the replacement.
  return p == pos ? cp : kReplacement;
}

// Picks the shortest form by size: U+00E9 becomes C3 A9. Nothing is validated, so the caller must
// pass a real code point; a surrogate would be written as three bytes that DecodeNext rejects.
void Unicode::Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Maps one code point to one code point without looking at its neighbours, so a capital sigma
// becomes U+03C3 even at the end of a word. Anything outside the table is returned unchanged.
char32_t Unicode::ToLower(char32_t cp) {
  const CaseRange* r = FindRange(kLower, cp);
  if (!r) return cp;
  switch (r->map) {
    case Map::Offset:
      // The sum is done in signed arithmetic because offsets can be negative: U+0178 with -121
      // gives U+00FF.
      return static_cast<char32_t>(static_cast<int>(cp) + r->offset);
    case Map::EvenUpper:
      // The range also holds the small letters, which must pass through: U+0100 becomes U+0101,
      // and U+0101 stays.
      return cp % 2 == 0 ? cp + 1 : cp;
    case Map::OddUpper:
      return cp % 2 == 1 ? cp + 1 : cp;
  }
  return cp;
}

// The result can differ in length from the input, so byte offsets do not carry over: the Kelvin
// sign U+212A takes three bytes and its lower case 'k' takes one.
std::string Unicode::ToLower(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    if (static_cast<unsigned char>(text[pos]) < 0x80) {  // the common case, byte by byte
      char c = text[pos++];
      // Gives the same result as the table's first range, without decoding or searching.
      out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
      continue;
    }
    // Each malformed byte is written as the replacement character, not copied.
    Append(out, ToLower(DecodeNext(text, pos)));
  }
  return out;
}

bool Unicode::IsWordChar(char32_t cp) { return FindRange(kWord, cp) != nullptr; }

bool Unicode::IsWhiteSpace(char32_t cp) { return FindRange(kWhite, cp) != nullptr; }

// Empty text gives true, as the loop never runs.
bool Unicode::IsNullOrWhiteSpace(std::string_view text) {
  for (size_t pos = 0; pos < text.size();)
    if (!IsWhiteSpace(DecodeNext(text, pos))) return false;
  return true;
}

// Matching is case-sensitive and byte by byte. An edge is guarded only if the word itself has a
// word character there: "cat" is not found in "concat", but "+1" is found in "a+1" because '+'
// needs no boundary before it.
bool Unicode::ContainsWholeWord(std::string_view text, std::string_view word) {
  if (word.empty()) return false;
  size_t first = 0;
  const bool guardBefore = IsWordChar(DecodeNext(word, first));
  const bool guardAfter = IsWordChar(DecodeBefore(word, word.size()));
  // Resumes one byte after a rejected match, so overlapping candidates are tried too. In "concat
  // cat" the match at 3 follows 'n' and is rejected; the one at 7 is accepted.
  for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    if (guardBefore && at > 0 && IsWordChar(DecodeBefore(text, at))) continue;
    // Declared inside the loop because DecodeNext advances it. A match that reaches the end of the
    // text needs no check after it.
    size_t end = at + word.size();
    if (guardAfter && end < text.size() && IsWordChar(DecodeNext(text, end))) continue;
    return true;
  }
  return false;
}

}  // namespace zeve

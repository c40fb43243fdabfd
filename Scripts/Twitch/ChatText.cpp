#include "Scripts/Twitch/ChatText.h"

#include "Engine/Text/Unicode.h"

using zeve::Unicode;

namespace {

bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

// Characters that draw nothing yet tell two names apart, or reorder what follows them.
bool IsInvisibleFormat(char32_t cp) {
  struct Range {
    char32_t first, last;
  };
  static constexpr Range kRanges[] = {
      {0x00AD, 0x00AD},    // soft hyphen
      {0x034F, 0x034F},    // combining grapheme joiner
      {0x061C, 0x061C},    // Arabic letter mark
      {0x115F, 0x1160},    // Hangul fillers
      {0x17B4, 0x17B5},    // Khmer inherent vowels
      {0x180B, 0x180F},    // Mongolian selectors and vowel separator
      {0x200B, 0x200F},    // zero-width space, non-joiner, joiner; left-to-right and right-to-left marks
      {0x202A, 0x202E},    // bidirectional embeddings and overrides
      {0x2060, 0x206F},    // word joiner, invisible operators, bidirectional isolates
      {0x3164, 0x3164},    // Hangul filler
      {0xFE00, 0xFE0F},    // variation selectors
      {0xFEFF, 0xFEFF},    // zero-width no-break space
      {0xFFA0, 0xFFA0},    // half-width Hangul filler
      {0xFFF0, 0xFFFB},    // interlinear annotation
      {0x1BCA0, 0x1BCA3},  // shorthand format controls
      {0x1D173, 0x1D17A},  // musical formatting
      {0xE0000, 0xE0FFF},  // tags and supplementary variation selectors
  };
  for (const Range& r : kRanges)
    if (cp >= r.first && cp <= r.last) return true;
  return false;
}

std::string WithoutInvisibleFormat(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const char32_t cp = Unicode::DecodeNext(text, pos);
    if (!IsInvisibleFormat(cp)) Unicode::Append(out, cp);
  }
  return out;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Length of a markup tag starting at text[pos] ('<'), or 0: "<name>", "</name>" or
// "<name=value>", the shapes our rich-text labels read. "<3" and "a < b" are left alone.
size_t TagLength(std::string_view text, size_t pos) {
  size_t i = pos + 1;
  if (i < text.size() && text[i] == '/') ++i;
  const size_t nameStart = i;
  while (i < text.size() && IsAsciiLetter(text[i])) ++i;
  if (i == nameStart || i >= text.size()) return 0;
  if (text[i] == '=')
    while (i < text.size() && text[i] != '>' && text[i] != '<') ++i;
  if (i >= text.size() || text[i] != '>') return 0;
  return i + 1 - pos;
}

std::string StripMarkupOnce(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t tag = text[i] == '<' ? TagLength(text, i) : 0;
    if (tag > 0) {
      i += tag;
    } else {
      out += text[i];
      ++i;
    }
  }
  return out;
}

}  // namespace

std::string ChatText::Clean(std::string_view text, size_t maxCodePoints) {
  std::string plain;
  plain.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const char32_t cp = Unicode::DecodeNext(text, pos);
    if (cp == '\t' || cp == '\n' || cp == '\r') Unicode::Append(plain, U' ');
    else if (!IsControl(cp)) Unicode::Append(plain, cp);
  }
  // Dropping a tag can join the halves of another ("<<b>b>"), so repeat until none is left.
  for (std::string stripped = StripMarkupOnce(plain); stripped.size() != plain.size();
       stripped = StripMarkupOnce(plain))
    plain = std::move(stripped);
  return Trim(Cut(Trim(plain), maxCodePoints));
}

std::string ChatText::CleanName(std::string_view name) {
  return Clean(WithoutInvisibleFormat(name), kMaxNameLength);
}

std::string ChatText::NameKey(std::string_view name) { return Unicode::ToLower(WithoutInvisibleFormat(name)); }

std::string ChatText::Cut(std::string_view text, size_t maxCodePoints) {
  size_t pos = 0;
  for (size_t n = 0; n < maxCodePoints && pos < text.size(); ++n) Unicode::DecodeNext(text, pos);
  return std::string(text.substr(0, pos));
}

size_t ChatText::CodePointCount(std::string_view text) {
  size_t n = 0;
  for (size_t pos = 0; pos < text.size(); ++n) Unicode::DecodeNext(text, pos);
  return n;
}

std::string ChatText::Trim(std::string_view text) {
  size_t begin = 0;
  while (begin < text.size()) {
    size_t next = begin;
    if (!Unicode::IsWhiteSpace(Unicode::DecodeNext(text, next))) break;
    begin = next;
  }
  size_t end = text.size();
  while (end > begin) {
    size_t start = end - 1;
    while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    if (!Unicode::IsWhiteSpace(Unicode::DecodeBefore(text, end))) break;
    end = start;
  }
  return std::string(text.substr(begin, end - begin));
}

std::string ChatText::NameTag(std::string_view username) {
  if (CodePointCount(username) <= kNameTagLength) return std::string(username);
  return Cut(username, kNameTagLength) + "...";
}

bool ChatText::SameIgnoringCase(std::string_view a, std::string_view b) { return NameKey(a) == NameKey(b); }

bool ChatText::SameReviewer(std::string_view a, std::string_view b) { return NameKey(Trim(a)) == NameKey(Trim(b)); }

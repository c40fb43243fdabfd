#pragma once
// Unicode: the few text rules the game needs beyond ASCII, on UTF-8 strings: decoding,
// culture-independent lower-casing, white space and word characters. Hand-written tables cover
// Latin (with its extensions), Greek, Cyrillic, Armenian, Georgian and the common scripts of
// Asia for word characters; anything unlisted is left as it is and counts as a non-word sign.
// Malformed UTF-8 reads as U+FFFD, one byte at a time, and is never a word character.
#include <string>
#include <string_view>

namespace zeve {

class Unicode {
 public:
  static constexpr char32_t kReplacement = 0xFFFD;

  // The code point starting at `pos`; advances pos past it.
  static char32_t DecodeNext(std::string_view text, size_t& pos);
  // The code point ending just before `pos` (pos > 0).
  static char32_t DecodeBefore(std::string_view text, size_t pos);
  static void Append(std::string& out, char32_t cp);

  // Simple one-to-one lower-case mapping, the same in every language.
  static char32_t ToLower(char32_t cp);
  static std::string ToLower(std::string_view text);

  // A letter, combining mark, decimal digit or connector ('_'): the characters words are made of.
  static bool IsWordChar(char32_t cp);
  static bool IsWhiteSpace(char32_t cp);
  static bool IsNullOrWhiteSpace(std::string_view text);

  // True when `word` occurs in `text` and is not part of a longer word: the neighbour on each
  // side is not a word character. A side where `word` itself ends in a non-word character
  // ("s.o.b.") needs no such neighbour.
  static bool ContainsWholeWord(std::string_view text, std::string_view word);
};

}  // namespace zeve

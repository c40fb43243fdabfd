/*
 * Checks the UTF-8 text helpers: decoding and encoding, lower-casing, character classes and
 * whole-word search. The tests share no state, and apart from the decoding test they walk lists of
 * inputs with known answers. Malformed bytes turn up in several lists, because decoding makes a
 * replacement character of each broken byte and the other helpers must then handle that character.
 */
#include "Engine/Text/Unicode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zeve::Unicode;

namespace {

TEST(UnicodeTest, DecodesAndFlagsBrokenBytes) {
  // Truncated, stray, overlong and surrogate sequences each read as one replacement per byte.
  std::string s = "a\xC3\xA9\xE3\x81\x82\xF0\x9F\x8D\xB0\xFF\xC0\xAF\xED\xA0\x80\xE3\x81";
  std::vector<char32_t> got;
  // DecodeNext moves i itself, so the loop ends only if each call consumes at least one byte, on
  // broken input too. The eight bytes from 0xFF on give the eight replacements.
  for (size_t i = 0; i < s.size();) got.push_back(Unicode::DecodeNext(s, i));
  const char32_t r = Unicode::kReplacement;
  EXPECT_EQ(got, (std::vector<char32_t>{U'a', U'é', U'あ', 0x1F370, r, r, r, r, r, r, r, r}));
  std::string back;
  for (char32_t c : {U'a', U'é', U'あ', char32_t{0x1F370}}) Unicode::Append(back, c);
  // The four characters take 1 + 2 + 3 + 4 bytes, so the valid prefix is ten bytes long.
  EXPECT_EQ(back, s.substr(0, 10));
}

TEST(UnicodeTest, LowerCasingCoversEuropeanScriptsAndLeavesTheRestAlone) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Literals are split after some hex escapes because an escape swallows every hex digit behind
  // it: unsplit, the A after \xFF would join the number.
  const Case cases[] = {
      {"HELLO World 42!", "hello world 42!"},
      {"ÀÉÎÕÜ ÆØÅ Ÿ ÇÑ", "àéîõü æøå ÿ çñ"},           // Latin-1
      {"ĞİŞ ŁÓDŹ ŐŰ ĲŊ", "ğiş łódź őű ĳŋ"},           // Latin Extended-A, odd and even pairs
      {"ĐƯƠ ẠẾỖ Ə ẞ", "đươ ạếỗ ə ß"},                  // Vietnamese, Azerbaijani, capital sharp s
      {"ΆΓΙΟΣ ΌΡΟΣ ΏΡΑ", "άγιοσ όροσ ώρα"},            // Greek, with tonos
      {"МОСКВА ЁЖ ЇЖАК ЎЗ", "москва ёж їжак ўз"},      // Cyrillic
      {"ԱՐԱՐԱՏ", "արարատ"},                           // Armenian
      {"\u212A\u212B", "kå"},                         // Kelvin and Angstrom signs
      {"ＣＡＴ", "ｃａｔ"},                           // fullwidth stays fullwidth
      {"ß ı 漢字 🙂", "ß ı 漢字 🙂"},                  // no simple capital or no case at all
      {"\xFF" "A\xE2\x82", "\xEF\xBF\xBD" "a\xEF\xBF\xBD\xEF\xBF\xBD"},  // malformed bytes
      {"\xC0\xAF\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // overlong, surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(Unicode::ToLower(c.in), c.out) << c.in;
}

TEST(UnicodeTest, WordCharactersAreLettersMarksDigitsAndConnectors) {
  for (char32_t cp : {U'a', U'Z', U'5', U'_', U'é', U'ж', U'λ', U'\u0301', U'漢', U'あ', U'ㄱ', U'\u05D0', U'\u0628', U'\u203F'})
    EXPECT_TRUE(Unicode::IsWordChar(cp)) << static_cast<unsigned>(cp);
  for (char32_t cp : {U' ', U'-', U'.', U'!', U'\'', U'¿', U'«', U'×', U'÷', U'—', U'。', U'🙂', U'\u00A0', Unicode::kReplacement})
    EXPECT_FALSE(Unicode::IsWordChar(cp)) << static_cast<unsigned>(cp);
}

TEST(UnicodeTest, WhiteSpaceIsUnicodeWhiteSpace) {
  for (const char* blank : {"", "   ", "\t\r\n", "\u00A0\u3000\u2003"}) EXPECT_TRUE(Unicode::IsNullOrWhiteSpace(blank)) << blank;
  // U+200B has no width but is not Unicode white space, and a lone 0xFF decodes to the replacement
  // character, so neither counts as blank.
  for (const char* text : {"a", " x ", "\u200B", "\xFF"}) EXPECT_FALSE(Unicode::IsNullOrWhiteSpace(text)) << text;
}

TEST(UnicodeTest, AWholeWordHasNoWordCharacterBesideIt) {
  struct Case {
    const char* text;
    const char* word;
    bool found;
  };
  // Only the neighbours of a hit matter, so the word may itself hold dots. In "concat cat" the
  // first hit follows an n and is rejected, and the search must go on to the second. Neighbours
  // are whole code points: the combining accent after "cafe" spoils the match.
  const Case cases[] = {
      {"my cat sleeps", "cat", true},  {"cat", "cat", true},           {"(cat)", "cat", true},
      {"a cat, a dog", "cat", true},   {"concat cat", "cat", true},    {"concatenate", "cat", false},
      {"cats", "cat", false},          {"_cat", "cat", false},         {"cat9", "cat", false},
      {"мой кот спит", "кот", true},   {"котлета", "кот", false},      {"скот", "кот", false},
      {"naïve", "na", false},          {"cafe\u0301", "cafe", false},  {"猫cat", "cat", false},
      {"you s.o.b.", "s.o.b.", true},  {"as.o.b.", "s.o.b.", false},   {"", "cat", false},
      {"cat", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Unicode::ContainsWholeWord(c.text, c.word), c.found) << c.text << " / " << c.word;
}

}  // namespace

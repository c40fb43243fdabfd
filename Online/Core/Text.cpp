/*
 * Validates and converts names, ids and keys that come from outside. One strict decoder,
 * NextCodePoint, serves both the code point count and the name check, so the two agree on what
 * valid UTF-8 is. SplitChosenName undoes FormatName and sends the base back through
 * NameBaseProblem. Nothing here keeps state, and the checks report bad input through their return
 * value.
 */
#include "Online/Core/Text.h"

#include <cstdint>
#include <cstdio>

namespace online {

namespace {
// Decodes one code point at i, moving i past it; false on anything malformed.
bool NextCodePoint(std::string_view s, std::size_t& i, std::uint32_t& cp) {
  // Needs i < s.size(); on failure i stays where it was.
  auto b = static_cast<unsigned char>(s[i]);
  int extra;
  std::uint32_t min;
  if (b < 0x80) {
    cp = b;
    ++i;
    return true;
  } else if ((b & 0xE0) == 0xC0) {
    cp = b & 0x1F, extra = 1, min = 0x80;
  } else if ((b & 0xF0) == 0xE0) {
    cp = b & 0x0F, extra = 2, min = 0x800;
  } else if ((b & 0xF8) == 0xF0) {
    cp = b & 0x07, extra = 3, min = 0x10000;
  } else {
    return false;
  }
  // The last continuation byte sits at i + extra: a 2-byte sequence at 0 needs index 1, so a size
  // of 1 is refused before the loop reads past the end.
  if (i + static_cast<std::size_t>(extra) >= s.size()) return false;
  for (int k = 1; k <= extra; ++k) {
    auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (c & 0x3F);
  }
  // The minimum catches overlongs: C0 80 decodes to 0, below 0x80.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  i += extra + 1;
  return true;
}

bool IsControl(std::uint32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029; }
}  // namespace

std::optional<std::size_t> Utf8CodePoints(std::string_view text) {
  std::size_t i = 0, n = 0;
  std::uint32_t cp;
  while (i < text.size()) {
    if (!NextCodePoint(text, i, cp)) return std::nullopt;
    ++n;
  }
  return n;
}

std::optional<PlayerId> ParseId(std::string_view text) {
  // Nineteen digits stay below 2^64, so v cannot wrap in the loop; the INT64_MAX check then does
  // the rest. Leading zeros pass: "007" is 7.
  if (text.empty() || text.size() > 19) return std::nullopt;
  std::uint64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (v == 0 || v > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
  return static_cast<PlayerId>(v);
}

std::string NameBaseProblem(std::string_view base) {
  std::size_t i = 0, n = 0;
  std::uint32_t cp;
  while (i < base.size()) {
    if (!NextCodePoint(base, i, cp)) return "a name must be UTF-8";
    if (IsControl(cp)) return "a name holds no control characters";
    if (cp == '#' || cp == ',') return "a name holds no '#' or ','";
    ++n;
  }
  if (n < 3 || n > 16) return "a name has 3 to 16 characters";
  return {};
}

std::string FoldName(std::string_view base) {
  std::string out(base);
  // Bytes of multi-byte characters are 0x80 or above, so they stay untouched.
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::optional<ChosenName> SplitChosenName(std::string_view name) {
  auto hash = name.rfind('#');
  // '#' and four digits make 5: "Otter#0427" has size 10 and its hash at 5, giving base "Otter"
  // and 427. An earlier '#' stays in the base, which NameBaseProblem then refuses.
  if (hash == std::string_view::npos || name.size() - hash != 5) return std::nullopt;
  int d = 0;
  for (char c : name.substr(hash + 1)) {
    if (c < '0' || c > '9') return std::nullopt;
    d = d * 10 + (c - '0');
  }
  ChosenName out{std::string(name.substr(0, hash)), d};
  if (!NameBaseProblem(out.base).empty()) return std::nullopt;
  return out;
}

std::string FormatName(std::string_view base, int discriminator) {
  char digits[8];
  // Pads to four digits, 427 to "#0427"; the modulo bounds the length so digits cannot be cut
  // short.
  std::snprintf(digits, sizeof digits, "#%04d", discriminator % 10000);
  return std::string(base) + digits;
}

bool IsPublicKey(std::string_view key) {
  if (key.empty() || key.size() > 32) return false;
  for (char c : key) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace online

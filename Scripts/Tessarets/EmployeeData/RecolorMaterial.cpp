/*
 * Reads colours out of text: ParseHtmlColor decodes a "#" code digit by digit through Hex, and
 * SwatchColorOf cuts the code out of a material name and hands it over.
 */
#include "Scripts/Tessarets/EmployeeData/RecolorMaterial.h"

#include <string>

namespace Tessarets::EmployeeData {

namespace {
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool ParseHtmlColor(std::string_view text, zeve::Color& out) {
  if (text.empty() || text[0] != '#') return false;
  text.remove_prefix(1);
  const size_t n = text.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return false;
  const bool shortForm = n <= 4;
  // Alpha stays 1 when the code has only 3 or 6 digits.
  float ch[4] = {1, 1, 1, 1};
  const size_t channels = shortForm ? n : n / 2;
  for (size_t i = 0; i < channels; ++i) {
    int value;
    if (shortForm) {
      const int d = Hex(text[i]);
      if (d < 0) return false;
      // Times 17 doubles the digit: "8" gives 136, the same as "88".
      value = d * 17;
    } else {
      const int hi = Hex(text[2 * i]), lo = Hex(text[2 * i + 1]);
      if (hi < 0 || lo < 0) return false;
      value = hi * 16 + lo;
    }
    ch[i] = static_cast<float>(value) / 255.0f;
  }
  out = {ch[0], ch[1], ch[2], ch[3]};
  return true;
}

bool SwatchColorOf(std::string_view name, zeve::Color& out) {
  const size_t first = name.find('_');
  if (first == std::string_view::npos) return false;
  std::string_view rest = name.substr(first + 1);
  // "Cloth0_E6C14A_Mustard" is cut to "E6C14A" here; without a second "_" the whole remainder is
  // kept.
  rest = rest.substr(0, rest.find('_'));
  if (!rest.empty() && rest[0] == '#') rest.remove_prefix(1);
  return ParseHtmlColor("#" + std::string(rest), out);
}

}  // namespace Tessarets::EmployeeData

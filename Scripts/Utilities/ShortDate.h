#pragma once
// A day written in a language's short-date template ("{M}/{d}/{yyyy}", "{dd}.{MM}.{yyyy}"), so
// the HUD and the save cards write one day the same way. An empty template gives {yyyy}-{MM}-{dd}.
#include <string>
#include <utility>

namespace Utilities {

inline std::string ShortDate(int year, int month, int day, const std::string& format) {
  auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  const std::pair<const char*, std::string> fields[] = {{"{yyyy}", std::to_string(year)},
                                                        {"{MM}", two(month)},
                                                        {"{M}", std::to_string(month)},
                                                        {"{dd}", two(day)},
                                                        {"{d}", std::to_string(day)}};
  std::string out = format.empty() ? "{yyyy}-{MM}-{dd}" : format;
  for (const auto& [mark, value] : fields)
    for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + value.size()))
      out.replace(at, std::char_traits<char>::length(mark), value);
  return out;
}

}  // namespace Utilities

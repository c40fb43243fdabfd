#pragma once
// The checks outside text passes before the service keeps it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "Online/Core/Records.h"

namespace online {

// Code points of valid UTF-8 (no overlongs, no surrogates), or nullopt.
std::optional<std::size_t> Utf8CodePoints(std::string_view text);
// A positive id in decimal digits that fits 64 bits ("0", "-1", "12a" and 30 digits are not).
std::optional<PlayerId> ParseId(std::string_view text);
// Why a name base is refused, or empty when it is fine: 3-16 code points of UTF-8, no control
// characters, no '#' or ','.
std::string NameBaseProblem(std::string_view base);
// ASCII letters folded to lower case; bases compare so.
std::string FoldName(std::string_view base);
// "Otter#1234" split, or nullopt when it is no chosen name.
struct ChosenName {
  std::string base;
  int discriminator = 0;
};
std::optional<ChosenName> SplitChosenName(std::string_view name);
std::string FormatName(std::string_view base, int discriminator);
// A public-data key: [A-Za-z0-9_-]{1,32}.
bool IsPublicKey(std::string_view key);

}  // namespace online

#pragma once
// Hashes and randomness for secrets: only hashes of device secrets and session tokens are kept.
#include <string>
#include <string_view>

namespace online {

// SHA-256 of the bytes, as 64 lower-case hex digits.
std::string Sha256Hex(std::string_view bytes);
// n bytes from the operating system's generator; throws when it has none to give.
std::string RandomBytes(std::size_t n);
std::string ToHex(std::string_view bytes);
// Bytes of an even-length hex text, or empty on anything else.
std::string FromHex(std::string_view hex);

}  // namespace online

#pragma once
// Parsing JSON that came from a file: every document the game reads (designer data, saves,
// preferences, a friend's café) goes through here so that a hostile or damaged file is an
// error, never a stack overflow later when the document is walked or written out again.
#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace zeve {

// Deepest nesting any of the game's documents needs, with plenty of room.
inline constexpr int kMaxJsonDepth = 64;

// Parses text into out; false (out untouched) when it is not JSON or nests deeper than
// maxDepth. `error`, when given, gets a one-line reason with the byte offset.
bool ParseJson(std::string_view text, nlohmann::json& out, std::string* error = nullptr,
               int maxDepth = kMaxJsonDepth);
// The same for documents whose key order matters (save files).
bool ParseJson(std::string_view text, nlohmann::ordered_json& out, std::string* error = nullptr,
               int maxDepth = kMaxJsonDepth);

// Reads a regular file (see ReadFileBytes) and parses it as above; `error` names the file.
bool ReadJsonFile(const std::filesystem::path& path, nlohmann::json& out, std::string* error = nullptr,
                  int maxDepth = kMaxJsonDepth);

// How deep a document nests (a scalar is 0, [] is 1); walks without recursion.
int JsonDepth(const nlohmann::json& value);

}  // namespace zeve

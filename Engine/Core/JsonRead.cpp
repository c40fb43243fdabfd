#include "Engine/Core/JsonRead.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "Engine/Core/Paths.h"

namespace zeve {
namespace {
struct TooDeep {};

template <class json>
bool ParseCapped(std::string_view text, json& out, std::string* error, int maxDepth) {
  try {
    // The callback sees every value with its depth; giving up at the first one too deep keeps
    // the parser (iterative) and everything that later walks the result (recursive) safe.
    json parsed = json::parse(
        text.begin(), text.end(),
        [maxDepth](int depth, typename json::parse_event_t event, json&) {
          if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
              depth >= maxDepth)
            throw TooDeep{};
          return true;
        },
        true);
    out = std::move(parsed);
    return true;
  } catch (const TooDeep&) {
    if (error) *error = "nested deeper than " + std::to_string(maxDepth) + " levels";
  } catch (const typename json::exception& e) {
    if (error) *error = e.what();
  }
  return false;
}

}  // namespace

bool ParseJson(std::string_view text, nlohmann::json& out, std::string* error, int maxDepth) {
  return ParseCapped(text, out, error, maxDepth);
}

bool ParseJson(std::string_view text, nlohmann::ordered_json& out, std::string* error, int maxDepth) {
  return ParseCapped(text, out, error, maxDepth);
}

bool ReadJsonFile(const std::filesystem::path& path, nlohmann::json& out, std::string* error, int maxDepth) {
  std::string bytes;
  std::string why;
  if (!ReadFileBytes(path, bytes, kMaxReadBytes, &why)) {
    if (error) *error = why;
    return false;
  }
  if (!ParseJson(bytes, out, &why, maxDepth)) {
    if (error) *error = path.string() + ": " + why;
    return false;
  }
  return true;
}

int JsonDepth(const nlohmann::json& value) {
  int deepest = 0;
  std::vector<std::pair<const nlohmann::json*, int>> stack{{&value, 0}};
  while (!stack.empty()) {
    auto [node, depth] = stack.back();
    stack.pop_back();
    if (!node->is_structured()) continue;
    deepest = std::max(deepest, depth + 1);
    for (const auto& child : *node) stack.emplace_back(&child, depth + 1);
  }
  return deepest;
}

}  // namespace zeve

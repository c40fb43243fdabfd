/*
 * Turns text or a file into a JSON document, refusing one nested past a limit, and measures the
 * nesting of a document already built. Both ParseJson overloads go through ParseCapped, which runs
 * the library's event parser into DepthCappedBuilder; that counts open containers and hands the
 * events on to the library's tree builder. ReadJsonFile puts a size-limited file read in front of
 * the same path.
 */
#include "Engine/Core/JsonRead.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "Engine/Core/Paths.h"

namespace zeve {
namespace {

// The library's tree builder behind a depth count. Its callback parser would do the same job, but
// it rescans the parent container after every finished object, which is quadratic in the length of
// an array of objects; this stays linear. Giving up at the first container too deep keeps the
// parser (iterative) and everything that later walks the result (recursive) safe.
template <class json>
class DepthCappedBuilder {
 public:
  using Dom = nlohmann::detail::json_sax_dom_parser<json>;
  // With true the tree builder throws on a syntax error, and ParseCapped turns the exception into
  // the error text.
  DepthCappedBuilder(json& out, int maxDepth) : dom_(out, true), maxDepth_(maxDepth) {}

  bool null() { return dom_.null(); }
  bool boolean(bool v) { return dom_.boolean(v); }
  bool number_integer(typename json::number_integer_t v) { return dom_.number_integer(v); }
  bool number_unsigned(typename json::number_unsigned_t v) { return dom_.number_unsigned(v); }
  bool number_float(typename json::number_float_t v, const typename json::string_t& s) { return dom_.number_float(v, s); }
  bool string(typename json::string_t& v) { return dom_.string(v); }
  bool binary(typename json::binary_t& v) { return dom_.binary(v); }
  bool key(typename json::string_t& v) { return dom_.key(v); }
  bool start_object(std::size_t n) { return Open() && dom_.start_object(n); }
  bool start_array(std::size_t n) { return Open() && dom_.start_array(n); }
  bool end_object() {
    --depth_;
    return dom_.end_object();
  }
  bool end_array() {
    --depth_;
    return dom_.end_array();
  }
  template <class Exception>
  bool parse_error(std::size_t at, const std::string& token, const Exception& e) {
    return dom_.parse_error(at, token, e);
  }
  bool tooDeep() const { return tooDeep_; }

 private:
  // Returning false makes the parser stop at once. With maxDepth 2, [[1]] takes depth_ from 0 to 2
  // and passes, while [[[1]]] stops at the third bracket because 2 >= 2. A maxDepth of 0 lets only
  // scalars through.
  bool Open() {
    if (depth_ >= maxDepth_) {
      tooDeep_ = true;
      return false;
    }
    ++depth_;
    return true;
  }
  Dom dom_;
  int maxDepth_;
  int depth_ = 0;
  bool tooDeep_ = false;
};

template <class json>
bool ParseCapped(std::string_view text, json& out, std::string* error, int maxDepth) {
  try {
    // Built in a local and moved at the end, so a text that fails halfway leaves out as it was.
    json parsed;
    DepthCappedBuilder<json> builder(parsed, maxDepth);
    // The last argument makes the parse strict: anything but whitespace after the first value is
    // an error.
    const bool ok = json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json, true);
    // Tested before ok, since a stop for depth also makes sax_parse return false and would be
    // reported as "not JSON".
    if (builder.tooDeep()) {
      if (error) *error = "nested deeper than " + std::to_string(maxDepth) + " levels";
      return false;
    }
    if (!ok) {
      if (error) *error = "not JSON";
      return false;
    }
    out = std::move(parsed);
    return true;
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
  // Each entry pairs a node with the number of containers around it. For [[1], 2] the outer array
  // gives 1, the inner one 2, and the scalars are skipped, so the result is 2.
  std::vector<std::pair<const nlohmann::json*, int>> stack{{&value, 0}};
  while (!stack.empty()) {
    // Copies the pair; a reference would dangle after pop_back.
    auto [node, depth] = stack.back();
    stack.pop_back();
    if (!node->is_structured()) continue;
    deepest = std::max(deepest, depth + 1);
    for (const auto& child : *node) stack.emplace_back(&child, depth + 1);
  }
  return deepest;
}

}  // namespace zeve

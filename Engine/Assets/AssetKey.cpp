/*
 * Checks asset keys and turns them into file paths, and reads and writes them as JSON strings.
 * IsValidKey stops at the first broken rule and words it through Fail; Resolve runs the same check
 * before it builds a path. Reading JSON does no checking, so a bad key surfaces only when it is
 * used.
 */
#include "Engine/Assets/AssetKey.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Paths.h"

namespace zeve {
namespace {
bool Fail(std::string* why, std::string text) {
  if (why) *why = std::move(text);
  return false;
}
}  // namespace

bool AssetKey::IsValidKey(std::string_view key, std::string* why) {
  if (key.empty()) return Fail(why, "the key is empty");
  if (key.find('\0') != std::string_view::npos) return Fail(why, "the key holds a NUL byte");
  if (key.find('\\') != std::string_view::npos) return Fail(why, "use '/' between folders, not '\\'");
  if (key.front() == '/') return Fail(why, "the key must be relative to the game's folder");
  if (Paths::IsMountedForm(key)) {
    const size_t slash = key.find('/');
    // Both a missing slash and a slash at the very end leave no file name: in "@mod/" the slash is
    // at 4 and the size is 5.
    if (slash == std::string_view::npos || slash + 1 == key.size())
      return Fail(why, "a mounted key names a file: \"@mount/file\"");
    std::string reason;
    if (!Paths::IsConfined(key.substr(slash + 1), &reason)) return Fail(why, "the key " + reason);
    return true;
  }
  if (!key.starts_with("Data/") && !key.starts_with("Assets/"))
    return Fail(why, "the key must start with \"Data/\", \"Assets/\" or a mount name (\"@...\")");
  size_t start = 0;
  // `<=` gives a trailing slash one more round: after "Data" in "Data/", start is 5, equal to the
  // size, and the empty part is refused.
  while (start <= key.size()) {
    size_t end = key.find('/', start);
    if (end == std::string_view::npos) end = key.size();
    std::string_view part = key.substr(start, end - start);
    if (part.empty() || part == "." || part == "..")
      return Fail(why, "the key may not hold empty, \".\" or \"..\" parts");
    start = end + 1;
  }
  return true;
}

std::filesystem::path AssetKey::Resolve(std::string_view key) {
  if (!IsValidKey(key)) return {};
  if (Paths::IsMountedForm(key)) return Paths::MountedPath(key);
  return Paths::ResourceRoot() / std::filesystem::path(std::string(key));
}

void from_json(const nlohmann::json& j, AssetKey& ref) {
  if (j.is_null()) {
    ref = AssetKey();
    return;
  }
  ref = AssetKey(j.get<std::string>());
}

void to_json(nlohmann::json& j, const AssetKey& ref) { j = ref.key(); }

}  // namespace zeve

#pragma once
// AssetKey: names an on-demand asset by its key, a file path relative to the resource
// root that starts with "Data/" or "Assets/" ("Data/Text/Names.txt", "Assets/Sprites/Cup.svg").
// Keys are designer data, so they are checked before use: no "..", ".", empty or absolute
// parts and no backslashes, which keeps every key inside those two folders. A key may also name
// a file of a mounted folder, "@mount/file" (see Paths::Mount), resolved only while mounted.
// In scene files and data assets a reference is written as its key string.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace zeve {

class AssetKey {
 public:
  AssetKey() = default;
  explicit AssetKey(std::string key) : key_(std::move(key)) {}

  const std::string& key() const { return key_; }
  bool empty() const { return key_.empty(); }
  bool RuntimeKeyIsValid() const { return IsValidKey(key_); }
  bool operator==(const AssetKey& o) const { return key_ == o.key_; }
  bool operator<(const AssetKey& o) const { return key_ < o.key_; }

  // When false and `why` is given, it says what is wrong, for the error line.
  static bool IsValidKey(std::string_view key, std::string* why = nullptr);
  // File of a valid key under Paths::ResourceRoot() (or its mounted folder: only a regular file
  // reached without links); empty for an invalid key. Main thread.
  static std::filesystem::path Resolve(std::string_view key);

 private:
  std::string key_;
};

void from_json(const nlohmann::json& j, AssetKey& ref);
void to_json(nlohmann::json& j, const AssetKey& ref);

}  // namespace zeve

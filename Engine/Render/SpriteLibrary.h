#pragma once
// SpriteLibrary: sprites by category and label, for swapping looks (a character's "Hair" /
// "Idle_0"). Written in JSON as {"category": {"label": "asset/path.svg", ...}, ...}.
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "Engine/Render/Sprite.h"

namespace zeve {

class SpriteLibrary {
 public:
  void Set(const std::string& category, const std::string& label, const Sprite* sprite);
  // Null when the category or label is unknown.
  const Sprite* GetSprite(const std::string& category, const std::string& label) const;
  std::vector<std::string> GetCategoryNames() const;
  std::vector<std::string> GetCategoryLabelNames(const std::string& category) const;
  // The labels of a category with their sprites, in label order; null when unknown.
  const std::map<std::string, const Sprite*>* GetCategory(const std::string& category) const;
  bool empty() const { return entries_.empty(); }

  // Reads a library file under Assets/ once; null (logged) when missing or malformed.
  static const SpriteLibrary* Load(const std::string& assetPath);
  // Fills from the JSON form; false (with a message) when it is not that form.
  bool Read(const nlohmann::json& j, std::string* error);

 private:
  std::map<std::string, std::map<std::string, const Sprite*>> entries_;
};

}  // namespace zeve

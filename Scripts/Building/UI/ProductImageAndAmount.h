#pragma once
// A product's picture and a number beside it, as the farm app's and the collection book's
// description panels show them. No behaviour of its own: the panel holding it resolves both
// references from its own object.
#include <nlohmann/json.hpp>

#include "Engine/Core/SceneRef.h"

namespace zeve {
class Image;
class Text;
}  // namespace zeve

namespace UI {

struct ProductImageAndAmount {
  zeve::SceneRef<zeve::Image> ingredientImage;
  zeve::SceneRef<zeve::Text> ingredientAmount;
};

inline void from_json(const nlohmann::json& j, ProductImageAndAmount& p) {
  if (auto it = j.find("ingredientImage"); it != j.end()) from_json(*it, p.ingredientImage);
  if (auto it = j.find("ingredientAmount"); it != j.end()) from_json(*it, p.ingredientAmount);
}

}  // namespace UI

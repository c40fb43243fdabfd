#pragma once
// A cursor picture as a data asset: shown while the pointer is over an object that carries it.
#include <string>

#include "Engine/Data/DataAsset.h"

namespace Tessarets::Mouse {

class MouseSelectorSO : public zeve::DataAsset {
 public:
  MouseSelectorSO() = default;
  explicit MouseSelectorSO(std::string texture) : mouseTexture2D(std::move(texture)) {}
  std::string mouseTexture2D;  // picture under Assets/
  ZEVE_ASSET_FIELDS(mouseTexture2D)
};

}  // namespace Tessarets::Mouse

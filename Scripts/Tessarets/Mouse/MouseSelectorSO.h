#pragma once
// A cursor picture as a data asset. Only its picture so far; it joins the data assets when
// they load from designer files.
#include <string>

namespace Tessarets::Mouse {

struct MouseSelectorSO {
  std::string name;
  std::string mouseTexture2D;  // picture under Assets/
};

}  // namespace Tessarets::Mouse

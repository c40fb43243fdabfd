#pragma once
// Reads an input-action asset's JSON text into its description. Malformed text or a missing
// required member fails with a message naming what is wrong; unknown members are ignored.
#include <string>
#include <string_view>

#include "Engine/Input/InputAssetDesc.h"

namespace zeve {

class InputAssetReader {
 public:
  static bool Parse(std::string_view text, InputAssetDesc& out, std::string& error);
};

}  // namespace zeve

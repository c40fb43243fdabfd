/*
 * Decodes a JSON file by reading it through TextAsset, so a byte-order mark is gone before
 * parsing.
 */
#include "Engine/Assets/JsonAsset.h"

#include "Engine/Assets/TextAsset.h"
#include "Engine/Core/JsonRead.h"

namespace zeve {

std::unique_ptr<JsonAsset> JsonAsset::Decode(const std::filesystem::path& file, std::string& error) {
  std::unique_ptr<TextAsset> text = TextAsset::Decode(file, error);
  // TextAsset has already set `error`, so it passes through unchanged.
  if (!text) return nullptr;
  auto asset = std::make_unique<JsonAsset>();
  if (std::string why; !ParseJson(text->text, asset->json, &why)) {
    error = file.string() + " is not valid JSON: " + why;
    return nullptr;
  }
  return asset;
}

}  // namespace zeve

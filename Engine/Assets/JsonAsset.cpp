#include "Engine/Assets/JsonAsset.h"

#include "Engine/Assets/TextAsset.h"

namespace zeve {

std::unique_ptr<JsonAsset> JsonAsset::Decode(const std::filesystem::path& file, std::string& error) {
  std::unique_ptr<TextAsset> text = TextAsset::Decode(file, error);
  if (!text) return nullptr;
  auto asset = std::make_unique<JsonAsset>();
  try {
    asset->json = nlohmann::json::parse(text->text);
  } catch (const nlohmann::json::exception& e) {
    error = file.string() + " is not valid JSON: " + e.what();
    return nullptr;
  }
  return asset;
}

}  // namespace zeve

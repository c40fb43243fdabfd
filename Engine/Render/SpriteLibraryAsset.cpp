/*
 * Splits loading a sprite library into two stages: ReadOnWorker only parses the file into a JSON
 * document, and BuildOnMain then turns that document into a SpriteLibrary, which is where sprites
 * are loaded. Either stage returns null on failure.
 */
#include "Engine/Render/SpriteLibraryAsset.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "Engine/Assets/AssetTypes.h"
#include "Engine/Core/JsonRead.h"
#include "Engine/Render/SpriteLibrary.h"

namespace zeve {
namespace {

std::unique_ptr<nlohmann::json> ReadOnWorker(const std::filesystem::path& file, std::string& error) {
  auto document = std::make_unique<nlohmann::json>();
  if (!ReadJsonFile(file, *document, &error)) return nullptr;
  return document;
}

std::unique_ptr<SpriteLibrary> BuildOnMain(nlohmann::json& document, std::string& error) {
  auto library = std::make_unique<SpriteLibrary>();
  std::string why;
  if (!library->Read(document, &why)) {
    error = "not a sprite library: " + why;
    return nullptr;
  }
  return library;
}

}  // namespace

void RegisterSpriteLibraryAsset() {
  // The static's initializer runs once, so later calls register nothing.
  static const bool done = [] {
    AssetTypes::RegisterStaged<SpriteLibrary, nlohmann::json>("SpriteLibrary", &ReadOnWorker, &BuildOnMain);
    return true;
  }();
  (void)done;
}

}  // namespace zeve

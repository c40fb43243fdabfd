/*
 * Reads a whole file into a string and drops a leading byte-order mark; the bytes are otherwise
 * kept as they are, without an encoding check.
 */
#include "Engine/Assets/TextAsset.h"

#include "Engine/Core/Paths.h"

namespace zeve {

std::unique_ptr<TextAsset> TextAsset::Decode(const std::filesystem::path& file, std::string& error) {
  std::string bytes;
  if (!ReadFileBytes(file, bytes)) {
    error = "cannot read " + file.string();
    return nullptr;
  }
  auto asset = std::make_unique<TextAsset>();
  asset->text = StripByteOrderMark(std::move(bytes));
  return asset;
}

std::string TextAsset::StripByteOrderMark(std::string bytes) {
  // Shorter input cannot match, so the erase stays in range.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
  return bytes;
}

}  // namespace zeve

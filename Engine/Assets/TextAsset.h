#pragma once
// TextAsset: a text file as one string (word lists, notes, CSV). A UTF-8 byte-order mark at the
// start is dropped, so files saved by Windows editors read like any other.
#include <filesystem>
#include <memory>
#include <string>

namespace zeve {

class TextAsset {
 public:
  std::string text;

  // Worker-safe decoder: null and `error` set when the file cannot be read.
  static std::unique_ptr<TextAsset> Decode(const std::filesystem::path& file, std::string& error);
  static std::string StripByteOrderMark(std::string bytes);
};

}  // namespace zeve

#pragma once
// AssetTypes: how each asset type is made from its file. A type registers once, at start-up:
//
//   AssetTypes::Register<TextAsset>("TextAsset", &TextAsset::Decode);   // all of it on the worker
//   AssetTypes::RegisterStaged<Texture, Pixels>("Texture",
//       &DecodePixels,    // worker thread: read and decode the file
//       &MakeTexture);    // main thread: the step that needs the renderer
//
// The worker step gets the file's path, must not touch the game, the renderer or Paths, and
// may throw (the loader catches and logs). The main-thread step finishes what the worker made.
// Either reports a problem by returning null and, when it knows why, setting `error`.
// TextAsset and JsonAsset are known from the start. Registration and lookup are thread-safe;
// registering a type again replaces its steps.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "Engine/Assets/AssetBox.h"

namespace zeve {

class AssetTypes {
 public:
  struct Decoder {
    std::string typeName;
    std::function<AssetBox(const std::filesystem::path& file, std::string& error)> onWorker;
    // Empty when the worker's result is already the asset.
    std::function<AssetBox(AssetBox staged, std::string& error)> onMain;
  };

  template <class T>
  static void Register(std::string typeName,
                       std::function<std::unique_ptr<T>(const std::filesystem::path&, std::string&)> decode) {
    Decoder d;
    d.typeName = std::move(typeName);
    d.onWorker = [decode](const std::filesystem::path& file, std::string& error) {
      return AssetBox::Of<T>(decode(file, error));
    };
    Add(typeid(T), std::move(d));
  }

  template <class T, class Staged>
  static void RegisterStaged(std::string typeName,
                             std::function<std::unique_ptr<Staged>(const std::filesystem::path&, std::string&)> onWorker,
                             std::function<std::unique_ptr<T>(Staged&, std::string&)> onMain) {
    Decoder d;
    d.typeName = std::move(typeName);
    d.onWorker = [onWorker](const std::filesystem::path& file, std::string& error) {
      return AssetBox::Of<Staged>(onWorker(file, error));
    };
    d.onMain = [onMain](AssetBox staged, std::string& error) {
      std::unique_ptr<Staged> part = staged.Take<Staged>();
      if (!part) return AssetBox();
      return AssetBox::Of<T>(onMain(*part, error));
    };
    Add(typeid(T), std::move(d));
  }

  // A copy of the type's steps, so a later registration cannot pull them from under a load.
  static std::optional<Decoder> Find(std::type_index type);
  // The registered name, or the C++ name for a type nobody registered (for messages).
  static std::string NameOf(std::type_index type);

 private:
  static void Add(std::type_index type, Decoder decoder);
};

}  // namespace zeve

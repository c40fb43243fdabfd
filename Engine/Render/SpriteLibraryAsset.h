#pragma once
// Makes SpriteLibrary an asset type of the on-demand loader (AssetLoader, AssetryManager):
// the library file is read and parsed on the worker (regular file, size and nesting capped)
// and its sprites are looked up on the main thread. A file that is not a library fails the
// load with the reason. Idempotent; call it before the first library load.
namespace zeve {

void RegisterSpriteLibraryAsset();

}  // namespace zeve

/*
 * Passes a stored request, with its holder, on to the manager's Load.
 */
#include "Scripts/Assetry/AssetryLoadAction.h"

#include "Scripts/Assetry/AssetryManager.h"

void AssetryLoadAction::Start(std::type_index type, std::function<void(bool, zeve::AssetHandle)> done) {
  manager_.Load(reference, type, holder, std::move(done));
}

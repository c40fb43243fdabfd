#pragma once
// The new-game reset asset. Its steps arrive with the catalogue's data assets; until then it
// resets nothing.
#include "Engine/Data/DataAsset.h"

class SetNewGame : public zeve::DataAsset {
 public:
  ZEVE_ASSET_NO_FIELDS()
  // Puts every data asset back to its new-game state.
  virtual void NewGameInit() {}
};

#pragma once
// The new-game reset. Its steps arrive with the catalogue's data assets; until then it resets
// nothing.
class SetNewGame {
 public:
  virtual ~SetNewGame() = default;
  // Puts every data asset back to its new-game state.
  virtual void NewGameInit() {}
};

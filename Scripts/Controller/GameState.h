#pragma once
// The game's mode. Building mode switches to Build and back to Play; nothing enters Pause.
#include "Engine/Core/JsonMacros.h"

#include "Engine/Core/Fields.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

namespace Controller {

enum class State { Play = 0, Pause = 1, Build = 2 };
NLOHMANN_JSON_SERIALIZE_ENUM(State, {{State::Play, "Play"}, {State::Pause, "Pause"}, {State::Build, "Build"}})

class GameState : public Singleton<GameState> {
 public:
  State currentState = State::Play;  // designer value: the state at start
  ZEVE_FIELDS(currentState)

  void Start() override;
  // Play and Build tell the input hub to re-apply its key bindings; Pause raises nothing.
  void ChangeStateGame(State state);
};

}  // namespace Controller

#pragma once
#include <string>

#include "Engine/Audio/AudioTypes.h"

namespace zeve {

// One call the game made on the engine, as the recording fake keeps it.
struct AudioCall {
  enum class Kind {
    RegisterEmitter, UnregisterEmitter, Post, Stop, Pause, Resume, Seek,
    LoadBank, UnloadBank, SetParameter, SetState, SetSwitch
  };
  Kind kind = Kind::Post;
  std::string name;     // event, bank, parameter, state or switch group
  std::string emitter;  // emitter name where one is involved
  PlayingId playingId = kInvalidPlayingId;
  double value = 0;     // parameter value, seek position in ms, stop fade in ms
  std::string detail;   // state or switch value; the clips a post chose

  // One line, e.g. "post Play_Rain on SonavoVolume #3".
  std::string ToString() const;
};

}  // namespace zeve

/*
 * Turns a recorded call into one line of text, switching on its kind and printing just the fields
 * that kind uses; a kind with no case comes out as "?".
 */
#include "Engine/Audio/AudioCall.h"

#include <cstdio>

namespace zeve {

std::string AudioCall::ToString() const {
  auto id = [this] { return " #" + std::to_string(playingId); };
  // "%g" drops trailing zeros: 250 prints as "250" and 0.5 as "0.5", where std::to_string would
  // give "250.000000".
  auto num = [](double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return std::string(buf);
  };
  switch (kind) {
    case Kind::RegisterEmitter: return "register " + emitter;
    case Kind::UnregisterEmitter: return "unregister " + emitter;
    case Kind::Post: return "post " + name + " on " + emitter + id();
    // A stop without a fade reads "stop #3"; with value 250 it reads "stop #3 fade 250".
    case Kind::Stop: return "stop" + id() + (value > 0 ? " fade " + num(value) : "");
    case Kind::Pause: return "pause" + id();
    case Kind::Resume: return "resume" + id();
    case Kind::Seek: return "seek" + id() + " to " + num(value);
    case Kind::LoadBank: return "load bank " + name;
    case Kind::UnloadBank: return "unload bank " + name;
    case Kind::SetParameter: return "parameter " + name + " = " + num(value);
    case Kind::SetState: return "state " + name + " = " + detail;
    case Kind::SetSwitch: return "switch " + name + " = " + detail + " on " + emitter;
  }
  return "?";
}

}  // namespace zeve

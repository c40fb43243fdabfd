#pragma once
// What an app needs from the device it is shown on (the phone), so that apps never name the
// phone's type. The living host takes the place while it lives.
#include "Engine/Core/EngineState.h"

namespace UI {

class AppHost {
 public:
  static inline AppHost*& current = zeve::EngineState::Value<AppHost, AppHost*>();
  static constexpr float kDefaultFadeTime = 0.25f;  // seconds, without a host

  // Seconds an app takes to fade in.
  virtual float AppFadeTime() const = 0;

 protected:
  AppHost() = default;
  ~AppHost() = default;
  AppHost(const AppHost&) = default;
  AppHost& operator=(const AppHost&) = default;
};

}  // namespace UI

#pragma once
// The extension's login. What exists of it so far is its viewer-data event, raised whenever the
// viewer queue or a viewer's choice changes.
#include "Engine/Core/Action.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class TwitchLogin : public Singleton<TwitchLogin> {
 public:
  static inline zeve::Action<> OnUpdateTwitch;
};

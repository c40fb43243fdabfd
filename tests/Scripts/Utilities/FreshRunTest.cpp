// What the whole game shares outside its objects (the save switches, the login flags) is fresh
// again after a reset of the state home, as in a new process.
#include <gtest/gtest.h>

#include <functional>

#include "Engine/Core/EngineState.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Twitch/TwitchLogin.h"

namespace {

struct Case {
  const char* what;
  std::function<void()> use;
  std::function<bool()> fresh;
};

const Case kCases[] = {
    {"save slot", [] { Save::SaveSystem::Slot = 2; }, [] { return Save::SaveSystem::Slot == 0; }},
    {"friend's return slot", [] { Save::SaveSystem::previousSlot = 1; },
     [] { return Save::SaveSystem::previousSlot == 0; }},
    {"start-up load", [] { Save::SaveSystem::IsLoad = true; }, [] { return !Save::SaveSystem::IsLoad; }},
    {"debug lines", [] { Save::SaveSystem::IsShowDebug = true; }, [] { return !Save::SaveSystem::IsShowDebug; }},
    {"save version", [] { Save::SaveSystem::saveVersion = "9.9"; },
     [] { return Save::SaveSystem::saveVersion.empty(); }},
    {"login flags",
     [] {
       TwitchLogin::isLoginSuccess = true;
       TwitchLogin::isWebSocketReady = true;
     },
     [] { return !TwitchLogin::isLoginSuccess && !TwitchLogin::isWebSocketReady; }},
    {"login listeners", [] { TwitchLogin::OnLogin.Add([] {}); }, [] { return TwitchLogin::OnLogin.Count() == 0; }},
};

TEST(FreshRunTest, TheGamesSharedSwitchesAreFreshAgainAfterAReset) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(c.fresh()) << "the test runner's reset left it fresh";
    c.use();
    zeve::EngineState::Reset();
    EXPECT_TRUE(c.fresh());
  }
}

}  // namespace

/*
 * Checks two components that post sounds, one by index into a list and one at a chosen moment of
 * its object's life, by counting the calls the recording back end received. A component is spawned
 * from JSON fields into a fresh AudioWorld, and frames are stepped so that starting, disabling and
 * destroying take effect before the counts are read.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Scripts/Audio/PostSonavoEvent.h"
#include "Scripts/Audio/PostSonavoPlay.h"
#include "tests/Scripts/Audio/AudioWorld.h"

namespace zeve::test {
namespace {

TEST(PostSonavoEvent, PlaysAndStopsByIndexAndSetsItsSwitch) {
  AudioWorld w;
  LogCapture log;
  auto& sfx = w.Spawn<PostSonavoEvent>("PostSonavoEvent", R"({"ActiveSwitchOnStart": true,
      "CharactorSwitch": {"group": "Charactor", "value": "Cat"},
      "soundEvents": [{"audioName": "step", "soundEvents": "Play_Character_Step"}, {"audioName": "pop", "soundEvents": "Play_UI_Pop"}]})");
  w.Step();
  sfx.PlaySonavoSFX(0);
  sfx.PlaySonavoSFX(1);
  sfx.StopSonavoSFX(1);
  sfx.PlaySonavoSFX(2);
  const auto& calls = w.recorder().Calls();
  ASSERT_FALSE(calls.empty());
  bool catStep = false;
  // With the Charactor switch on Cat the step event resolves to step_paw, so a matching call
  // proves that the switch was set before index 0 was played.
  for (const AudioCall& c : calls) catStep |= c.kind == AudioCall::Kind::Post && c.name == "Play_Character_Step" && c.detail == "step_paw";
  EXPECT_TRUE(catStep);
  EXPECT_EQ(w.recorder().Count(AudioCall::Kind::Stop), 1);
  EXPECT_TRUE(log.Contains("no sound at index 2"));
  Object::Destroy(&sfx.gameObject());
  w.Step();
  EXPECT_TRUE(log.Contains("Sonavo emitter unregistered: PostSonavoEvent"));
}

TEST(PostSonavoPlay, PostsAtTheMomentItWasSetFor) {
  struct Case {
    const char* playOn;
    const char* extra;
    // The post counts are running totals, read from left to right: 0, 1, 1 for OnDisable means one
    // post when the object is disabled and no second one when it is destroyed. OnCall expects no
    // stop despite stopOnDestroy, because nothing was ever played.
    int postsAfterStart, postsAfterDisable, postsAfterDestroy, stops;
  } const cases[] = {
      {"Start", "", 1, 1, 1, 0},
      {"OnEnable", R"(, "stopOnDisable": true)", 1, 1, 1, 1},
      {"OnDisable", "", 0, 1, 1, 0},
      {"OnCall", R"(, "stopOnDestroy": true)", 0, 0, 0, 0},
      {"Destroy", "", 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.playOn);
    AudioWorld w;
    auto& p = w.Spawn<PostSonavoPlay>("PostSonavoPlay", std::string(R"({"soundEvent": "Play_Kitchen_StationSteam", "play_on": ")") +
                                                            c.playOn + "\"" + c.extra + "}");
    w.Step();
    EXPECT_EQ(w.Posts("Play_Kitchen_StationSteam"), c.postsAfterStart);
    p.gameObject().SetActive(false);
    w.Step();
    EXPECT_EQ(w.Posts("Play_Kitchen_StationSteam"), c.postsAfterDisable);
    Object::Destroy(&p.gameObject());
    w.Step();
    EXPECT_EQ(w.Posts("Play_Kitchen_StationSteam"), c.postsAfterDestroy);
    EXPECT_EQ(w.recorder().Count(AudioCall::Kind::Stop), c.stops);
  }
}

TEST(PostSonavoPlay, ADestroySoundFinishesBeforeItsEmitterGoes) {
  AudioWorld w;
  auto& p = w.Spawn<PostSonavoPlay>("PostSonavoPlay", R"({"soundEvent": "Play_UI_DestroyAll", "play_on": "Destroy"})");
  w.Step();
  p.PlaySingleSonavoSFX();  // any mode plays on call
  EXPECT_EQ(w.Posts("Play_UI_DestroyAll"), 1);
  Object::Destroy(&p.gameObject());
  w.Step();
  EXPECT_EQ(w.Posts("Play_UI_DestroyAll"), 2);
  // The object is gone but its last sound still runs, so the emitter has to stay registered. The
  // two-second step below outlasts the sound and lets it go.
  EXPECT_EQ(w.recorder().Count(AudioCall::Kind::UnregisterEmitter), 0);
  w.Step(2000);
  EXPECT_EQ(w.recorder().Count(AudioCall::Kind::UnregisterEmitter), 1);
}

}  // namespace
}  // namespace zeve::test

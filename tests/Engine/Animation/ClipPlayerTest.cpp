/*
 * Plays small clips written as JSON in the tests and checks what they do to the objects under the
 * player. The fixture builds a root with a child and a text below it, and a world whose frames
 * last a quarter second, so each Step count stands for an exact clip time. Callbacks append event
 * names and times to one shared log string, which lets a test compare order, timing and repetition
 * in a single check. The last two tests need no player: they cover parsing and loading, where a
 * bad clip must be refused with a reason.
 */
#include "Engine/Animation/ClipPlayer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace zeve {
namespace {

// Clip::Add takes ownership, so tests keep only a plain pointer. A clip that fails to parse is
// reported but still added and returned, since EXPECT_TRUE does not stop the test; JSON text that
// is itself malformed throws instead.
const Clip* MakeClip(const char* name, const char* json) {
  auto clip = std::make_unique<Clip>();
  clip->name = name;
  std::string error;
  EXPECT_TRUE(Clip::Parse(nlohmann::json::parse(json), *clip, &error)) << error;
  return Clip::Add(std::move(clip));
}

class ClipPlayerTest : public ::testing::Test, public test::TestWorld {
 protected:
  // Quarter-second frames are exact in binary, so times such as 0.75 carry no rounding error and
  // can be compared as text in the log.
  ClipPlayerTest() : TestWorld(0.25f) {
    root = &world.Create("Effect");
    text = &world.Create("Text", &world.Create("Holder", root)).AddComponent<TextRenderer>();
    player = &root->AddComponent<ClipPlayer>();
    // The time logged is the player's time when the listener runs, not the time written in the
    // clip: an event at 0 is logged as 0.250000 because it is raised in the first frame.
    // std::to_string gives the six decimals.
    player->onEvent.Add([this](const std::string& e) { log += e + "@" + std::to_string(player->time()) + " "; });
    player->onEnd.Add([this] { log += "end "; });
  }
  GameObject* root;
  TextRenderer* text;
  ClipPlayer* player;
  std::string log;
};

TEST_F(ClipPlayerTest, TracksPoseTheNamedChildrenOverTime) {
  player->Play(MakeClip("float", R"({"tracks": [
      {"target": "Holder/Text", "property": "position.y", "keys": [[0, 0], [1, 1]]},
      {"target": "Holder/Text", "property": "alpha", "keys": [[0, 1], [0.5, 1], [1, 0]]},
      {"target": "Holder", "property": "scale", "keys": [[0, 0.5], [0.5, 1]]}]})"));
  EXPECT_FLOAT_EQ(text->transform().localPosition.y, 0);  // posed at once
  // Three frames make 0.75 s. The position is three quarters of the way from 0 to 1, alpha is
  // halfway between its keys at 0.5 and 1, and the scale, whose last key is at 0.5, holds at 1.
  world.Step(3);
  EXPECT_FLOAT_EQ(text->transform().localPosition.y, 0.75f);
  EXPECT_FLOAT_EQ(text->color.a, 0.5f);
  EXPECT_FLOAT_EQ(root->FindChild("Holder")->transform().localScale.x, 1);
  // This goes to 1.25 s, beyond the last key. The clip gives no length, so it ends with its keys
  // at 1 s, and the final values stay in place after the player stops.
  world.Step(2);
  EXPECT_FLOAT_EQ(text->transform().localPosition.y, 1);
  EXPECT_FLOAT_EQ(text->color.a, 0);
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(ClipPlayerTest, EventsFireOnceWhenPassedAndTheEndIsReportedLast) {
  // The events are listed out of order on purpose: they must be raised by time, not by their place
  // in the file.
  player->Play(MakeClip("events", R"({"length": 1, "events": [
      {"time": 1, "name": "last"}, {"time": 0, "name": "start"}, {"time": 0.5, "name": "middle"}]})"));
  world.Step(1);
  EXPECT_EQ(log, "start@0.250000 ");
  // Far more frames than the clip needs, so an event raised again after the end would show up in
  // the log.
  world.Step(10);
  EXPECT_EQ(log, "start@0.250000 middle@0.500000 last@1.000000 end ");
}

TEST_F(ClipPlayerTest, LoopingClipsRaiseEventsEveryRoundAndNeverEnd) {
  player->Play(MakeClip("loop", R"({"length": 0.5, "loop": true, "events": [{"time": 0, "name": "tick"}]})"));
  world.Step(5);  // 1.25 s: rounds start at 0, 0.5, 1.0
  EXPECT_EQ(log.find("end"), std::string::npos);
  size_t ticks = 0;
  // Stepping p past each match keeps find from returning the same one forever.
  for (size_t p = 0; (p = log.find("tick", p)) != std::string::npos; ++p) ++ticks;
  EXPECT_EQ(ticks, 3u);
  EXPECT_TRUE(player->isPlaying());
}

TEST_F(ClipPlayerTest, ListenerThatHidesOrRestartsStopsTheRestOfTheFrame) {
  // Both events fall within the first frame, which runs from 0 to 0.25 s, so "b" is already due
  // when the listener for "a" hides the object.
  const Clip* clip = MakeClip("hide", R"({"length": 1, "events": [{"time": 0.1, "name": "a"}, {"time": 0.2, "name": "b"}]})");
  // The fixture's own listener was added first, so "a" reaches the log before this one switches
  // the root off. It stays attached and hides the root again after the restart, hence the same log
  // the second time.
  player->onEvent.Add([this](const std::string& e) {
    if (e == "a") root->SetActive(false);
  });
  player->Play(clip);
  world.Step();
  EXPECT_EQ(log, "a@0.250000 ");
  log.clear();
  root->SetActive(true);  // playOnEnable restarts from the start
  EXPECT_FLOAT_EQ(player->time(), 0);
  world.Step();
  EXPECT_EQ(log, "a@0.250000 ");
}

TEST_F(ClipPlayerTest, FramesSwapTheTargetSprite) {
  auto& sr = root->AddComponent<SpriteRenderer>();
  // The clip refers to these sprites by name, so they are made before it plays.
  const Sprite* a = Sprite::FromSvgText("frame-a", R"(<svg width="1" height="1"></svg>)");
  const Sprite* b = Sprite::FromSvgText("frame-b", R"(<svg width="1" height="1"></svg>)");
  // At 2 frames per second each sprite lasts 0.5 s: two steps reach the second one, and the clip
  // is over after 1 s. With no target given, the renderer on the player's own object is used.
  player->Play(MakeClip("frames", R"({"frames": {"fps": 2, "sprites": ["frame-a", "frame-b"]}})"));
  EXPECT_EQ(sr.sprite, a);
  world.Step(2);
  EXPECT_EQ(sr.sprite, b);
  world.Step(4);
  EXPECT_EQ(sr.sprite, b);  // holds the last frame
  EXPECT_FALSE(player->isPlaying());
}

// Interface objects are placed by their anchored position and faded through their canvas group
// or their own image: moving the transform or a renderer would do nothing on screen.
TEST_F(ClipPlayerTest, InterfaceObjectsMoveByAnchoredPositionAndFadeByGroupOrGraphic) {
  GameObject& panel = world.Create("Panel", root);
  RectTransform& panelRect = RectTransform::Ensure(panel);
  panelRect.SetAnchoredPosition({5, -34});
  CanvasGroup& group = panel.AddComponent<CanvasGroup>();
  GameObject& icon = world.Create("Icon", &panel);
  RectTransform::Ensure(icon);
  Image& image = icon.AddComponent<Image>();
  image.color = {0.5f, 0.25f, 1, 1};
  player->Play(MakeClip("ui-float", R"({"tracks": [
      {"target": "Panel", "property": "position.y", "keys": [[0, -34], [1, 66]]},
      {"target": "Panel", "property": "alpha", "keys": [[0, 1], [1, 0]]},
      {"target": "Panel/Icon", "property": "alpha", "keys": [[0, 1], [1, 0.5]]}]})"));
  // At 0.5 s the panel is halfway: -34 + 0.5 * 100 = 16. The group's alpha is 0.5 and the icon's,
  // going from 1 to 0.5, is 0.75.
  world.Step(2);
  EXPECT_FLOAT_EQ(panelRect.anchoredPosition().y, 16);
  EXPECT_FLOAT_EQ(panelRect.anchoredPosition().x, 5);  // the other axis stays
  EXPECT_FLOAT_EQ(panel.transform().localPosition.y, 0);
  EXPECT_FLOAT_EQ(group.alpha, 0.5f);
  EXPECT_FLOAT_EQ(image.color.a, 0.75f);
  EXPECT_FLOAT_EQ(image.color.r, 0.5f);  // alpha only
  world.Step(2);
  EXPECT_FLOAT_EQ(panelRect.anchoredPosition().y, 66);
  EXPECT_FLOAT_EQ(group.alpha, 0);
}

// Taking a clip's room early changes nothing on screen: the prepared player poses nothing until
// it plays, then plays (tracks, labels, events) exactly as one that was never prepared.
TEST_F(ClipPlayerTest, APreparedPlayerPlaysAsAnUnpreparedOne) {
  const Clip* other = MakeClip("prep-other", R"({"tracks": [{"target": "Holder", "property": "scale", "keys": [[0, 3]]}]})");
  // The label frames end before the clip does: three labels at 4 per second cover 0.75 s of a 1 s
  // clip, so the check at 0.75 s also shows that the last label is held.
  const Clip* clip = MakeClip("prep-work", R"({"length": 1, "labels": {"fps": 4, "frames": ["0", "1", "2"]},
      "events": [{"time": 0.5, "name": "half"}],
      "tracks": [{"target": "Holder/Text", "property": "position.y", "keys": [[0, 0], [1, 2]]}]})");
  for (bool prepared : {false, true}) {
    SCOPED_TRACE(prepared ? "prepared" : "unprepared");
    GameObject& figure = world.Create(prepared ? "Prepared" : "Plain");
    GameObject& holder = world.Create("Holder", &figure);
    TextRenderer& t = world.Create("Text", &holder).AddComponent<TextRenderer>();
    SpriteResolver& r = world.Create("Layer", &figure).AddComponent<SpriteResolver>();
    ClipPlayer& p = figure.AddComponent<ClipPlayer>();
    std::string events;
    p.onEvent.Add([&events](const std::string& e) { events += e + " "; });
    // Preparing one clip, then null, then the one to be played shows that null is accepted and
    // that an earlier preparation does not leak into the later play.
    if (prepared) {
      p.Prepare(other);
      p.Prepare(nullptr);
      p.Prepare(clip);
      EXPECT_FALSE(p.isPlaying());
      EXPECT_EQ(r.label(), "");
    }
    p.Play(clip);
    world.Step(3);  // 0.75 s
    EXPECT_FLOAT_EQ(t.transform().localPosition.y, 1.5f);
    EXPECT_EQ(r.label(), "2");
    EXPECT_EQ(events, "half ");
    // The first clip still has 0.25 s to run. Playing another replaces it and poses at once, so
    // the scale is checked without a step.
    p.Play(other);
    EXPECT_FLOAT_EQ(holder.transform().localScale.x, 3);
  }
}

TEST(ClipParse, RejectsMalformedClipsWithAReason) {
  // Each text is valid JSON, so the parse call does not throw and the refusal has to come from
  // Clip::Parse.
  const char* bad[] = {
      "[]",
      R"({"tracks": [{"property": "wobble", "keys": [[0, 1]]}]})",
      R"({"tracks": [{"property": "alpha", "keys": []}]})",
      R"({"tracks": [{"property": "color", "keys": [[0, 1]]}]})",
      R"({"tracks": [{"property": "alpha", "keys": [[0, "x"]]}]})",
      R"({"events": [{"time": 1}]})",
      R"({"frames": {"fps": 0, "sprites": []}})",
      R"({"frames": {"fps": "fast", "sprites": []}})",
      R"({"length": -1})",
  };
  for (const char* text : bad) {
    // A new clip and error for each text, so a reason left by one case cannot satisfy the next.
    Clip clip;
    std::string error;
    EXPECT_FALSE(Clip::Parse(nlohmann::json::parse(text), clip, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(ClipParse, MissingClipFilesAreLoggedOnce) {
  test::TempDir root;
  std::filesystem::create_directories(root / "Data/Clips");
  ASSERT_TRUE(WriteFileAtomic(root / "Data/Clips/broken.json", "{"));
  ASSERT_TRUE(WriteFileAtomic(root / "Data/Clips/fine.json", R"({"events": [{"time": 0.4, "name": "x"}]})"));
  Paths::SetResourceRoot(root.path());
  LogCapture log;
  for (const char* name : {"absent", "broken"}) {
    // The second Load must fail too but add no message: the count below stays at 1 for both the
    // absent and the unreadable file.
    EXPECT_EQ(Clip::Load(name), nullptr);
    EXPECT_EQ(Clip::Load(name), nullptr);
    EXPECT_EQ(log.Count(std::string("Clip '") + name + "'"), 1) << name;
  }
  const Clip* fine = Clip::Load("fine");
  ASSERT_NE(fine, nullptr);
  // The file gives no length, so it is taken from its latest event, at 0.4 s.
  EXPECT_FLOAT_EQ(fine->length, 0.4f);
}

}  // namespace
}  // namespace zeve

// Speech bubbles: the picture bubble's emojis and order, the speech panel's chat lines.
#include <gtest/gtest.h>

#include "Engine/Prefs/Prefs.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextRenderer.h"
#include "Scripts/Animation/CharacterAnimation.h"
#include "Scripts/Bark/BarkUI.h"
#include "Scripts/Bark/BubbleChatBehavior.h"
#include "Scripts/Text/ProfanityFilter.h"
#include "Scripts/Twitch/TwitchCommand.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace {
using namespace zeve;

const Sprite* Picture(const char* name) {
  return Sprite::FromSvgText(name, "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>");
}

// Members are initialised in the order they are declared, and each reference is made from an
// earlier one, so world must stay first and root must come before its components and children.
struct BubbleWorld {
  test::TestWorld world;
  GameObject& root = world.Create("Customer");
  CharacterAnimation& animation = root.AddComponent<CharacterAnimation>();
  BubbleChatBehavior& bubble = root.AddComponent<BubbleChatBehavior>();
  SpriteRenderer& body = world.Create("Body", &root).AddComponent<SpriteRenderer>();
  SpriteRenderer& picture = world.Create("Bubble", &root).AddComponent<SpriteRenderer>();
  BubbleWorld() {
    animation.characterSpriteRenderer = &body;
    bubble.characterAnimation = &animation;
    bubble.contextSpriteRenderer = &picture;
    bubble.talkingSpriteDictionary = {{"heart", {Picture("heart"), true}}, {"laugh", {Picture("laugh"), false}}};
    // Placed before the first step, so that 1.2 is the starting height the bubble returns to
    // later.
    picture.transform().localPosition = {0, 1.2f, 0};
    world.Step();
  }
};

TEST(BubbleChat, DrawsOverItsOwnCharacter) {
  BubbleWorld w;
  w.body.SetSortingLayerName("Character3");
  w.animation.SetSortingOrderIndex(3);
  // Moves the picture away by hand, standing in for a bubble left out of place; setting the next
  // emoji must bring it back.
  w.picture.transform().localPosition = {5, 5, 0};
  w.bubble.SetTalkContextSprite("heart");
  EXPECT_EQ(w.picture.sortingOrder, -53);
  EXPECT_EQ(w.picture.sortingLayerName(), "Character3");
  EXPECT_FLOAT_EQ(w.picture.transform().localPosition.y, 1.2f) << "back at its starting place";
}

TEST(BubbleChat, EmojisByNameAndTwoInARow) {
  BubbleWorld w;
  LogCapture log;
  w.bubble.SetTalkContextSprite("nope");
  EXPECT_EQ(w.bubble.picture(), nullptr) << "an unknown name shows nothing";
  EXPECT_TRUE(log.Contains("no emoji named 'nope'"));
  EXPECT_FALSE(w.bubble.TryToFindEmoji("Heart")) << "names match exactly";

  w.bubble.SetTalkContextSprite("heart");
  w.bubble.PlayEmojiAnimation(1.0f);
  // The first display would end at 1.0 s and the second, begun at 0.5 s, at 1.5 s. The check at
  // 1.2 s falls after the first end and must still find the bubble; the one at 1.6 s must not.
  w.world.StepSeconds(0.5f);
  w.bubble.SetTalkContextSprite("laugh");
  w.bubble.PlayEmojiAnimation(1.0f);
  EXPECT_EQ(w.bubble.picture(), w.bubble.talkingSpriteDictionary["laugh"].sprite);
  w.world.StepSeconds(0.7f);
  EXPECT_TRUE(w.bubble.IsShowing()) << "the first display's end no longer hides the second";
  w.world.StepSeconds(0.4f);
  EXPECT_FALSE(w.bubble.IsShowing()) << "hidden a duration after the second";
}

// Panel and label are handed over before the first step, so the component starts with both in
// place. Here too the declaration order sets the construction order.
struct BarkWorld {
  test::TestWorld world;
  GameObject& root = world.Create("Customer");
  BarkUI& bark = root.AddComponent<BarkUI>();
  GameObject& panel = world.Create("Panel", &root);
  TextRenderer& label = world.Create("Text", &panel).AddComponent<TextRenderer>();
  BarkWorld() {
    bark.panel = &panel;
    bark.text = &label;
    world.Step();
  }
};

TEST(BarkUI, SpeakCommandIsStrippedOnlyFromCommandLines) {
  struct Case {
    const char* in;
    const char* shown;
  } cases[] = {
      {"!speak hello there", "hello there"},
      {"hi !speak friends", "hi !speak friends"},  // not a command: shown whole
      {"!speak !speak twice", "twice"},
      {"!dance", "!dance"},
      {"", ""},
  };
  // A line that begins with the command loses each leading copy of it, so "!speak !speak twice"
  // leaves just "twice". Other commands stay as typed, and an empty line stays empty.
  for (const Case& c : cases) EXPECT_EQ(BarkUI::StripSpeakCommand(c.in), c.shown) << c.in;
  BarkWorld w;
  w.bark.ShowUIWithDuration("!speak good morning", 5, 32, nullptr);
  EXPECT_EQ(w.label.text, "good morning");
  EXPECT_TRUE(w.bark.IsShown());
}

TEST(BarkUI, LinesAreCutAtACodePoint) {
  struct Case {
    const char* in;
    int limit;
    const char* out;
  } cases[] = {{"hello", 3, "hel"}, {"h\xC3\xA9llo", 2, "h\xC3\xA9"}, {"\xE3\x81\x82\xE3\x81\x84", 1, "\xE3\x81\x82"},
               {"ab", 5, "ab"},     {"\xF0\x9F\x98\x80!", 1, "\xF0\x9F\x98\x80"}};
  // The limit counts code points, not bytes: two of them from the second case take three bytes,
  // and the last case keeps a four-byte sequence for a limit of 1. Cutting by bytes would split
  // such sequences and leave invalid UTF-8. A limit beyond the end returns the whole text.
  for (const Case& c : cases) EXPECT_EQ(BarkUI::CutToCodePoints(c.in, c.limit), c.out) << c.in;
}

TEST(BarkUI, ARejectedLineKeepsTheEarlierOneUntilItsTimeIsUp) {
  BarkWorld w;
  auto& filter = w.world.Create("Filter").AddComponent<ProfanityFilter>();
  filter.SetLists("\"badword\"", "");
  int ended = 0;
  w.bark.ShowUIWithDuration("nice cafe", 2, 32, [&] { ++ended; });
  w.world.StepSeconds(1);
  // Comes 1 s into a 2 s display. The checks at 1.8 s and 2.2 s lie on either side of the first
  // line's end; had the rejected line restarted the wait, the panel would stay until 3 s.
  w.bark.ShowUIWithDuration("!speak badword here", 2, 32, nullptr);
  EXPECT_EQ(w.label.text, "nice cafe");
  w.world.StepSeconds(0.8f);
  EXPECT_TRUE(w.bark.IsShown());
  w.world.StepSeconds(0.4f);
  EXPECT_FALSE(w.bark.IsShown()) << "the earlier line's own time ran out";
  EXPECT_EQ(ended, 1);
  zeve::test::TempDir prefs;
  // Prefs point to a temporary file before the chat component exists, so whatever it stores stays
  // out of the real settings.
  zeve::Prefs::SetFile(prefs / "prefs.json");
  auto& chat = w.world.Create("Chat").AddComponent<TwitchCommand>();
  chat.SetIsUsingProfanityFilter(false);
  w.bark.ShowUIWithDuration("badword", 2, 32, nullptr);
  EXPECT_EQ(w.label.text, "badword") << "the streamer turned the filter off";
}

TEST(BarkUI, CloseStopsTheRunningDisplay) {
  BarkWorld w;
  int ended = 0;
  w.bark.ShowUIWithDuration("first", 1, 32, [&] { ++ended; });
  w.world.StepSeconds(0.5f);
  // Closed halfway, the first line would have ended at 1.0 s. The second starts at 0.5 s and is
  // checked at 1.2 s, when a leftover timer would already have hidden it. Closing also drops the
  // end callback, so ended stays 0.
  w.bark.CloseUI();  // back to the pool
  EXPECT_FALSE(w.bark.IsShown());
  w.bark.ShowUIWithDuration("second", 1, 32, nullptr);
  w.world.StepSeconds(0.7f);
  EXPECT_TRUE(w.bark.IsShown()) << "the old line's timer does not hide the new one";
  EXPECT_EQ(ended, 0);
  // Replaces the second line without closing it. That one was due to end at 1.5 s, and the check
  // at 1.9 s still finds the third, which runs until 2.2 s.
  w.bark.ShowUIWithDuration("third", 1, 32, nullptr);
  w.world.StepSeconds(0.7f);
  EXPECT_EQ(w.label.text, "third");
  EXPECT_TRUE(w.bark.IsShown()) << "a new line restarts the wait";
}

}  // namespace

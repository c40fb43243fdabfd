/*
 * Feeds hand-built SDL events through SdlInputAdapter and checks the engine input events that come
 * out. Small builders fill in the fields a test cares about, and a local Translate runs the
 * adapter with one fixed window size and time, so expected positions and times follow from 800 x
 * 600 and 1.5. An empty result stands for an event the adapter drops.
 */
#include "Engine/Input/SdlInputAdapter.h"

#include <gtest/gtest.h>

#include <vector>

namespace zeve {
namespace {

// Discards the adapter's own bool result; the test that needs it calls SdlInputAdapter::Translate
// directly.
std::vector<InputEvent> Translate(const SDL_Event& e) {
  std::vector<InputEvent> out;
  SdlInputAdapter::Translate(e, 800, 600, 1.5, out);
  return out;
}

SDL_Event Key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat;
  return e;
}

SDL_Event MouseButtonEvent(Uint32 which) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 12;
  e.button.y = 34;
  return e;
}

SDL_Event Finger(Uint32 type, SDL_TouchID touch) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = 4;
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.25f;
  e.tfinger.dx = 0.1f;
  return e;
}

TEST(SdlInputAdapterTest, KeysByPlaceWithoutRepeats) {
  auto down = Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_W));
  ASSERT_EQ(down.size(), 1u);
  EXPECT_EQ(down[0].type, InputEventType::KeyDown);
  EXPECT_EQ(down[0].key, zeve::Key::W);
  EXPECT_DOUBLE_EQ(down[0].time, 1.5);
  // Holding a key makes SDL send more key-down events with repeat set. They yield nothing, so one
  // press gives one KeyDown.
  EXPECT_TRUE(Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_W, 1)).empty());
  auto up = Translate(Key(SDL_KEYUP, SDL_SCANCODE_RSHIFT));
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0].key, zeve::Key::RightShift);
  // SDL numbers the digit keys 1 to 9 and then 0, so a plain offset from 0 would get Digit9 wrong;
  // hence both ends are listed.
  const std::pair<SDL_Scancode, zeve::Key> keys[] = {
      {SDL_SCANCODE_A, zeve::Key::A},           {SDL_SCANCODE_Z, zeve::Key::Z},
      {SDL_SCANCODE_0, zeve::Key::Digit0},      {SDL_SCANCODE_9, zeve::Key::Digit9},
      {SDL_SCANCODE_F12, zeve::Key::F12},       {SDL_SCANCODE_ESCAPE, zeve::Key::Escape},
      {SDL_SCANCODE_UP, zeve::Key::UpArrow},    {SDL_SCANCODE_SPACE, zeve::Key::Space},
  };
  for (auto [code, key] : keys) EXPECT_EQ(SdlInputAdapter::KeyFromScancode(code), key) << code;
}

TEST(SdlInputAdapterTest, ATouchCountsOnceAsATouch) {
  // SDL can also report a finger as a mouse event marked SDL_TOUCH_MOUSEID. Letting it through
  // would count one tap as a touch and a click.
  EXPECT_TRUE(Translate(MouseButtonEvent(SDL_TOUCH_MOUSEID)).empty());
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.which = SDL_TOUCH_MOUSEID;
  EXPECT_TRUE(Translate(motion).empty());

  auto mouse = Translate(MouseButtonEvent(0));
  ASSERT_EQ(mouse.size(), 1u);
  EXPECT_EQ(mouse[0].position, (Vector2{12, 34}));

  auto touch = Translate(Finger(SDL_FINGERDOWN, 1));
  ASSERT_EQ(touch.size(), 1u);
  EXPECT_EQ(touch[0].type, InputEventType::TouchDown);
  EXPECT_EQ(touch[0].finger, 4);
  // Finger coordinates are fractions of the window: 0.5 * 800 = 400 and 0.25 * 600 = 150. The
  // delta scales alike, 0.1 * 800 = 80.
  EXPECT_EQ(touch[0].position, (Vector2{400, 150}));
  EXPECT_FLOAT_EQ(touch[0].delta.x, 80);
  // Touches SDL makes up from the mouse are the mouse counted again.
  EXPECT_TRUE(Translate(Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID)).empty());
}

TEST(SdlInputAdapterTest, FocusLossAndOtherEvents) {
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  auto out = Translate(focus);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].type, InputEventType::FocusLost);
  focus.window.event = SDL_WINDOWEVENT_MOVED;
  // Shared by both calls below, so the final check covers the window move and the quit event
  // together.
  std::vector<InputEvent> none;
  EXPECT_FALSE(SdlInputAdapter::Translate(focus, 1, 1, 0, none));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_FALSE(SdlInputAdapter::Translate(quit, 1, 1, 0, none));
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace zeve

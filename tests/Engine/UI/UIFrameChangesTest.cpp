// The interface tells the renderer when it looks different, so an idle screen with a phone on it
// is still drawn only when something on it changed.
#include <gtest/gtest.h>

#include <functional>

#include "Engine/Render/FrameChanges.h"
#include "UIFixture.h"

namespace zeve::test {
namespace {

class UIFrameChangesTest : public UIFixture {
 protected:
  bool Drawn() {
    Frame();
    return FrameChanges::TakeFrame(1920, 1080);
  }
};

TEST_F(UIFrameChangesTest, OnlyFramesThatChangeTheInterfaceAreDrawn) {
  GameObject& box = Box("Panel");
  Image& img = *box.GetComponent<Image>();
  EXPECT_TRUE(Drawn());
  EXPECT_FALSE(Drawn());

  struct Case {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"colour field", [&] { img.color = Color{1, 0, 0, 1}; }},
      {"tint field", [&] { img.tint = Color{0.5f, 0.5f, 0.5f, 1}; }},
      {"position", [&] { RectTransform::Ensure(box).SetAnchoredPosition({40, 0}); }},
      {"hidden", [&] { box.SetActive(false); }},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_TRUE(Drawn()) << c.what;
    EXPECT_FALSE(Drawn()) << c.what << ", the frame after";
  }
}

}  // namespace
}  // namespace zeve::test

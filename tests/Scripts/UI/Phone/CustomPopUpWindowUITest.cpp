// The online pop-up's windows: frames, the visit reward's boxes, emotes, and mails it refuses.
#include <gtest/gtest.h>

#include "Engine/Render/Sprite.h"
#include "Engine/UI/UIFixture.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/CustomPopUpWindowUI.h"

namespace zeve::test {

// Feeds mail strings to the online pop-up and checks what the player would see: which frame is
// drawn, which reward boxes are on and whether the collect callback has run. The fixture wires one
// window by hand for each test, and within a test the same window is shown repeatedly, so state
// left by one mail would be noticed in the next. Accepted rewards wait for the collect button,
// emotes collect at once, and refused mails never collect.
class CustomPopUpWindowUITest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    GameObject& host = Node("Popup");
    panel = &Box("Panel", &host, {0, 0}, {700, 500});
    panel->SetActive(false);
    window = &host.AddComponent<CustomPopUpWindowUI>();
    window->panel = panel;
    // The frame is the panel's own image, and its sprite is what tells a normal window from an
    // error one.
    window->background = panel->GetComponent<Image>();
    window->originalWindowSprite = Sprite::Load("UI/Hud/window.svg");
    window->errorWindowSprite = Sprite::Load("UI/Hud/window_error.svg");
    window->infoText = &Node("Info", panel).AddComponent<Text>();
    window->doneButton = &Box("Done", panel).AddComponent<CustomButton>();
    window->collectButton = &Box("Collect", panel).AddComponent<CustomButton>();
    starBox = &Node("Stars", panel);
    moneyBox = &Node("Money", panel);
    window->starBox = starBox;
    window->moneyBox = moneyBox;
    window->starText = &Node("StarText", starBox).AddComponent<Text>();
    Frame();
  }
  // Compared by pointer with the two sprites loaded in SetUp, so the window has to assign those
  // very objects.
  const Sprite* Frame_() const { return window->background.Get(*window)->sprite(); }
  GameObject* panel = nullptr;
  GameObject* starBox = nullptr;
  GameObject* moneyBox = nullptr;
  CustomPopUpWindowUI* window = nullptr;
};

TEST_F(CustomPopUpWindowUITest, VisitRewardsShowOnlyWhatTheyGive) {
  struct Case {
    const char* mail;
    bool stars, money;
  };
  // Zero and negative amounts are still valid mails: the call returns true and collecting works,
  // but with -5 as with 0 no box is shown.
  const Case cases[] = {{"VR,5,0", true, false}, {"VR,0,0", false, false}, {"VR,-5,0", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mail);
    // The counter lives for one pass while the window outlives it, so this callback must not be
    // run in a later pass.
    int collected = 0;
    EXPECT_TRUE(window->ShowReceiveVisitRewardWindow("Thanks", c.mail, [&] { ++collected; }));
    EXPECT_EQ(starBox->activeSelf(), c.stars);
    EXPECT_EQ(moneyBox->activeSelf(), c.money);
    if (c.stars) {
      EXPECT_EQ(window->starText.Get(*window)->text(), "5");
    }
    window->collectButton.Get(*window)->onClick.Invoke();
    EXPECT_EQ(collected, 1);
  }
}

TEST_F(CustomPopUpWindowUITest, ARefusedMailShowsTheErrorWindowAndTheNextWindowIsNormal) {
  // No inventory here: no gift names a known ingredient.
  int collected = 0;
  for (const char* mail : {"Milk,5,hi", "VR,lots,0", "EM,99,hi", "FL,1,2"}) {
    SCOPED_TRACE(mail);
    // A search with rfind from position 0 is a starts-with test. The mail without one of the three
    // prefixes goes to the item window.
    const bool shown = std::string(mail).rfind("VR", 0) == 0 ? window->ShowReceiveVisitRewardWindow("t", mail, [&] { ++collected; })
                       : std::string(mail).rfind("EM", 0) == 0 ? window->ShowEmoteWindow("t", mail, [&] { ++collected; })
                       : std::string(mail).rfind("FL", 0) == 0 ? window->ShowReceiveEmployeeWindow("t", mail, [&] { ++collected; })
                                                                 : window->ShowReceiveItemWindow("t", mail, [&] { ++collected; });
    EXPECT_FALSE(shown);
    EXPECT_TRUE(panel->activeSelf()) << "the information window is up";
    EXPECT_EQ(Frame_(), window->errorWindowSprite);
    EXPECT_FALSE(window->collectButton.Get(*window)->gameObject().activeSelf());
  }
  // One counter serves all four mails, so a single call for any of them would show here.
  EXPECT_EQ(collected, 0);
  // The error frame is still up from the last refusal; an ordinary window has to put the original
  // one back itself.
  window->ShowInfomationWindow("Hello", "All good", nullptr, false);
  EXPECT_EQ(Frame_(), window->originalWindowSprite);
}

TEST_F(CustomPopUpWindowUITest, AnEmoteCollectsAtOnceAndShowsNoWindow) {
  int collected = 0;
  EXPECT_TRUE(window->ShowEmoteWindow("Hi", "EM,1,hello", [&] { ++collected; }));
  EXPECT_EQ(collected, 1);
  EXPECT_FALSE(panel->activeSelf());
  // With no listener left on the button, a later click cannot collect the same emote again.
  EXPECT_EQ(window->collectButton.Get(*window)->onClick.Count(), 0u);
}

}  // namespace zeve::test

// The café-name field: what the player types is held to the name limit, cleaned and committed
// when editing ends; a profane name opens the warning and the default is stored.
#include <gtest/gtest.h>

#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Scripts/RestaurantName/RestaurantNameManager.h"
#include "Scripts/RestaurantName/RestaurantNameUI.h"
#include "Scripts/Text/ProfanityFilter.h"
#include "tests/Engine/UI/UIFixture.h"

namespace zeve::test {
namespace {

// Wires a name field, a warning window and the two managers together as a scene, then drives them
// with real clicks and key presses, so focus and end of editing are tested along with the name
// rules.
class RestaurantNameUITest : public UIFixture {
 protected:
  void SetUp() override {
    // The base sets up first, as the helpers below build into its world.
    UIFixture::SetUp();
    GameObject& managers = world.Create("Managers");
    managers.AddComponent<ProfanityFilter>().SetLists("\"darn\"", "\"heck\"");
    names = &managers.AddComponent<RestaurantNameManager>();
    GameObject& go = Box("Field", nullptr, {0, 0}, {600, 80});
    Node("Label", &go, {0, 0}, {580, 70}).AddComponent<Text>();
    field = &go.AddComponent<InputField>();
    field->textComponentPath = "Label";
    GameObject& window = Node("Warning", nullptr, {0, 300});
    Node("Question", &window).AddComponent<Text>();
    warning = &window.AddComponent<ConfirmWindowUI>();
    // The path starts at the window's own object, which is why Question is made as its child.
    warning->confirmText = zeve::SceneRef<Text>("./Question");
    // Starts hidden, so that an open window later means a name was refused.
    window.SetActive(false);
    ui = &go.AddComponent<RestaurantNameUI>();
    ui->nameInputField = field;
    ui->warningWindow = warning;
    ui->badWordWarningText = zeve::LocalizedString(std::string("RestaurantName/BadWordWarning"));
    // Runs only when all references are set, so the components do not start half wired.
    Frame();
  }
  // Focus the field, type, and leave it with Enter.
  void Type(const std::string& typed) {
    Click(Screen({0, 0}));
    // Replaces the whole text, so nothing of the previous case's name stays in the field.
    field->SetText(typed);  // as a paste would
    feeder.KeyDown(Key::Enter);
    feeder.KeyUp(Key::Enter);
    feeder.Update();
  }

  RestaurantNameManager* names = nullptr;
  InputField* field = nullptr;
  ConfirmWindowUI* warning = nullptr;
  RestaurantNameUI* ui = nullptr;
};

TEST_F(RestaurantNameUITest, EditingEndsWithTheCommittedName) {
  // SetUp gives the field no limit, so this checks that one is in place once the UI component has
  // run.
  EXPECT_EQ(field->characterLimit, static_cast<int>(RestaurantNameManager::kMaxNameLength));
  struct Case {
    std::string typed, stored;
    bool warned;
  };
  // Tab and newline vanish without leaving a space, so "Moss\tand\nMuffin" becomes one word, and
  // 30 letters are cut to 24.
  const Case cases[] = {
      {"Moss & Muffin", "Moss & Muffin", false},
      {"", RestaurantNameManager::kDefaultName, false},
      {"Moss\tand\nMuffin", "MossandMuffin", false},
      {"What the heck", RestaurantNameManager::kDefaultName, true},
      {std::string(30, 'a'), std::string(24, 'a'), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Closed before each case, or the warning from "What the heck" would still be open in the next
    // one.
    warning->gameObject().SetActive(false);
    Type(c.typed);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(names->restaurantName, c.stored);
    EXPECT_EQ(field->text(), c.stored) << "the field shows what was stored";
    EXPECT_EQ(warning->IsOpen(), c.warned);
  }
  EXPECT_EQ(warning->confirmText.Get(*warning)->term(), "RestaurantName/BadWordWarning");
  // A copy taken after the last case, when it holds 24 letters, so a change made by
  // SetRestaurantName would show in the comparison.
  const std::string stored = names->restaurantName;
  ui->SetRestaurantName("Tulip Box");
  EXPECT_EQ(field->text(), "Tulip Box");
  EXPECT_EQ(names->restaurantName, stored) << "showing a name stores nothing";
}

}  // namespace
}  // namespace zeve::test

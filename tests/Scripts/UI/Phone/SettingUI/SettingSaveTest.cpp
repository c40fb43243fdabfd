// The settings app's save and title buttons over the save test world: the save button only for a
// save of this version, the title button saving only a slot that has a file, and neither while a
// friend's café is visited.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Engine/Core/SceneManager.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/SettingUI/SettingUI.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "support/SceneObject.h"
#include "tests/Scripts/Save/SaveTestWorld.h"

namespace {

using savetest::SaveWorld;
using UI::SettingUI;

struct SettingsSaveWorld : SaveWorld {
  // A run whose slot 0 holds `version` (none: no file) with 500 money.
  void Run(const char* version) {
    if (version) WriteSlot(0, 500, version);
    Start();
    phone = &Create("Phone").AddComponent<UIPhone>();
    zeve::GameObject* go = zeve::SceneManager::Instantiate(zeve::test::SceneObject("SettingUI"), nullptr);
    app = go ? go->GetComponent<SettingUI>() : nullptr;
    ASSERT_NE(app, nullptr);
    Step();
    app->OpenUI();
    Step();
  }
  bool Clickable(zeve::SceneRef<CustomButton>& ref) { return ref.Get(*app)->IsInteractable(); }

  UIPhone* phone = nullptr;
  SettingUI* app = nullptr;
};

TEST(SettingsSaveTest, TheSaveButtonWantsASaveOfThisVersion) {
  struct Case {
    const char* version;
    bool clickable;
  } const cases[] = {{nullptr, false}, {"0.9", false}, {"1.0", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version ? c.version : "no save");
    SettingsSaveWorld w;
    w.Run(c.version);
    EXPECT_EQ(w.Clickable(w.app->saveGameButton), c.clickable);
    if (!c.clickable) continue;
    w.money->value = 730;
    w.app->saveGameButton.Get(*w.app)->onClick.Invoke();
    EXPECT_EQ(w.StoredMoney(w.SlotPath(0)), 730);
  }
}

TEST(SettingsSaveTest, TheTitleButtonSavesOnlyASlotWithAFile) {
  {
    SettingsSaveWorld w;
    w.Run(nullptr);
    w.app->OpenMainMenu();
    EXPECT_FALSE(std::filesystem::exists(w.SlotPath(0)));
  }
  SettingsSaveWorld w;
  w.Run("1.0");
  w.money->value = 640;
  w.app->mainMenuButton.Get(*w.app)->onClick.Invoke();
  EXPECT_EQ(w.StoredMoney(w.SlotPath(0)), 640);
  w.StepSeconds(0.5f);
  EXPECT_TRUE(w.app->IsClose());
}

TEST(SettingsSaveTest, WhileAFriendsCafeIsVisitedTheTitleButtonIsLocked) {
  SettingsSaveWorld w;
  w.Run("1.0");
  w.phone->EnableVisitZeveMode();
  EXPECT_FALSE(w.Clickable(w.app->mainMenuButton));
  w.money->value = 640;
  w.app->OpenMainMenu();  // as a stray call would
  w.StepSeconds(0.5f);
  EXPECT_EQ(w.StoredMoney(w.SlotPath(0)), 500);
  EXPECT_FALSE(w.app->IsClose());  // nothing left for the title
  w.phone->DisableVisitZeveMode();
  EXPECT_TRUE(w.Clickable(w.app->mainMenuButton));
}

}  // namespace

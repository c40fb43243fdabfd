#pragma once
// The title screen over the café world, and Continue, the one routine that hands control to play.
//
// Pages: main (play, settings, manual, exit) → save slots → (filled slot) play, or (empty slot)
// the new-game page → start → transition → play or tutorial. The page objects come from the
// `panelTemplate` interface template, copied under this object when it wakes; the references
// below are paths inside that copy. isOpenMainMenu is true while the title has control.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class SaveSlotsUI;
class NewGamePageInMainMenu;
namespace UI {
class UIApp;
}

class MainMenuUI : public Singleton<MainMenuUI> {
 public:
  std::string panelTemplate;  // interface template holding the pages; empty: they are in the scene
  zeve::SceneRef<zeve::GameObject> panel, mainPage, continuePage;
  zeve::SceneRef<SaveSlotsUI> saveSlotsUI;
  zeve::SceneRef<NewGamePageInMainMenu> newGamePage;
  zeve::SceneRef<zeve::Image> gameLogoImage;
  const zeve::Sprite* gameLogoSprite = nullptr;
  const zeve::Sprite* gameLogoJPSprite = nullptr;
  const zeve::Sprite* gameLogoSCSprite = nullptr;
  const zeve::Sprite* gameLogoTCSprite = nullptr;
  zeve::SceneRef<CustomButton> newGameButton, exitButton, manualButton, settingButton;
  zeve::SceneRef<CustomButton> continueBackButton;  // the slot page's way back to the main page
  zeve::SceneRef<UI::UIApp> settingUI;
  // Link settings: only https: addresses open. The manual is a document of the data folder, one
  // per language: <manualFolder>/<language code>.html, the English one for a language without.
  std::string discordLink, bugAndFeedbackLink, bugAndFeedbackLinkSC;
  std::string manualFolder = "Documents/Manual";
  ZEVE_FIELDS(panelTemplate, panel, mainPage, continuePage, saveSlotsUI, newGamePage, gameLogoImage, gameLogoSprite,
              gameLogoJPSprite, gameLogoSCSprite, gameLogoTCSprite, newGameButton, exitButton, manualButton,
              settingButton, continueBackButton, settingUI, discordLink, bugAndFeedbackLink, bugAndFeedbackLinkSC,
              manualFolder)

  bool isOpenMainMenu = false;

  void Awake() override;
  void OnDestroy() override;

  // Called once by the start-up loader after the world and interface scenes have loaded.
  void OpenFirst();
  void OpenMainPage();
  void OpenContinuePage();  // the save slots
  void OpenNewGamePage();
  void NewGame();
  // Into play: from the slots, the new game without tutorial, and a friend's café.
  void Continue();
  // Back to the title; the café keeps running behind it.
  void Open();
  bool GetIsMainMenuOpen();
  void HidePanel() { Show(panel, false); }
  // An empty slot's click: the new café will be saved there; leaving the page gives back the
  // slot that was current.
  void PickEmptySlot(int slot);
  // Continue when the current slot holds a café of this version; otherwise says so and opens
  // the new-game page for it. False when there was nothing to continue.
  bool ContinueSavedCafe();
  void SetGameLogoByLanguage();
  void Setting();
  void ExitGame();
  void OpenDiscordLink();
  void OpenManualLink();
  // The manual's document for a language (the English one when that language has none).
  std::filesystem::path ManualDocument(const std::string& languageCode) const;
  void OpenBugAndFeedbackLink();

  // The logo of a language code ("ja", "zh-CN", "zh-TW"; anything else the default).
  const zeve::Sprite* LogoFor(const std::string& languageCode) const;

 private:
  void Show(zeve::SceneRef<zeve::GameObject>& ref, bool shown);
  void SetWorldControl(bool playing);
  std::vector<zeve::Subscription> bound_;
};

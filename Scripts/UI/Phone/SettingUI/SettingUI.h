#pragma once
// The settings app: general (zoom, interface size, task bar, frame rate, vertical sync, staff
// names, phone side, full screen, always on top, display, minimise, reset, save, the title, quit
// and three links), sound (thirteen volume sliders), language (one row per language) and the
// live-stream page, which hands over to the streamer settings app.
//
// It holds almost nothing itself: every value lives in the window controller, the interface
// scale, the volume manager, the save system or the phone; the app wires controls to them and
// keeps its texts in step with their events. It is the one listener of the zoom, interface-size
// and task-bar keys, so its object stays active from start-up (only its panel hides) and the keys
// work with the app closed, on the title screen too.
//
// The app opens as a window over the screen, scaling in and out in 0.2 s; opened through the
// phone, its close then takes the phone back to the grid (back) or closes it (close button).
#include <string>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/FieldsWide.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/UI/Base/UIBase.h"
#include "Scripts/UI/Phone/SettingUI/VolumeSlider.h"

namespace zeve {
class Dropdown;
class Image;
class InputField;
class Text;
class Toggle;
}  // namespace zeve
class CustomButton;
class LongClickButton;

namespace UI {

class SettingUI : public UIApp {
 public:
  std::string panelTemplate;  // interface template of the pages; empty: they are in the scene

  // ---- action buttons ----
  zeve::SceneRef<CustomButton> mainMenuButton, exitButton, changeDisplayButton, saveGameButton, resetButton,
      discordButton, bugAndFeedbackButton, manualButton, minimizeButton, closeButton;
  // ---- page buttons (the tabs), with hover texts ----
  zeve::SceneRef<CustomButton> generalButton, soundButton, languageButton, livestreamButton;
  // ---- window ----
  zeve::SceneRef<zeve::Text> AlwaysOnTopText;
  zeve::SceneRef<zeve::Toggle> AlwaysOnTopToggle, fullscreenToggle;
  // ---- zoom ----
  zeve::SceneRef<zeve::Text> zoomText;
  zeve::SceneRef<zeve::Image> zoomImage;
  zeve::SceneRef<CustomButton> zoomIn, zoomOut;
  // ---- task bar ----
  zeve::SceneRef<LongClickButton> taskbarPlusButton, taskbarMinusButton;
  zeve::SceneRef<zeve::Text> taskbarText;
  zeve::SceneRef<zeve::InputField> taskbarInputField;
  zeve::SceneRef<zeve::Image> taskbarImage;
  // ---- interface size ----
  zeve::SceneRef<CustomButton> uiSizePlusButton, uiSizeMinusButton;
  zeve::SceneRef<zeve::Text> uiSizeText;
  zeve::SceneRef<zeve::Image> uiSizeImage;
  // ---- sound page ----
  Setting::VolumeSlider masterVolume, musicVolume, sfxVolume, ambientVolume, customAmbientVolume;
  Setting::VolumeSlider rainAmbientVolume, seaAmbientVolume, windAmbientVolume, birdAmbientVolume,
      cricketAmbientVolume, fireplaceAmbientVolume, keyboardAmbientVolume, waterfallAmbientVolume;
  // ---- display ----
  zeve::SceneRef<zeve::Toggle> VSyncToggle, showStaffName, LeftSideUIToggle;
  zeve::SceneRef<zeve::Dropdown> fpsDropdown;
  // ---- panels ----
  zeve::SceneRef<zeve::GameObject> backgroundPanel, generalPage, soundPage, languagePage;
  // ---- language page ----
  std::vector<Setting::LanguageGroup> languageGroups;
  std::string languageRowTemplate;  // interface template of one row (a LanguageButton)
  zeve::SceneRef<zeve::GameObject> languagesPanel;
  // ---- hover ----
  zeve::Vector2 hoverOffset{0, 60};
  zeve::LocalizedString generalString, soundString, languageString, livestreamString;
  // ---- disabled look ----
  const zeve::Sprite* normalTextBoxSprite = nullptr;
  const zeve::Sprite* disableTextBoxSprite = nullptr;
  zeve::Color normalTextColor{0.36f, 0.23f, 0.16f, 1};
  zeve::Color disableTextColor{0.62f, 0.58f, 0.54f, 1};
  // ---- live stream ----
  zeve::SceneRef<UIApp> streamUI;  // the streamer settings app; its tab hides while there is none

  ZEVE_FIELDS_2((panelTemplate, mainMenuButton, exitButton, changeDisplayButton, saveGameButton, resetButton,
                 discordButton, bugAndFeedbackButton, manualButton, minimizeButton, closeButton, generalButton,
                 soundButton, languageButton, livestreamButton, AlwaysOnTopText, AlwaysOnTopToggle, fullscreenToggle,
                 zoomText, zoomImage, zoomIn, zoomOut, taskbarPlusButton, taskbarMinusButton, taskbarText,
                 taskbarInputField, taskbarImage, uiSizePlusButton, uiSizeMinusButton, uiSizeText, uiSizeImage),
                (masterVolume, musicVolume, sfxVolume, ambientVolume, customAmbientVolume, rainAmbientVolume,
                 seaAmbientVolume, windAmbientVolume, birdAmbientVolume, cricketAmbientVolume, fireplaceAmbientVolume,
                 keyboardAmbientVolume, waterfallAmbientVolume, VSyncToggle, fpsDropdown, showStaffName,
                 LeftSideUIToggle, backgroundPanel, generalPage, soundPage, languagePage, languageGroups,
                 languageRowTemplate, languagesPanel, hoverOffset, generalString, soundString, languageString,
                 livestreamString, normalTextBoxSprite, disableTextBoxSprite, normalTextColor, disableTextColor,
                 streamUI, uiName, uiSprite, canvasGroup, panel))

  std::vector<Setting::LanguageButton*> languageGroupButtons;  // filled at set-up
  bool isOpenLiveStream = false;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  void OpenUI() override;
  void CloseUI() override;
  bool IsCloseUnderWay() const override { return closing_; }

  void OpenGeneral();
  void OpenSound();
  void OpenLanguage();
  void OpenLiveStream();
  void CloseLiveStream();

  void SaveGame();
  // Saves first when the slot has a file; refused while a friend's café is visited.
  void OpenMainMenu();
  void ExitGame();

  void SetZoom(bool isZoomOut);
  void SetUIZoom(bool isZoomOut);
  void SetTaskbarHeight(bool isUp);
  // A typed height: a whole number (a trailing "px" allowed); anything else changes nothing.
  void SubmitTaskbar(const std::string& text);
  void SetZoomText();
  void SetTaskbarText();
  void SetUISizeText();
  void SetAlwaysOnTop(bool value);
  void SetFullscreen(bool value);
  void SetFullscreenSetting(bool value);
  void UpdateFullscreenToggle();
  void UpdatLeftSideUIToggle();
  void ChangeMonitor();
  // The rows, then a new name for the next hiring candidate.
  void CheckCurrentLanguage();
  void RefreshLanguageRows();

  void HoldGeneralButton();
  void HoldSoundButton();
  void HoldLanguageButton();
  void HoldLiveStreamButton();
  void HoldTypeButton(const std::string& text, CustomButton* target, zeve::Vector2 offset);
  void ExitHoldTypeButton();

  // "{0:0.00}" and "{0}px" as the app writes them.
  static std::string TwoDecimals(float value);
  static std::string Pixels(float value);
  // The whole number a typed task-bar text holds.
  static bool ParseTaskbar(const std::string& text, int& out);

 private:
  void SetUp();
  void Listen();
  void StopListening();
  void ShowPage(int page);
  void ShowBackground(bool shown);
  void Close(bool phoneFollowsUp);
  void RefreshControls();
  void FillFpsDropdown();
  std::vector<Setting::VolumeSlider*> Sliders();

  bool setUp_ = false;
  bool closing_ = false;
  zeve::TweenHandle scale_;
  std::vector<zeve::Subscription> bound_;  // the controls' own events, for the object's life
  // Listened to while active; each source is joined once it exists.
  zeve::Ref<zeve::Behaviour> window_, scale2_, input_, phone_;
  std::vector<zeve::Subscription> windowEvents_, scaleEvents_, inputEvents_, phoneEvents_;
  bool listening_ = false;
};

}  // namespace UI

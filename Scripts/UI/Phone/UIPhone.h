#pragma once
// The phone at the side of the screen through which the player reaches every app. It builds one
// slot per app of `allUI`, slides open and closed (upDownTime, out-cubic) with its content fading
// (fadeTime), shows an app in place of the grid, goes back, closes an app with the phone, opens
// apps for clicks in the café (waiting for a building app's rescan-and-close first), shows "new"
// marks, keeps the background stage (walls and scenery, preference "closeBackgroundStage"), and
// lays itself out docked right, docked left (mirrored) or as the full-screen strip.
//
// Designer references are paths (SceneRef); a reference left empty is skipped where it is used,
// so the phone also runs with only the parts a scene or a test gives it.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/FieldsWide.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Core/JsonMacros.h"
#include "Scripts/Building/Zone/ShopZone.h"
#include "Scripts/UI/Base/AppHost.h"
#include "Scripts/UI/Phone/WarningText.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

namespace zeve {
class CanvasGroup;
class RectTransform;
class Image;
class ScrollRect;
}  // namespace zeve
class AppSlot;
class CustomButton;
class DayCircleUI;
class DailyTotalSummaryUI;
class NewMenuUI;
class ReviewUI;
class UnlockRewardUI;
class WarningPopupUI;
class HelpDescriptionUI;
class ConfirmWindowUI;
class PointArrowUI;
class TipJarUI;
class DescriptionHoverButtonUI;
class RestaurantNameUI;
class PomodoroUI;
class VisitZeveUI;
class ManageMenuUI;
class ManageEmployeeUI;
class EmployeeData;
namespace zeve {
class Text;
}

namespace UI {
class UIApp;
class UITutorial;
class UIBuilding;
class UIStation;
class UIBuildingFarm;
class FullscreenUIManager;
class SettingUI;
}  // namespace UI
namespace Zone::UI {
class UIZone;
}

// A world-arrow cell of the tutorial: the arrow hook's name, its zone and grid cell.
struct TutorialArrowCell {
  std::string name;
  Zone::ShopZone zone = Zone::ShopZone::Diner;
  int x = 0, y = 0;
};
ZEVE_JSON_TYPE_WITH_DEFAULT(TutorialArrowCell, name, zone, x, y)
// The cells of the new-game grid (diner 0-9, kitchen 10-15, farm 16-23; row 3 the back row).
std::vector<TutorialArrowCell> DefaultTutorialArrowCells();

class UIPhone : public Singleton<UIPhone>, public UI::AppHost {
 public:
  // ---- panels and motion ----
  zeve::SceneRef<zeve::RectTransform> panel;  // the body that slides between the two markers
  zeve::SceneRef<zeve::RectTransform> closePosition, openPosition;
  zeve::SceneRef<zeve::RectTransform> currentPanel, actualPanel, background, phonePanel;
  zeve::SceneRef<zeve::GameObject> appPanel;  // the app grid page
  zeve::SceneRef<zeve::CanvasGroup> mainCanvasGroup;
  zeve::SceneRef<zeve::GameObject> beforeOpenUIObject, beforeOpenUI2Object;  // HUD while closed
  zeve::SceneRef<zeve::CanvasGroup> optionalGroup;  // more HUD, full-screen mode only
  float upDownTime = 0.5f;
  float fadeTime = 0.25f;

  // ---- buttons and marks ----
  zeve::SceneRef<CustomButton> openButton, closeButton, backButton, innerBackButton;
  zeve::SceneRef<zeve::RectTransform> openButtonNotification;
  zeve::SceneRef<zeve::GameObject> notificationImage;
  zeve::SceneRef<CustomButton> storageCustomButton, settingCustomButton, backgroundButton;
  zeve::LocalizedString refrigeratorString, settingsString, backgroundString;
  zeve::Vector2 hoverOffset, hoverRefrigeratorOffset;
  zeve::SceneRef<zeve::GameObject> descriptionHover;  // the one hover text: an object with a Text
  const zeve::Sprite* closeBgSprite = nullptr;     // stage 2
  const zeve::Sprite* closeSkyBgSprite = nullptr;  // stage 1
  const zeve::Sprite* openBgSprite = nullptr;      // stage 0

  // ---- apps ----
  std::vector<zeve::SceneRef<UI::UIApp>> allUI;  // the slots' order
  std::string appSlot;                           // template of a slot (Data/Templates/<name>.json)
  zeve::SceneRef<zeve::GameObject> appSlotSpawn;
  zeve::SceneRef<zeve::GameObject> arrowUp, arrowDown;
  bool isPageUp = true;
  zeve::SceneRef<UI::UIApp> storageUIApp, radioUIApp, settingUIApp, expandZoneUI;
  // Paths of the tutorial overlay, the diner building, kitchen and farm apps and the saving panel.
  std::string tutorialUIPath;
  std::string uiBuildingPath;
  std::string savingPanel;
  std::string uiStationPath, uiBuildingFarmPath;

  // ---- layouts ----
  zeve::Color fullscreenBackgroundColor{0.95f, 0.88f, 0.76f, 1};
  zeve::SceneRef<UI::FullscreenUIManager> fullscreenUIManager;
  zeve::SceneRef<zeve::RectTransform> fullscreenUIReference;  // height: 0 maximised, 540 minimised
  zeve::SceneRef<zeve::RectTransform> fullscreenGameplayReference;
  zeve::SceneRef<zeve::RectTransform> fullscreenOpenButtonPosition, fullscreenCloseButtonPosition, fullscreenClockPosition;
  std::vector<zeve::SceneRef<zeve::GameObject>> fullscreenDisableObjects, fullscreenEnableObjects;
  const zeve::Sprite* openButtonSprite = nullptr;
  const zeve::Sprite* openButtonSprite_Selected = nullptr;
  const zeve::Sprite* closeButtonSprite = nullptr;
  const zeve::Sprite* closeButtonSprite_Selected = nullptr;
  const zeve::Sprite* fullscreenOpenButtonSprite = nullptr;
  const zeve::Sprite* fullscreenOpenButtonSprite_Selected = nullptr;
  const zeve::Sprite* fullscreenCloseButtonSprite = nullptr;
  const zeve::Sprite* fullscreenCloseButtonSprite_Selected = nullptr;
  zeve::Vector2 fullscreenOpenButtonNotificationPosition{-22, 16};
  float fullscreenOpenCloseButtonOffset = -5;
  zeve::SceneRef<zeve::GameObject> minimizeScrollView;

  // ---- HUD and overlays (paths; empty ones are skipped) ----
  zeve::SceneRef<WarningPopupUI> warningPopupUI;
  zeve::SceneRef<HelpDescriptionUI> mainHelpDescriptionUI;
  zeve::SceneRef<ConfirmWindowUI> confirmWindow;  // the apps' yes/no window, closed with the phone
  zeve::SceneRef<UI::UIApp> streamCommandUI;  // the on-stream command overlay; may be empty
  zeve::SceneRef<PointArrowUI> pointArrowUI;
  zeve::SceneRef<TipJarUI> tipJarUI;
  zeve::SceneRef<zeve::RectTransform> openCloseButton;  // the HUD's open/close button panel
  zeve::SceneRef<RestaurantNameUI> restaurantNameUI;     // the café-name field, when the scene has one
  zeve::SceneRef<zeve::Text> restaurantNameText;         // the phone's header: the café's name
  // ---- visits ----
  zeve::SceneRef<zeve::GameObject> moneyTipUI;  // the HUD's money and tip jar, hidden while visiting
  zeve::SceneRef<zeve::RectTransform> VisitZeveDisablePanel;  // hidden while visiting in the strip
  int starbubbleAmount = 2;  // of the bubbles spawned, how many are surely star bubbles
  int bubbleAmount = 5;      // bubbles per friend per day
  // ---- tutorial (UIPhoneTutorial.cpp) ----
  std::vector<TutorialArrowCell> tutorialArrowCells = DefaultTutorialArrowCells();
  static constexpr float defaultScreenRatio = 2.1111112f;  // 19:9

  ZEVE_FIELDS_2((panel, closePosition, openPosition, currentPanel, actualPanel, background, phonePanel, appPanel, mainCanvasGroup, beforeOpenUIObject, beforeOpenUI2Object, optionalGroup, upDownTime, fadeTime, openButton, closeButton, backButton, innerBackButton, openButtonNotification, notificationImage, storageCustomButton, settingCustomButton, backgroundButton, refrigeratorString, settingsString, backgroundString, hoverOffset, hoverRefrigeratorOffset, descriptionHover, closeBgSprite, closeSkyBgSprite, openBgSprite, allUI, appSlot, appSlotSpawn, arrowUp, arrowDown, isPageUp, storageUIApp, radioUIApp, settingUIApp, expandZoneUI, tutorialUIPath, uiBuildingPath, savingPanel, uiStationPath, uiBuildingFarmPath),
                (isFullscreenMode, isLeftUI, fullscreenBackgroundColor, fullscreenUIManager, fullscreenUIReference, fullscreenGameplayReference, fullscreenOpenButtonPosition, fullscreenCloseButtonPosition, fullscreenClockPosition, fullscreenDisableObjects, fullscreenEnableObjects, openButtonSprite, openButtonSprite_Selected, closeButtonSprite, closeButtonSprite_Selected, fullscreenOpenButtonSprite, fullscreenOpenButtonSprite_Selected, fullscreenCloseButtonSprite, fullscreenCloseButtonSprite_Selected, fullscreenOpenButtonNotificationPosition, fullscreenOpenCloseButtonOffset, minimizeScrollView, warningPopupUI, mainHelpDescriptionUI, confirmWindow, pointArrowUI, tipJarUI, openCloseButton, restaurantNameUI, restaurantNameText, moneyTipUI, VisitZeveDisablePanel, starbubbleAmount, bubbleAmount, tutorialArrowCells, streamCommandUI))

  // ---- state ----
  std::vector<zeve::Ref<AppSlot>> allAppSlots;  // index for index with allUI
  zeve::Ref<AppSlot> buildingButton, farmButton, stationButton;
  zeve::Ref<UI::UIApp> currentUiApp;
  // The tutorial is asked for on every click and tab switch: found by its path once, then held.
  mutable zeve::Ref<UI::UITutorial> tutorialCache_;
  mutable std::string tutorialCachePath_;
  bool isOpen = false;
  bool isOpenApp = false;    // an app shows instead of the grid (kept over a close-button close)
  bool isOpenClose = false;  // a slide or a maximise runs: the open-menu key waits
  bool isCannotOpenUI = false;
  bool isTutorial = false;
  int closeBackgroundStage = 0;  // 0, 1 or 2
  bool isCloseBg = true;         // the walls are shown (stages 0 and 1)
  bool isVisitZeve = false;      // a friend's café is shown: nothing is saved
  bool isFullscreenMode = false;
  bool isMaximize = false;
  bool isLeftUI = false;
  zeve::Action<> onClickBuild, onClickOpen;
  zeve::Action<> onClickOpenRestaurant;  // the HUD's Open started a day
  zeve::Action<> onVisitZeveEnable, onVisitZeveDisable;
  zeve::Action<> onFullscreenEnable, onFullscreenDisable, onLeftSideUIEnable, onLeftSideUIDisable;
  zeve::Vector2 originalCloseButtonPosition, originalCloseButtonSize, originalOpenButtonPosition,
      originalOpenButtonSize, originalOpenButtonNotificationPosition, originalClockPosition;

  // True while a friend's café is visited (false without a phone).
  static bool IsVisitZeve() { return Instance && Instance->isVisitZeve; }

  // The first of each among the phone object's children when it wakes, unless set by code.
  zeve::Ref<DayCircleUI> dayCircleUI;
  zeve::Ref<DailyTotalSummaryUI> dailyTotalSummaryUI;  // else the first among allUI
  zeve::Ref<NewMenuUI> newMenuUI;
  zeve::Ref<UnlockRewardUI> unlockRewardUI;
  zeve::Ref<ReviewUI> reviewUI;  // else the first among allUI
  zeve::Ref<Zone::UI::UIZone> uiZone;
  zeve::Ref<PomodoroUI> pomodoroUI;  // the focus timer: ticked every frame, shown or not
  zeve::Ref<VisitZeveUI> visitZeveUI;
  zeve::Ref<ManageMenuUI> manageMenuUI;  // the menu app
  zeve::Ref<ManageEmployeeUI> manageEmployeeUI;  // the employee app
  zeve::Ref<UI::UIApp> dressUpEmployee;          // the dress-up app, when the phone holds one
  ManageEmployeeUI* manageEmployee() const;
  PomodoroUI* GetPomodoroUI() const;
  NewMenuUI* GetNewMenuUI() const;

  void Awake() override;
  void Start() override;
  float AppFadeTime() const override { return fadeTime; }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  // Found at each call from the designer paths; null when absent.
  UI::UITutorial* tutorialUI() const;
  UI::UIBuilding* uiBuilding() const;
  UI::UIStation* uiStation() const;
  UI::UIBuildingFarm* uiBuildingFarm() const;
  // Whether the app is the diner building app or the kitchen app, which close only after a
  // rescan of the path graph and then return to the grid (or close the phone) themselves.
  bool IsRescanApp(const UI::UIApp* app) const;

  // ---- opening and closing ----
  void OpenUI(bool isSnap);
  void CloseUI();
  void OpenUIApp(UI::UIApp* uiApp);
  void OpenUIApp();
  void CloseUIApp();       // the back button
  void ClosePhoneAndApp();  // the close button
  void BackToMenu();
  void OpenAndCloseMenu();  // the open-menu key
  void NewGame();
  // Shows the café's name in the name field and the phone's header.
  void UpdateSetRestaurantNameText();
  void MovePageTo(bool isUp);
  // A paging arrow: the grid moves one row up or down.
  void ClickPage(bool isUp);

  // ---- apps opened from the café ----
  void OpenStorageUIFromFridge();
  void OpenRadioUIFromJukebox();
  // Opens the zone-expansion app; false (logged) when the scene has none.
  bool OpenExpansionUIFromSign();
  // Opens `target` (made current) once the phone is open and any building app has closed.
  void OpenAppFromCafe(UI::UIApp* target);
  // The focus timer's outside panel: the phone opens and then the timer's set-time panel, the
  // current app left as it was.
  void OpenSetTimerPanelFromPomodoroButton();
  // From the dishes overview: the app on show closes (the phone stays open) and the menu app opens.
  void OpenManageMenuAndCloseShowMenu();
  // The employee app opens (the app on show closes, the phone stays open) with that employee's
  // row selected.
  void OpenManageEmployeeUI(const EmployeeData& employee);
  // The app on show closes (the phone stays open) and the dress-up app opens on that employee;
  // nothing (logged) while the phone holds no dress-up app.
  void OpenDressUpUI(const EmployeeData& employee);
  // The back button on the dress-up app: asks before an unapplied look is dropped, then returns
  // to the employee app on that employee. False when the app is no dress-up app (UIPhoneDressUp.cpp).
  bool LeaveDressUpUI();
  void SetDressUpEmployee(const EmployeeData& employee);
  // The settings app (settingUIApp), when it is one.
  UI::SettingUI* settingUI();
  // The inner back button stands in the back button's place and runs only the action set here.
  void SetInnerBackButtonEvent(std::function<void()> action);
  void OpenInnerBackButton();
  void CloseInnerBackButton();

  // ---- visits to a friend's café ----
  // Into visit mode: the phone (or, in the strip, its marked panel and the clock) and the money
  // and tip jar hide, the expansion signs and the open-menu key are off.
  void EnableVisitZeveMode();
  void DisableVisitZeveMode();

  // ---- marks ----
  void SetNotificationOnApp();
  void CheckNotificationInAllApp();
  void ResetNotification();
  void ChangeAppPanelLanguage();
  int notificationRefreshes = 0;  // how many times the marks were redrawn

  // ---- HUD services ----
  // The shared warning: logged ("[UIPhone]Warning: KitchenStationLimit") and shown by the
  // warning pop-up when the scene has one.
  void OpenWarningPopup(WarningText warningText);
  // A sentence the player must read, in the apps' window with one button to close it; false
  // when there is no window to show it in.
  bool ShowNotice(const std::string& text);
  void SetSavingPanel(bool value);
  void HoldTypeButton(const std::string& text, zeve::RectTransform* holdTargetTransform, zeve::Vector2 offset);
  void ExitHoldTypeButton();
  void SetBeforeOpenObject(bool value);
  void SetIsCannonOpen(bool value) { isCannotOpenUI = value; }

  // ---- tutorial hooks, bound by name to the tutorial's pages (UIPhoneTutorial.cpp) ----
  void OpenButtonForTutorial();  // everything locked but the farm slot
  void OpenStationTutorial();
  void OpenBuildingTutorial();
  void CloseButtonForTutorial();
  void CloseStationForTutorial();
  void CloseBuildingTutorial();
  void OpenRestaurantTutorial();  // every lock released
  void OnClickButton();           // an unlocked building slot during the tutorial: onClickBuild
  void SetCanInteract(bool value);
  void OnStartTutorial();
  void OnEndTutorial();
  // The finished tutorial café written to the picked slot as a fresh save; false (logged) when it failed.
  bool SaveGameFromTutorial();
  // The world arrow over the cell named so in tutorialArrowCells ("PlantCoffee", ...); hidden
  // (logged) when there is no such entry or its cell is not a floor cell of its zone.
  void OpenTutorialArrow(const std::string& name);
  void OpenPointArrowPlantCoffee() { OpenTutorialArrow("PlantCoffee"); }
  void OpenPointArrowHarvestCoffee() { OpenTutorialArrow("HarvestCoffee"); }
  void OpenPointArrowPlaceCoffeeMaker() { OpenTutorialArrow("PlaceCoffeeMaker"); }
  void OpenPointArrowPlaceMill() { OpenTutorialArrow("PlaceMill"); }
  void OpenPointArrowFoodDeliveryKitchen() { OpenTutorialArrow("FoodDeliveryKitchen"); }
  void OpenPointArrowDeliveryStationDinner() { OpenTutorialArrow("DeliveryStationDinner"); }
  void OpenPointArrowDoorDinner() { OpenTutorialArrow("DoorDinner"); }
  void OpenPointArrowTableDinner() { OpenTutorialArrow("TableDinner"); }
  void OpenPointArrowChairDinner() { OpenTutorialArrow("ChairDinner"); }
  void OpenPointArrowFoodDeliverDinner();
  void ClosePointArrow();
  void SetSpaceBarInput(bool value);
  void FadeOptionalCanvas(bool isShow);

  // ---- background ----
  void ToggleBackground();
  void SetBackground();
  void OpenBackground();
  bool GetIsCloseBackground() const { return isCloseBg; }
  void Save() const;
  void Load();

  // ---- layouts ----
  void EnableFullScreenMode();
  void DisableFullScreenMode();
  void MaximizeUIPhone();
  void MinimizeUIPhone();
  void SetScreen();
  void ToggleActiveFullscreenObject(bool fullscreen);
  void EnableLeftUI(bool withOpenUI);
  void DisableLeftUI(bool withOpenUI);
  // min((monitor width / height) / 19:9, 1); 1 for a monitor without height.
  static float ScreenRatio(int monitorWidth, int monitorHeight);

  bool IsTitleOpen() const;

 private:
  void BindButtons();
  void CreateAppSlots();
  void RecordOriginals();
  void ListenToInput();
  void StopListeningToInput();
  // The café's name in the header follows every rename; the name keeper may wake after us.
  void ListenToNames();
  void StopListeningToNames();
  void OpenFromCafe(std::function<void()> openTarget);
  void Slide(zeve::RectTransform* to, std::function<void()> onDone);
  void FadeMain(float from, float to);
  void ShowGrid();
  void ShowButton(zeve::SceneRef<CustomButton>& button, bool shown);
  void SetBackgroundStage(int stage);
  void AnimateReference(float toHeight, std::function<void()> onDone);
  void SetSide(bool left, bool withOpenUI);
  void PlaceFullscreenButtons();
  zeve::Routine PlaceAfterTwoFrames();

  zeve::TweenHandle slide_, mainFade_, optionalFade_, referenceTween_;
  zeve::Ref<zeve::Behaviour> inputHub_;
  zeve::Subscription openMenu_;
  zeve::Subscription fullscreenClose_, fullscreenOpen_;
  zeve::Ref<zeve::Behaviour> names_;
  zeve::Subscription nameChanged_;
  bool buttonsBound_ = false;
  void SetPageArrows(float normalizedY);
  void HidePageArrows();  // while an app stands where the grid was
  // The app grid's scroll view: the slots' parent's.
  zeve::Ref<zeve::ScrollRect> appSlotScrollRect;
  zeve::Subscription gridScrolled_;
  std::function<void()> innerBackAction_;
  zeve::Subscription innerBackClick_;
  void BindInnerBackButton();
  void LockTutorialSlot(zeve::Ref<AppSlot>& slot);
  void UnlockTutorialSlot(zeve::Ref<AppSlot>& slot);
  std::vector<std::pair<zeve::Ref<AppSlot>, zeve::Action<>::Token>> tutorialClicks_;
};

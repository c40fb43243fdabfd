#pragma once
// The phone's time-and-location app. The location tab lists the places the café can stand in,
// shows the chosen one (its backdrops and the customers who come there) and moves the café there
// for the place's price, only while the café is really closed: while it is open or preparing the
// app offers to close it first. The time tab puts any of the four times of day into each of the
// day's four positions (repeats allowed); only confirming writes the order into the backdrop's
// period list, which the day cycle and the HUD's day circle follow.
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Background/TimePeriod.h"
#include "Scripts/UI/Base/UIBase.h"

class CustomButton;
class CharacterDataSO;
class ConfirmWindowUI;
class LocationDataSO;
class SelectLocationMainButton;
class ManageTimeMainButton;
class TimeAndLocationUI;

// A customer who comes to the place: still picture and localised name.
class CustomerRatioInLocation : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Image> image;
  zeve::SceneRef<zeve::Text> text;
  ZEVE_FIELDS(image, text)
  // The name at once; the picture once the look's library is loaded (the panel loads it).
  void SetCustomerRatio(CharacterDataSO* characterDataSo);
  CharacterDataSO* characterData = nullptr;
};

class SelectLocationButton : public zeve::Behaviour {
 public:
  zeve::SceneRef<CustomButton> customButton;
  zeve::SceneRef<SelectLocationMainButton> selectLocationMainButton;
  zeve::SceneRef<zeve::GameObject> hereMark;
  zeve::SceneRef<zeve::Image> frontLocationImage, rearLocationImage;
  zeve::DataAssetRef<LocationDataSO> locationData;
  ZEVE_FIELDS(customButton, selectLocationMainButton, hereMark, frontLocationImage, rearLocationImage, locationData)
  bool isHere = false;

  void SetButton();
  void SetNowHereLocation();
  void SetNotHereLocation();
  void ClickLocationButton();
};

class TimeAndLocationDescription : public zeve::Behaviour {
 public:
  zeve::SceneRef<SelectLocationMainButton> selectLocationMainButton;
  zeve::SceneRef<zeve::GameObject> ratioContainer;
  std::string ratioTemplate;  // a customer row
  zeve::SceneRef<zeve::Text> locationName;
  std::vector<zeve::SceneRef<zeve::Image>> locationImage;  // dusk front, rear; night front, rear
  zeve::SceneRef<zeve::RectTransform> panelRect;
  zeve::SceneRef<zeve::GameObject> background;
  std::vector<zeve::SceneRef<zeve::RectTransform>> leftUIPanels;
  ZEVE_FIELDS(selectLocationMainButton, ratioContainer, ratioTemplate, locationName, locationImage, panelRect,
              background, leftUIPanels)
  zeve::Vector2 originalPanelPosition{-1, -1};
  std::vector<zeve::Vector2> originalLeftUIPanelPosition;
  std::vector<zeve::Ref<CustomerRatioInLocation>> ratioList;  // rows made so far; only grows

  void OnDestroy() override { ReleaseLooks(); }
  void SetLocationData(LocationDataSO* location);
  void CreateNewButton(int) {}
  // Lets go of every customer look the rows asked for.
  void ReleaseLooks();

 private:
  std::vector<CharacterDataSO*> loaded_;
};

class SelectLocationMainButton : public zeve::Behaviour {
 public:
  zeve::SceneRef<CustomButton> customButton;
  zeve::SceneRef<TimeAndLocationUI> timeAndLocationUI;
  zeve::SceneRef<TimeAndLocationDescription> timeAndLocationDescription;
  std::vector<zeve::SceneRef<SelectLocationButton>> selectLocationButtonList;
  zeve::SceneRef<CustomButton> confirmButton;  // the move button
  zeve::SceneRef<zeve::GameObject> moveToTab;
  zeve::SceneRef<zeve::Text> moveToPriceText;
  zeve::SceneRef<zeve::GameObject> tab;
  ZEVE_FIELDS(customButton, timeAndLocationUI, timeAndLocationDescription, selectLocationButtonList, confirmButton,
              moveToTab, moveToPriceText, tab)
  LocationDataSO* locationData = nullptr;  // shown in the panel

  void OpenSelectLocationTab();
  void OpenDescription(LocationDataSO* location);
  void ResetButton();
  void ClickMoveToButton();
};

class TimePeriodSlot : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Image> image;
  zeve::SceneRef<CustomButton> customButton;
  std::vector<const zeve::Sprite*> backgroundSpriteList;  // Dawn, Day, Dusk, Night
  ZEVE_FIELDS(image, customButton, backgroundSpriteList)
  TimePeriod timePeriod = TimePeriod::Dawn;

  void SetButton(TimePeriod time);
  void EnableButton();
  void DisableButton();
};

class TimePeriodButton : public zeve::Behaviour {
 public:
  zeve::SceneRef<ManageTimeMainButton> manageTimeMain;
  zeve::SceneRef<CustomButton> customButton;
  TimePeriod timePeriod = TimePeriod::Dawn;
  ZEVE_FIELDS(manageTimeMain, customButton, timePeriod)
  void ClickSelectTimePeriod();
};

class ManageTimeMainButton : public zeve::Behaviour {
 public:
  zeve::SceneRef<CustomButton> customButton;
  zeve::SceneRef<TimeAndLocationUI> timeAndLocationUI;
  std::vector<zeve::SceneRef<TimePeriodSlot>> timePeriodSlotList;  // the day's four positions
  zeve::SceneRef<zeve::GameObject> selectTimeTab;                   // the picker
  std::vector<zeve::SceneRef<TimePeriodButton>> timePeriodButtonList;
  zeve::SceneRef<zeve::GameObject> tab;
  zeve::SceneRef<CustomButton> confirmButton;
  ZEVE_FIELDS(customButton, timeAndLocationUI, timePeriodSlotList, selectTimeTab, timePeriodButtonList, tab,
              confirmButton)
  int slotIndex = 0;

  void OpenManageTimeTab();
  void OpenSelectTimeTab(int index);
  void SetTimePeriodToTimeSlot(TimePeriod time);
  void ClickConfirm();
};

class TimeAndLocationUI : public UI::UIApp {
 public:
  std::string panelTemplate;  // Data/Templates/<name>.json; empty: the panel is in the scene
  zeve::SceneRef<SelectLocationMainButton> selectLocationMainButton;
  zeve::SceneRef<ManageTimeMainButton> manageTimeMainButton;
  zeve::SceneRef<ConfirmWindowUI> confirmWindow;  // empty: the phone's
  ZEVE_FIELDS_WITH_BASE(UI::UIApp, panelTemplate, selectLocationMainButton, manageTimeMainButton, confirmWindow)

  void Awake() override;
  void OpenUI() override;
  void CloseUI() override;
  void OpenConfirmWindowToCloseRestaurant();

 private:
  void Bind();
  bool bound_ = false;
};

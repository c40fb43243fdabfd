#pragma once
// One page of the tutorial: a goal label, instruction lines and a picture for the tutorial's content
// area. A page opens (goal normal, listening, pointer arrow shown if asked), waits for its kind's event
// and closes (goal struck through, no longer listening, arrow hidden) at most once per opening.
// Its events run designer hooks named in data (openHooks, closeHooks; see TutorialHooks), and while it
// is open a phone event named in nextOnPhoneEvents closes it as ForceToNextPage would.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/JsonMacros.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Text.h"
#include "Scripts/Furniture/BaseClass/FurnitureType.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"
#include "Scripts/UI/Phone/Tutorial/PointArrowUI.h"
#include "Scripts/UI/Phone/Tutorial/TutorialHooks.h"

namespace UI {

class UITutorialPage : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::GameObject> virtualPage;  // shown in the content area while current
  bool isAutoClose = false;
  float duration = 0;  // seconds from opening to the auto-close
  bool isOpenPointArrow = false;
  PointArrowTutorial tutorialStage = PointArrowTutorial::Blank;
  zeve::SceneRef<zeve::Text> mainText;      // the goal
  zeve::SceneRef<zeve::Text> tutorialText;  // the instruction lines
  std::vector<zeve::LocalizedString> tutorialTextTerms;
  zeve::LocalizedString highlightTextTerm;  // the line to underline
  std::vector<TutorialHookCall> openHooks, closeHooks;
  std::vector<std::string> nextOnPhoneEvents;
  ZEVE_FIELDS(virtualPage, isAutoClose, duration, isOpenPointArrow, tutorialStage, mainText, tutorialText,
              tutorialTextTerms, highlightTextTerm, openHooks, closeHooks, nextOnPhoneEvents)

  zeve::Action<> onOpenPage, onClosePage;
  std::function<void()> cahcedAction;  // the tutorial's close callback while open

  void Awake() override;
  void OnDestroy() override;

  virtual void ResetToDefault();
  virtual void OpenPage(std::function<void()> onClosePageAction);
  virtual void ClosePage();
  bool IsOpen() const;

  // Strike-through on a label, kept over the label's own text or term; false: its own words again.
  static void SetStrike(zeve::Text* label, bool struck);
  static bool IsStruck(const zeve::Text* label);
  // The instruction text for these lines: each localised line and "\n", the highlighted one as
  // "<u>{0}</u>\n".
  static std::string InstructionText(const std::vector<zeve::LocalizedString>& lines,
                                     const zeve::LocalizedString& highlight);

 protected:
  // Each kind listens from its OpenPage to its ClosePage.
  virtual void Subscribe() {}
  virtual void Unsubscribe() {}
  zeve::Text* Label(zeve::SceneRef<zeve::Text>& ref) { return ref.empty() ? nullptr : ref.Get(*this); }

 private:
  void RunHooks(const std::vector<TutorialHookCall>& hooks);
  zeve::Action<>::Token cachedToken_ = 0;
  zeve::TweenHandle autoClose_;
  std::vector<zeve::Subscription> phoneEvents_;
  zeve::Subscription openHooks_, closeHooks_;
};

// One required furniture kind and the label that names it on the page.
struct TutorialFurnitureLabel {
  Furniture::BaseClass::FurnitureType furnitureType = Furniture::BaseClass::FurnitureType::Table;
  zeve::SceneRef<zeve::Text> label;
};
template <class BasicJsonType>
void from_json(const BasicJsonType& j, TutorialFurnitureLabel& t) {
  if (auto it = j.find("furnitureType"); it != j.end()) from_json(*it, t.furnitureType);
  if (auto it = j.find("label"); it != j.end()) from_json(*it, t.label);
}

// Waits until every listed kind stands in its zone: a placement strikes the kind's label, a removal
// makes it normal again.
class UITutorialBuliding : public UITutorialPage {
 public:
  std::vector<TutorialFurnitureLabel> textMatchingDic;
  ZEVE_FIELDS_WITH_BASE(UITutorialPage, textMatchingDic)
  // Ends the building system's active tool.
  void CloseBuildingSelect();

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  void OnUpdateBuilding(Furniture::BaseClass::FurnitureType type, bool isContain);
  zeve::Subscription updated_;
};

// Waits for the first camera move.
class UITutorialDrag : public UITutorialPage {
 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  zeve::Subscription moved_;
};

// Waits for the first watering (isOnWater) or harvest (isOnProduct) on the farm.
class UITutorialFarm : public UITutorialPage {
 public:
  bool isOnWater = false, isOnProduct = false;
  ZEVE_FIELDS_WITH_BASE(UITutorialPage, isOnWater, isOnProduct)

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  zeve::Subscription water_, product_;
};

// Waits until its station is placed in the kitchen.
class UITutorialKitchen : public UITutorialPage {
 public:
  zeve::DataAssetRef<Tessarets::FurnitureData::FurnitureBaseSO> baseStationInCookingZone;
  ZEVE_FIELDS_WITH_BASE(UITutorialPage, baseStationInCookingZone)

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  zeve::Subscription placed_;
};

}  // namespace UI

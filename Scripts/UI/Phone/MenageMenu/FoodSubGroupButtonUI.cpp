/*
 * Turns a toggle into a filter button and passes its changes on. Bind attaches to the toggle once,
 * from Start or SetButton, whichever runs first. A change fires the actions its two flags ask for
 * and then onChanged, through which SetButton stores the state in the station and calls the given
 * callback.
 */
#include "Scripts/UI/Phone/MenageMenu/FoodSubGroupButtonUI.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Scripts/Tessarets/Station/CookingStationDataSO.h"

ZEVE_REGISTER_COMPONENT(FoodSubGroupButtonUI);

namespace {
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
}  // namespace

void FoodSubGroupButtonUI::Start() {
  Bind();
  if (zeve::Text* label = Get(nameofFood, *this); label && !nameofFoodLocalize.empty()) label->SetTerm(nameofFoodLocalize);
}

void FoodSubGroupButtonUI::Bind() {
  if (bound_) return;
  bound_ = true;
  zeve::Toggle* t = Get(toggle, *this);
  // Without an assigned toggle the one on this object is used; SetIsOn and IsOn search the same
  // way.
  if (!t) t = gameObject().GetComponent<zeve::Toggle>();
  if (!t) return;
  t->onValueChanged.Add([this](bool on) {
    if (isToggleForIsAll) SetAllSelect(on);
    if (isToggleForIsOnlyAvailable) SetAllAvailable(on);
    onChanged.Invoke(on);
  });
}

void FoodSubGroupButtonUI::SetButton(CookingStationDataSO* station, std::function<void(bool)> onChange) {
  Bind();
  cookingStationData = station;
  nameofFoodLocalize = station ? station->furnitureName.mTerm : std::string();
  if (zeve::Text* label = Get(nameofFood, *this)) label->SetTerm(nameofFoodLocalize);
  // Set without an event, so showing the stored state does not count as a change. A null station
  // shows as off.
  SetIsOn(station && station->isSelect);
  // Added before onChange, so the station already has its new state when the callback filters by
  // it.
  onChanged.Add([this](bool on) { UpdateValue(on); });
  if (onChange) onChanged.Add(std::move(onChange));
}

void FoodSubGroupButtonUI::SetIsOn(bool on) {
  zeve::Toggle* t = Get(toggle, *this);
  if (!t) t = gameObject().GetComponent<zeve::Toggle>();
  if (t) t->SetIsOnWithoutNotify(on);
}

bool FoodSubGroupButtonUI::IsOn() {
  zeve::Toggle* t = Get(toggle, *this);
  if (!t) t = gameObject().GetComponent<zeve::Toggle>();
  return t && t->isOn();
}

void FoodSubGroupButtonUI::UpdateValue(bool value) {
  if (cookingStationData) cookingStationData->isSelect = value;
}

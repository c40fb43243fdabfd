#pragma once
// A toggle of the menu app's filter row: a cooking station's toggle (whether its dishes are
// listed) or one of the filters. Its label follows the language through its term.
#include <functional>
#include <string>

#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"

namespace zeve {
class Text;
class Toggle;
}  // namespace zeve
class CookingStationDataSO;

class FoodSubGroupButtonUI : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Text> nameofFood;
  std::string nameofFoodLocalize;  // the label's term
  zeve::SceneRef<zeve::Toggle> toggle;
  bool isToggleForIsAll = false, isToggleForIsOnlyAvailable = false;
  ZEVE_FIELDS(nameofFood, nameofFoodLocalize, toggle, isToggleForIsAll, isToggleForIsOnlyAvailable)

  CookingStationDataSO* cookingStationData = nullptr;
  zeve::Action<bool> UpdateToogleForIsAll, UpdateToogleForIsOnlyAvailable;
  zeve::Action<bool> onChanged;  // every change of the toggle made by the player

  void Start() override;
  // A station's toggle: its label, its state from the station's isSelect (no event), and the
  // listeners that write the state back into the station and then call `onChange`.
  void SetButton(CookingStationDataSO* station, std::function<void(bool)> onChange);
  void SetIsOn(bool on);  // without the change event
  bool IsOn();
  void UpdateValue(bool value);
  void SetAllSelect(bool value) { UpdateToogleForIsAll.Invoke(value); }
  void SetAllAvailable(bool value) { UpdateToogleForIsOnlyAvailable.Invoke(value); }

 private:
  void Bind();
  bool bound_ = false;
};

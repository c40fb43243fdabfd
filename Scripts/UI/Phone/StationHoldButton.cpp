/*
 * Shows a station's icon and keeps its name in a label that appears on hover. SetStation stores
 * the station that the hover handlers and SetKitchenTint read later, so it comes before them. The
 * tint is worked out only when SetKitchenTint is called, so a caller repeats it after changing the
 * station or the kitchen.
 */
#include "Scripts/UI/Phone/StationHoldButton.h"

#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Tessarets/Station/BaseStationInCookingZone.h"
#include "Scripts/UI/CustomUI/CustomButton.h"

ZEVE_REGISTER_COMPONENT(StationHoldButton);

namespace {
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
}  // namespace

void StationHoldButton::Start() {
  if (bound_) return;
  bound_ = true;
  if (CustomButton* b = Get(hoverButton, *this)) {
    b->onPointerEnter.Add([this] { SetHoldActive(true); });
    b->onPointerExit.Add([this] { SetHoldActive(false); });
  }
}

void StationHoldButton::SetStation(const BaseStationInCookingZone* stationToShow) {
  station = stationToShow;
  if (zeve::Image* icon = Get(iconImage, *this)) {
    icon->SetSprite(station ? station->stationUISprite : nullptr);
    icon->gameObject().SetActive(station != nullptr);
  }
  zeve::Text* label = Get(stationNameText, *this);
  if (!label) return;
  label->SetText(station ? station->furnitureName.ToString() : std::string());
  zeve::RectTransform* box = Get(stationName, *this);
  // Without a separate box, the label's own rectangle is the one resized.
  if (!box) box = zeve::RectTransform::Of(label->gameObject());
  if (!box) return;
  // The box follows the name, so a long name in another language never spills out of it.
  const zeve::Vector2 size{label->PreferredSize(0, 0) + textPadding.x, box->sizeDelta().y + textPadding.y};
  // A name 80 wide with a padding of 2 gives a box 82 wide; the hover panel takes the same size,
  // so the two stay matched.
  box->SetSizeDelta(size);
  if (zeve::RectTransform* hold = Get(holdPanel, *this)) hold->SetSizeDelta(size);
}

void StationHoldButton::SetHoldActive(bool active) {
  // With no station the label stays hidden, even while the pointer is over the button.
  if (zeve::RectTransform* hold = Get(holdPanel, *this)) hold->gameObject().SetActive(active && station);
}

bool StationHoldButton::IsInKitchen(const BaseStationInCookingZone* s) {
  const Data::FurnitureDataManager* furniture = Data::FurnitureDataManager::Instance;
  // A null station, or no furniture manager yet, counts as not in the kitchen, so SetKitchenTint
  // then uses the missing colour and shows the mark.
  return s && furniture && furniture->GetIsThisStationInKitchen(s);
}

bool StationHoldButton::SetKitchenTint(zeve::Color available, zeve::Color missing) {
  const bool inKitchen = IsInKitchen(station);
  if (zeve::Image* icon = Get(iconImage, *this)) icon->SetColor(inKitchen ? available : missing);
  if (zeve::GameObject* mark = Get(dontHaveIcon, *this)) mark->SetActive(!inKitchen);
  return inKitchen;
}

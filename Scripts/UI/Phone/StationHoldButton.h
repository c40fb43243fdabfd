#pragma once
// The label of a kitchen station: its icon and, on hover, its name in a box fitted to the name.
// The dish panel, the storage app and the collection book show stations with it; a station that
// no counter in the kitchen stands for is tinted and marked.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/SceneRef.h"

namespace zeve {
class Image;
class RectTransform;
class Text;
}  // namespace zeve
class BaseStationInCookingZone;
class CustomButton;

class StationHoldButton : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Image> iconImage;
  zeve::SceneRef<zeve::Text> stationNameText;
  zeve::SceneRef<zeve::RectTransform> holdPanel;    // the hover label
  zeve::SceneRef<zeve::RectTransform> stationName;  // the name's box
  zeve::Vector2 textPadding{2, 0};
  zeve::SceneRef<zeve::GameObject> dontHaveIcon;  // no such station stands in the kitchen
  zeve::SceneRef<CustomButton> hoverButton;       // raises the hover; may be empty
  ZEVE_FIELDS(iconImage, stationNameText, holdPanel, stationName, textPadding, dontHaveIcon, hoverButton)

  const BaseStationInCookingZone* station = nullptr;

  void Start() override;
  // Icon and name of the station; none hides the icon and empties the name.
  void SetStation(const BaseStationInCookingZone* stationToShow);
  void SetHoldActive(bool active);
  // The icon tinted `available` with no mark when a counter of the station stands in the
  // kitchen, else `missing` with the mark; returns whether one stands.
  bool SetKitchenTint(zeve::Color available, zeve::Color missing);
  static bool IsInKitchen(const BaseStationInCookingZone* station);

 private:
  bool bound_ = false;
};

#pragma once
// The farm pop-up shown while the pointer rests on a plot or stable: the kind's name, its
// product's (plot) or animal's (stable) picture, and what it waits for or how long it grows.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"

class FarmFurniturePopup : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Image> image;
  zeve::SceneRef<zeve::Text> nameText;
  zeve::SceneRef<zeve::Text> statusText;
  zeve::SceneRef<zeve::Text> durationText;
  zeve::LocalizedString thirstyString, hungryString, growingString, waitingString, harvestableString, readyString;
  zeve::Vector3 offset;  // from the piece's position (a water animal's own point has none)
  ZEVE_FIELDS(image, nameText, statusText, durationText, thirstyString, hungryString, growingString, waitingString,
              harvestableString, readyString, offset)
  zeve::Ref<Furniture::BaseClass::FarmInteractFurniture> farmFurniture;  // the piece shown, if any

  // Shows the piece: moved over it (a water animal: to its stable's pop-up point), named, pictured.
  void SetFarmInteractFurniture(Furniture::BaseClass::FarmInteractFurniture* item);
  // The status and time texts for the piece's state now.
  void Refresh();
  static std::string GetDurationText(float seconds);
  // Where the pop-up stands for a piece.
  zeve::Vector3 PositionFor(Furniture::BaseClass::FarmInteractFurniture& item) const;

  void Show();
  void Hide();
  bool IsShown() const;
  void Update() override;

 private:
  // What the texts show, so an unchanged frame sets nothing.
  int shownState_ = -1;
  long long shownSecond_ = -1;
};

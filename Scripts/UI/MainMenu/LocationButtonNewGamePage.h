/*
 * Ties a button and its two images and name text to one location and to the page that is told of
 * the click.
 */
#pragma once
// One location choice of the new-game page: the location's summer day backdrop on a button.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/UI/Image.h"
#include "Scripts/Tessarets/Location/LocationDataSO.h"
#include "Scripts/UI/CustomUI/CustomButton.h"

class NewGamePageInMainMenu;

class LocationButtonNewGamePage : public zeve::Behaviour {
 public:
  zeve::SceneRef<CustomButton> customButton;
  zeve::SceneRef<zeve::Image> frontLocationImage, rearLocationImage;
  zeve::SceneRef<zeve::Text> nameText;
  ZEVE_FIELDS(customButton, frontLocationImage, rearLocationImage, nameText)

  zeve::Ref<NewGamePageInMainMenu> newGamePage;
  // Null when the page has more buttons than locations; SetButton then clears both images and
  // leaves the name text as it was.
  LocationDataSO* locationData = nullptr;

  void OnDestroy() override;
  void SetButton(NewGamePageInMainMenu* page, LocationDataSO* location);
  void ClickLocation();
  void SetInteractButton(bool value);

 private:
  // Also tells SetButton that the click is already bound.
  zeve::Subscription clicked_;
};

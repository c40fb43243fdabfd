#pragma once
// The HUD's button that opens the café for the day and closes it. Open is refused while the
// layout check fails (it shows its own warnings); Close is never refused: it covers the screen
// and closes the café, and both buttons stay dead until the screen is covered. Each press plays
// its animation; at its end the other button shows.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/ClipSequence.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"

class CustomButton;

class OpenAndCloseRestaurantButtonUI : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::ClipPlayer> clipPlayer;
  zeve::ClipSequence openRestaurant, closeRestaurant;
  zeve::SceneRef<zeve::GameObject> animationObject;
  zeve::SceneRef<CustomButton> openCustomButton, closeCustomButton;
  zeve::DataAssetRef<Tessarets::FurnitureData::FurnitureBaseSO> openZeve;  // key of the click achievement
  ZEVE_FIELDS(clipPlayer, openRestaurant, closeRestaurant, animationObject, openCustomButton, closeCustomButton, openZeve)

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void ClickOpen();
  void ClickClose();
  void EnableNextDayButton();   // Open shown
  void DisableNextDayButton();  // Close shown
  void ActiveButtonInteractable();
  void DeactiveButtonInteractable();
  void SetActiveButtonInteractableWithDelay(float) { ActiveButtonInteractable(); }
  zeve::Routine ActiveButtonInteractableWithDelay(float delay);

 private:
  void Play(zeve::ClipSequence& sequence, void (OpenAndCloseRestaurantButtonUI::*onEnd)());
  void ShowButton(zeve::SceneRef<CustomButton>& b, bool shown);
  zeve::SequencePlayer sequencePlayer_;
  zeve::SequenceHooks hooks_;
  bool bound_ = false;
};

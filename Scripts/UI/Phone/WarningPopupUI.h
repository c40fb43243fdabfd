#pragma once
// The warning pop-up: one localised sentence saying why an action was refused. It pops in from
// the middle of the screen (0.2 s), stays openDuration seconds, then shrinks away (0.2 s). A new
// warning always shows its text at once; one that arrives after the pop-in restarts it. During
// the wait a click on the café (not on the interface) closes it early.
//
// All of its motion is one tween, killed before the next starts, so the end of an old close can
// never hide a newer warning.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/Phone/WarningText.h"
#include "Scripts/UI/Phone/WarningTextData.h"

class WarningPopupUI : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::RectTransform> panel;
  zeve::SceneRef<zeve::RectTransform> panelBackground;  // full-screen backdrop
  zeve::SceneRef<zeve::Text> warningText;
  zeve::DataAssetRef<WarningTextData> warningTextData;
  float openDuration = 3;  // seconds fully open
  ZEVE_FIELDS(panel, panelBackground, warningText, warningTextData, openDuration)

  bool isPlaying = false;  // from a warning's arrival until its pop-in ends

  void Awake() override;
  void OnDestroy() override;

  void OpenWarningPopup(WarningText warning);
  // Waits openDuration, then shrinks away.
  void CloseWarningPopup();
  // Shrinks away now.
  void FastCloseWarningPopUp();
  // Hides at once (the phone closing).
  void CloseUI();
  // A left click started: closes early unless it is over the interface or the pop-in runs.
  void OnPerformed();

  bool IsShown() const;

 private:
  void Show(bool shown);
  void SetClickMap(bool enabled);
  static bool PointerOverUI();

  zeve::TweenHandle tween_;
  bool scalingIn_ = false;
  zeve::Ref<zeve::Behaviour> inputHub_;
};

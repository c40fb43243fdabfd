#pragma once
// A button that repeats its action every requiredHoldDuration seconds while held; a tap that
// ends before the first repeat acts once on release.
#include "Engine/Core/Action.h"
#include "Engine/Core/Fields.h"
#include "Engine/UI/UIBehaviour.h"

class LongClickButton : public zeve::UIBehaviour {
 public:
  float requiredHoldDuration = 0.5f;  // seconds between repeats
  ZEVE_FIELDS(requiredHoldDuration)

  bool isClick = false;      // held
  bool isFirstTime = false;  // a repeat fired during this hold
  float holdTimer = 0;
  zeve::Action<> onLongClick;

  void Update() override;
  bool OnPointerDown(zeve::PointerEventData&) override;
  void OnPointerUp(zeve::PointerEventData&) override;
};

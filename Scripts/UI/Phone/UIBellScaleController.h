#pragma once
// The HUD's floating indicators: their size follows the interface size; the padding strip of
// the full-screen layout; the "saving" text shown while the game saves.
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/SceneRef.h"

namespace zeve {
class RectTransform;
}

namespace UI {

class UIBellScaleController : public zeve::Behaviour {
 public:
  std::vector<zeve::SceneRef<zeve::RectTransform>> uiBells;
  zeve::SceneRef<zeve::RectTransform> padding;  // shown only in the full-screen layout
  zeve::Vector2 paddingOriginalSize{-1, -1};    // (-1, -1): not recorded yet
  std::string savingText;    // designer: path of the "saving" text object
  float savingDelay = 1.5f;  // seconds the text stays
  ZEVE_FIELDS(uiBells, padding, savingText, savingDelay)

  void SetUISize(float size);
  void SetPadding(bool isActive);
  // The padding's size recorded the first time, times `scale`.
  void SetPaddingSize(float scale);
  // Restarts the display: shows the saving text for savingDelay seconds, then hides it.
  void ShowSavingUI();

 private:
  zeve::Routine ShowSaving();
  zeve::RoutineHandle showing_ = 0;
};

}  // namespace UI

#pragma once
// Moves the interface canvases between the docked layouts and the full-screen strip: in the
// strip they take the pivot and place of a reference marker and the full-screen interface size;
// a content rectangle follows the height of the world's lower edge on screen.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/SceneRef.h"

namespace zeve {
class Canvas;
class RectTransform;
}  // namespace zeve

namespace UI {

// Moves `rt` so its pivot stands on `canvasPoint` (its root canvas's space, last layout).
void PlacePivotAt(zeve::RectTransform& rt, zeve::Vector2 canvasPoint);

class FullscreenUIManager : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::RectTransform> rightReferenceUI;
  zeve::SceneRef<zeve::RectTransform> contentReferenceUI;
  zeve::SceneRef<zeve::Canvas> canvas;
  std::vector<zeve::SceneRef<zeve::RectTransform>> fullscreenRectsItems;  // scaled to twice the size
  float fullScreenUIsize = 1.5f;            // before the screen-ratio factor
  float fullScreenUISizeWithFilter = 1.5f;  // in use
  ZEVE_FIELDS(rightReferenceUI, contentReferenceUI, canvas, fullscreenRectsItems, fullScreenUIsize)

  float uiSize = 0;  // the last height given to contentReferenceUI

  void SetUIPhoneToReferenceUI();
  void SetFullScreenPositionUISize(zeve::Vector3 worldBottomPoint);
  void SetUIPivotToOriginal();
  void SetUIPhoneToOriginal();

 private:
  void SetWindowScales(float scale);
};

}  // namespace UI

#pragma once
// The interface's one hover label: the phone and its apps show it beside a button while the
// pointer is over it. The box is the text's width plus textPadding.x wide and the label's
// height plus textPadding.y high, and it is drawn above the phone's contents.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

class DescriptionHoverButtonUI : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::RectTransform> panel;      // shown while a button is hovered
  zeve::SceneRef<zeve::RectTransform> holdPanel;  // the box
  zeve::SceneRef<zeve::Text> hoverText;
  zeve::SceneRef<zeve::RectTransform> hoverTextRectTransform;
  zeve::Vector2 textPadding{2, 0};
  ZEVE_FIELDS(panel, holdPanel, hoverText, hoverTextRectTransform, textPadding)

  // offsetX/offsetY are in the target's own space.
  void SetStation(const std::string& text, zeve::RectTransform* holdTargetTransform, float offsetX, float offsetY);
  void CloseHover();
  bool IsShown() const;
};

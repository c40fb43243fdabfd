#pragma once
// Where an app's side panel stands in the phone's normal layout (docked right, not the strip):
// the first call records the panel's position, the left panels' positions are recorded once,
// and in that layout the backdrop shows at scale 1 and every panel returns to its place. The
// strip and the left-docked phone place the panels themselves, so there nothing moves.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/UI/RectTransform.h"

namespace UI {

void PlacePanelInPhoneLayout(const zeve::Component& owner, zeve::SceneRef<zeve::RectTransform>& panelRect,
                             zeve::SceneRef<zeve::GameObject>& background, zeve::Vector2& originalPanelPosition,
                             std::vector<zeve::SceneRef<zeve::RectTransform>>& leftUIPanels,
                             std::vector<zeve::Vector2>& originalLeftUIPanelPosition);

}  // namespace UI

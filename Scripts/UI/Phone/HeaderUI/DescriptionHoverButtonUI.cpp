/*
 * Shows one hover label at a target and hides it again. SetStation sets the text before measuring
 * it, because the width comes from the label's preferred size, then places the panel and activates
 * it last.
 */
#include "Scripts/UI/Phone/HeaderUI/DescriptionHoverButtonUI.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/UI/Phone/FullscreenUIManager.h"

ZEVE_REGISTER_COMPONENT(DescriptionHoverButtonUI);

namespace {
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
}  // namespace

void DescriptionHoverButtonUI::SetStation(const std::string& text, zeve::RectTransform* holdTargetTransform, float offsetX,
                                          float offsetY) {
  zeve::RectTransform* root = Get(panel, *this);
  zeve::Text* label = Get(hoverText, *this);
  // The panel and the text are required; the box and the label's rectangle are optional.
  if (!root || !label) return;
  label->SetText(text);
  zeve::RectTransform* labelRect = Get(hoverTextRectTransform, *this);
  if (!labelRect) labelRect = zeve::RectTransform::Of(label->gameObject());
  if (labelRect) {
    // With the default padding of 2, a text 80 wide gives a box 82 wide.
    const float width = label->PreferredSize(0, 0) + textPadding.x;
    const float height = labelRect->sizeDelta().y + textPadding.y;
    labelRect->SetSizeDelta({width, height});
    if (zeve::RectTransform* box = Get(holdPanel, *this)) box->SetSizeDelta({width, height});
  }
  // The offset passes through the target's matrix, so it follows the target's scale. Without a
  // target the panel stays where it was.
  if (holdTargetTransform) UI::PlacePivotAt(*root, holdTargetTransform->canvasMatrix().Apply({offsetX, offsetY}));
  root->gameObject().SetActive(true);
}

void DescriptionHoverButtonUI::CloseHover() {
  if (zeve::RectTransform* root = Get(panel, *this)) root->gameObject().SetActive(false);
}

bool DescriptionHoverButtonUI::IsShown() const {
  // Get takes a non-const reference, hence the cast; nothing is changed here.
  auto* self = const_cast<DescriptionHoverButtonUI*>(this);
  zeve::RectTransform* root = Get(self->panel, *this);
  return root && root->gameObject().activeSelf();
}

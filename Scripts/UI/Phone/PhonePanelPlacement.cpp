/*
 * Records the panels' positions into storage the caller owns and restores them from it, so
 * recording comes first and the layout test after.
 */
#include "Scripts/UI/Phone/PhonePanelPlacement.h"

#include "Scripts/UI/Phone/UIPhone.h"

namespace UI {

void PlacePanelInPhoneLayout(const zeve::Component& owner, zeve::SceneRef<zeve::RectTransform>& panelRect,
                             zeve::SceneRef<zeve::GameObject>& background, zeve::Vector2& originalPanelPosition,
                             std::vector<zeve::SceneRef<zeve::RectTransform>>& leftUIPanels,
                             std::vector<zeve::Vector2>& originalLeftUIPanelPosition) {
  // A differing count means nothing is recorded yet or the list has changed. A missing panel
  // records zero to keep both lists matched by index.
  if (originalLeftUIPanelPosition.size() != leftUIPanels.size()) {
    originalLeftUIPanelPosition.clear();
    for (auto& ref : leftUIPanels) {
      zeve::RectTransform* r = ref.empty() ? nullptr : ref.Get(owner);
      originalLeftUIPanelPosition.push_back(r ? r->anchoredPosition() : zeve::Vector2{});
    }
  }
  zeve::RectTransform* panelTransform = panelRect.empty() ? nullptr : panelRect.Get(owner);
  if (!panelTransform) return;
  // The pair (-1, -1) stands for not recorded; the caller has to start with it, or the panel is
  // sent to whatever value is there.
  if (originalPanelPosition.x == -1 && originalPanelPosition.y == -1)
    originalPanelPosition = panelTransform->anchoredPosition();
  const UIPhone* phone = UIPhone::Instance;
  if (phone && (phone->isFullscreenMode || phone->isLeftUI)) return;
  if (zeve::GameObject* bg = background.empty() ? nullptr : background.Get(owner)) {
    bg->SetActive(true);
    bg->transform().localScale = {1, 1, 1};
  }
  panelTransform->SetAnchoredPosition(originalPanelPosition);
  for (size_t i = 0; i < leftUIPanels.size() && i < originalLeftUIPanelPosition.size(); ++i)
    if (zeve::RectTransform* r = leftUIPanels[i].empty() ? nullptr : leftUIPanels[i].Get(owner))
      r->SetAnchoredPosition(originalLeftUIPanelPosition[i]);
}

}  // namespace UI

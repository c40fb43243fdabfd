#pragma once
// The tutorial overlay: an app that shows its pages one at a time. A page's goal met, it strikes
// through, the next page's goal is live at once and the content area's picture changes after the
// translation's delay and fade, with a celebration; the last page closes the overlay.
// IsTutorial is the guard the rest of the game reads (nothing saves, quests wait, clicks are led).
#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/SceneRef.h"
#include "Scripts/UI/Base/UIBase.h"

namespace zeve {
class RectTransform;
}

namespace UI {

class UITutorialPage;
class UITutorialTranslation;
class CelebrateTutorialAnimation;

class UITutorial : public UIApp {
 public:
  zeve::SceneRef<UITutorialTranslation> translation;
  zeve::SceneRef<CelebrateTutorialAnimation> celebrateTutorial;
  std::vector<zeve::SceneRef<UITutorialPage>> pageList;
  zeve::SceneRef<zeve::RectTransform> panelRect, fullscreenReferencePosition;
  bool IsTutorial = false;  // true while the tutorial runs: saves on quit and layout saves skip
  // While the tutorial runs, a ready plot may be harvested by a click only when its page allows it.
  bool IsCanCollectItem = false;
  ZEVE_FIELDS_WITH_BASE(UIApp, translation, celebrateTutorial, pageList, panelRect, fullscreenReferencePosition,
                        IsTutorial, IsCanCollectItem)

  int currentPage = -1;  // index into pageList of the page on show
  // The panel's docked place, recorded by the first SetTutorialFullscreenMode ((-1, -1): not yet).
  zeve::Vector2 originalPanelPosition{-1, -1}, originalPanelPivot{-1, -1};
  zeve::Vector2 originalAnchorMin, originalAnchorMax;

  // The new-game page's start with the tutorial: in the strip the phone minimises and the panel
  // moves to its full-screen place first.
  void StartGameWithTutorial();
  void OpenUI() override;
  void CloseUI() override;
  // The current page closes as if its goal were met.
  void ForceToNextPage();
  void CloseCurrentPage() { ForceToNextPage(); }
  void ExitTutorial() { IsTutorial = false; }
  void ForceEnd() { IsTutorial = false; }
  void SetCanInteract(bool canInteract);
  void SetCollect(bool isCollect) { IsCanCollectItem = isCollect; }
  void AddMoney(int moneyAmount);
  void SetTutorialLocation(zeve::RectTransform* refPos);
  void SetTutorialFullscreenMode(bool isFullscreen);

  // The page change: the page that just closed hands over to the next.
  void CallTranslation();
  void AfterCallTranslation();
  void CloseOldPageAndOpenCurrentPage();
  // Only the pictures: the current page's shown, every other hidden.
  void CloseOldPageAndOpenCurrentPageContent();

  UITutorialPage* CurrentPage();
  UITutorialPage* Page(int index);
  bool IsLastPage() const { return currentPage >= static_cast<int>(pageList.size()) - 1; }
  CelebrateTutorialAnimation* Celebrate();
  // From OpenUI to CloseUI (IsTutorial may be cleared earlier by a page).
  bool IsRunning() const { return running_; }

  // Whether a click may harvest a ready plot now (always outside the tutorial).
  static bool AllowsCollectByClick();

 private:
  bool running_ = false;
  void Place(zeve::RectTransform& panel, const zeve::RectTransform& reference);
};

}  // namespace UI

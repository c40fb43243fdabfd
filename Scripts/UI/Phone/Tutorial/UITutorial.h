#pragma once
// The tutorial overlay: the flag other parts of the game read.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"

namespace UI {

class UITutorial : public zeve::Behaviour {
 public:
  bool IsTutorial = false;  // true while the tutorial runs: saves on quit and layout saves skip
  // While the tutorial runs, a ready plot may be harvested by a click only when its page allows it.
  bool IsCanCollectItem = false;
  ZEVE_FIELDS(IsTutorial, IsCanCollectItem)

  // The tutorial's entry point, called by the new-game page when the tutorial is not skipped:
  // from here the tutorial has control, and harvesting waits for its page. Its pages are not
  // built yet, so the call says that nothing leads the player on.
  void StartGameWithTutorial();
  void SetCollect(bool isCollect) { IsCanCollectItem = isCollect; }
  // Closes the tutorial page on show (a step the player has just done). No page is built yet,
  // so it only says so.
  void CloseCurrentPage();

  // Whether a click may harvest a ready plot now (always outside the tutorial).
  static bool AllowsCollectByClick();
};

}  // namespace UI

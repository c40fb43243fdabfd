#include "Scripts/UI/Phone/Tutorial/UITutorial.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace UI {
ZEVE_REGISTER_COMPONENT(UITutorial);

void UITutorial::StartGameWithTutorial() {
  IsTutorial = true;
  IsCanCollectItem = false;
  zeve::Log::Warning("[UITutorial]The tutorial's pages are not built yet: the new café waits for them");
}

void UITutorial::CloseCurrentPage() {
  zeve::Log::Info("[UITutorial]CloseCurrentPage: no tutorial page is built to close");
}

bool UITutorial::AllowsCollectByClick() {
  const UIPhone* phone = UIPhone::Instance;
  const UITutorial* tutorial = phone ? phone->tutorialUI() : nullptr;
  return !tutorial || !tutorial->IsTutorial || tutorial->IsCanCollectItem;
}

}  // namespace UI

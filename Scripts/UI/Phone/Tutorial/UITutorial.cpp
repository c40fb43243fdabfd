#include "Scripts/UI/Phone/Tutorial/UITutorial.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace UI {
ZEVE_REGISTER_COMPONENT(UITutorial);

bool UITutorial::AllowsCollectByClick() {
  const UIPhone* phone = UIPhone::Instance;
  const UITutorial* tutorial = phone ? phone->tutorialUI() : nullptr;
  return !tutorial || !tutorial->IsTutorial || tutorial->IsCanCollectItem;
}

}  // namespace UI

#pragma once
// A small app on the phone: the café's name and the days it has run, filled each time it opens.
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Scripts/UI/Base/UIBase.h"

namespace zeve {
class Text;
}

namespace UI {

class CafeInfoUI : public UIApp {
 public:
  zeve::SceneRef<zeve::Text> nameText, dayText;
  zeve::LocalizedString dayFormat;  // "{0}" stands for the day count
  ZEVE_FIELDS_WITH_BASE(UIApp, nameText, dayText, dayFormat)

  void OpenUI() override;
  void CloseUI() override { CloseApp(); }
};

}  // namespace UI

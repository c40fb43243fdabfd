#pragma once
// The diner building app. Only its panel, which the quit save looks at, exists so far.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"

namespace UI {

class UIBuilding : public zeve::Behaviour {
 public:
  std::string panel;  // designer: path of the app's panel object
  ZEVE_FIELDS(panel)

  // Whether the app's panel is on screen.
  bool IsPanelShown() const;
};

}  // namespace UI

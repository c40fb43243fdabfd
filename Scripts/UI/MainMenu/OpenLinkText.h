#pragma once
// A label whose rich text holds link tags (<link="https://...">words</link>): a click on a link
// opens its address in the browser, through the link opener's rules (https: only, or the one
// local document); a click beside the links does nothing.
#include <string>

#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Text.h"

class OpenLinkText : public zeve::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;
  // A link of the label was clicked.
  void OnClickLink(const std::string& link);

 private:
  zeve::Subscription linkClicked_;
};

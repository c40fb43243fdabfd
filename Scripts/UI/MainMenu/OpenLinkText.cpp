/*
 * Follows the link clicks of the text on its own object while the component is enabled, and hands
 * each clicked address to the link opener after logging it.
 */
#include "Scripts/UI/MainMenu/OpenLinkText.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/LinkOpener.h"

ZEVE_REGISTER_COMPONENT(OpenLinkText);

void OpenLinkText::OnEnable() {
  zeve::Text* label = gameObject().GetComponent<zeve::Text>();
  // Without a text there is nothing to listen to, so the component stays idle after the warning.
  if (!label) {
    zeve::Log::Warning("[OpenLinkText]" + gameObject().name() + " has no text to hold links");
    return;
  }
  label_ = label;
  token_ = label->onLinkClick.Add([this](const std::string& link) { OnClickLink(link); });
}

void OpenLinkText::OnDisable() {
  if (zeve::Text* label = label_.get()) label->onLinkClick.Remove(token_);
  label_ = nullptr;
  token_ = 0;
}

void OpenLinkText::OnClickLink(const std::string& link) {
  zeve::Log::Info("[OpenLinkText]Link clicked : " + link);
  zeve::LinkOpener::Open(link);
}

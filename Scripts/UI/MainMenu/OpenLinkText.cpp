#include "Scripts/UI/MainMenu/OpenLinkText.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/LinkOpener.h"

ZEVE_REGISTER_COMPONENT(OpenLinkText);

void OpenLinkText::OnEnable() {
  zeve::Text* label = gameObject().GetComponent<zeve::Text>();
  if (!label) {
    zeve::Log::Warning("[OpenLinkText]" + gameObject().name() + " has no text to hold links");
    return;
  }
  linkClicked_ = label->onLinkClick.Subscribe([this](const std::string& link) { OnClickLink(link); });
}

void OpenLinkText::OnDisable() {
  linkClicked_.Reset();
}

void OpenLinkText::OnClickLink(const std::string& link) {
  zeve::Log::Info("[OpenLinkText]Link clicked : " + link);
  zeve::LinkOpener::Open(link);
}

/*
 * Fills a label's template with localised words: Refresh writes what Compose builds, on enable and
 * on each language change until OnDisable drops the subscription.
 */
#include "Scripts/UI/CustomUI/MultiTermInOneLocalize.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Text.h"

ZEVE_REGISTER_COMPONENT(MultiTermInOneLocalize);

void from_json(const nlohmann::json& j, TermKeyValue& t) {
  zeve::ReadField(j, "key", t.key);
  zeve::ReadField(j, "value", t.value);
}

void MultiTermInOneLocalize::OnEnable() {
  if (!languageChanged_) languageChanged_ = zeve::Localization::onLanguageChanged.Subscribe([this] { Refresh(); });
  Refresh();
}

void MultiTermInOneLocalize::OnDisable() {
  languageChanged_.Reset();
}

std::string MultiTermInOneLocalize::Compose() const {
  std::string out = templateText;
  for (const TermKeyValue& term : Terms) {
    const std::string bracketed = "[" + term.key + "]";
    zeve::Log::Info(bracketed);
    // An empty key would match a literal "[]", so it is skipped.
    if (term.key.empty()) continue;
    const std::string words = term.value.ToString();
    // The search resumes after the inserted words, so a term whose words contain its own bracketed
    // key cannot loop forever. Later terms do search words inserted by earlier ones.
    for (size_t at = out.find(bracketed); at != std::string::npos; at = out.find(bracketed, at + words.size()))
      out.replace(at, bracketed.size(), words);
  }
  zeve::Log::Info(out);
  return out;
}

void MultiTermInOneLocalize::Refresh() {
  if (zeve::Text* label = gameObject().GetComponent<zeve::Text>()) label->SetText(Compose());
}

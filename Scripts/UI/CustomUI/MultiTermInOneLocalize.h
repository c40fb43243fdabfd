#pragma once
// A label whose template holds several localised terms, each key written between square
// brackets ("[dish] x [count]"); shown again on every language change. A bracketed key that no
// record names stays as written.
#include <string>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Localization/Localization.h"

struct TermKeyValue {
  std::string key;
  zeve::LocalizedString value;
};
void from_json(const nlohmann::json& j, TermKeyValue& t);

class MultiTermInOneLocalize : public zeve::Behaviour {
 public:
  std::vector<TermKeyValue> Terms;
  std::string templateText;
  ZEVE_FIELDS(Terms, templateText)

  void OnEnable() override;
  void OnDisable() override;
  // The template with every listed key replaced by its term's current words.
  std::string Compose() const;
  // Writes Compose() into the label on this object.
  void Refresh();

 private:
  zeve::Subscription languageChanged_;
};

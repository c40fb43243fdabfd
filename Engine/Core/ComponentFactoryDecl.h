#pragma once
// The component factory's interface, for units that create components by name or set designer
// overrides; registering a type (ZEVE_REGISTER_COMPONENT) is in ComponentFactory.h, which also
// compiles the type's field reader and so includes the whole JSON library.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"

namespace zeve {

class ComponentFactory {
 public:
  using Maker = Component& (*)(GameObject&);
  // Adds the type's designer field names; false when the list is not known (see ZEVE_FIELDS).
  using FieldLister = bool (*)(std::vector<std::string>&);
  static bool Register(const char* typeName, Maker maker, FieldLister fields = nullptr);
  static bool Has(const std::string& typeName);
  // Adds a component of the named type, or returns null (and logs) for an unknown type.
  static Component* Create(const std::string& typeName, GameObject& go);

  static void SetOverride(const std::string& typeName, const std::string& field, nlohmann::json value);
  // Applies "Type.field=value"; the value is read as JSON when it parses, else as a string.
  // With requireKnown, a type nobody registered or a field its type does not read is refused.
  static bool ParseOverride(const std::string& assignment, std::string* error = nullptr, bool requireKnown = false);
  static void ApplyOverrides(const std::string& typeName, nlohmann::json& fields);
  // Overrides whose type no created component had.
  static std::vector<std::string> UnusedOverrides();
  static void ClearOverrides();
};

}  // namespace zeve

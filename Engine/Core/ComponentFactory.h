#pragma once
// Scene files name components by class name; each component type registers a maker here:
//
//   namespace Controller { ZEVE_REGISTER_COMPONENT(GameState); }   // in GameState.cpp
//
// Designer overrides for a run (--set Type.field=value) are merged into the fields of every
// component of that type that scene files or templates create.
#include <nlohmann/json.hpp>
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

#define ZEVE_REGISTER_COMPONENT(Type)                                                    \
  [[maybe_unused]] static const bool zeve_registered_##Type = ::zeve::ComponentFactory::Register( \
      #Type, [](::zeve::GameObject& go) -> ::zeve::Component& { return go.AddComponent<Type>(); }, \
      &Type::ZeveListFields)

/*
 * Works from two tables held in EngineState: makers by component type name, and override values by
 * type name. Create looks up a maker and runs it on the object. ApplyOverrides writes the stored
 * values over a component's JSON fields, so it has to run before those fields are read into
 * members, and it marks the type as used, which UnusedOverrides checks against.
 */
#include "Engine/Core/ComponentFactory.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/JsonRead.h"
#include "Engine/Core/Log.h"

namespace zeve {
namespace {
struct Registered {
  ComponentFactory::Maker maker;
  ComponentFactory::FieldLister fields;
};
// Filled while the program loads (one entry per component type): no reset.
struct MakerTable {
  std::map<std::string, Registered> m;
};
// Built on first call, so registrations made by static initialisers find it ready whichever unit
// loads first.
std::map<std::string, Registered>& Makers() { return EngineState::Of<MakerTable>().m; }
struct Overrides {
  std::map<std::string, nlohmann::json> byType;  // type -> object of field values
  std::set<std::string> used;
  // EngineState::Of detects this method, so EngineState::Reset drops both the values and the used
  // marks.
  void Reset() { *this = Overrides(); }
};
Overrides& O() { return EngineState::Of<Overrides>(); }
}  // namespace

bool ComponentFactory::Register(const char* typeName, Maker maker, FieldLister fields) {
  // Registering a name again replaces its earlier entry.
  Makers()[typeName] = {maker, fields};
  return true;
}

bool ComponentFactory::Has(const std::string& typeName) { return Makers().count(typeName) > 0; }

Component* ComponentFactory::Create(const std::string& typeName, GameObject& go) {
  auto it = Makers().find(typeName);
  if (it == Makers().end()) {
    Log::Error("Unknown component type '" + typeName + "' on " + go.Path() +
               " (register it with ZEVE_REGISTER_COMPONENT)");
    return nullptr;
  }
  return &it->second.maker(go);
}

void ComponentFactory::SetOverride(const std::string& typeName, const std::string& field, nlohmann::json value) {
  O().byType[typeName][field] = std::move(value);
}

namespace {
bool KnownField(const std::string& type, const std::string& field, std::string* error) {
  auto it = Makers().find(type);
  if (it == Makers().end()) {
    if (error) *error = "there is no component type '" + type + "'";
    return false;
  }
  std::vector<std::string> names;
  // A missing lister, or one that returns false for an incomplete list, cannot prove the field
  // wrong.
  if (!it->second.fields || !it->second.fields(names)) return true;  // cannot tell; let it through
  for (const std::string& n : names)
    if (n == field) return true;
  if (error) {
    std::string list;
    for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
    *error = type + " has no designer field '" + field + "' (it has: " + (list.empty() ? "none" : list) + ")";
  }
  return false;
}
}  // namespace

bool ComponentFactory::ParseOverride(const std::string& assignment, std::string* error, bool requireKnown) {
  auto eq = assignment.find('=');
  auto dot = assignment.find('.');
  // Timer.speed=2.5 has its dot at 5 and its equals sign at 11, giving Timer, speed and 2.5.
  // Timer=2.5 is refused because its first dot comes after the equals sign. Later dots and equals
  // signs belong to the value.
  if (eq == std::string::npos || dot == std::string::npos || dot > eq || dot == 0 || dot + 1 == eq) {
    if (error) *error = "expected Type.field=value, got '" + assignment + "'";
    return false;
  }
  std::string type = assignment.substr(0, dot);
  std::string field = assignment.substr(dot + 1, eq - dot - 1);
  std::string text = assignment.substr(eq + 1);
  if (requireKnown && !KnownField(type, field, error)) return false;
  nlohmann::json value;
  if (!ParseJson(text, value)) value = text;
  SetOverride(type, field, std::move(value));
  return true;
}

void ComponentFactory::ApplyOverrides(const std::string& typeName, nlohmann::json& fields) {
  auto it = O().byType.find(typeName);
  if (it == O().byType.end()) return;
  // Marked per type, not per field.
  O().used.insert(typeName);
  // Indexing an array, string or number by key would throw, so any value that is not an object is
  // replaced.
  if (!fields.is_object()) fields = nlohmann::json::object();
  for (auto& [k, v] : it->second.items()) fields[k] = v;
}

std::vector<std::string> ComponentFactory::UnusedOverrides() {
  std::vector<std::string> out;
  for (auto& [type, fields] : O().byType)
    if (!O().used.count(type))
      for (auto& [k, v] : fields.items()) out.push_back(type + "." + k);
  return out;
}

void ComponentFactory::ClearOverrides() {
  O().byType.clear();
  O().used.clear();
}

}  // namespace zeve

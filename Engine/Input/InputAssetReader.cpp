/*
 * Reads JSON text into the plain asset description, checking the type of each member it looks up.
 * The readers nest as the JSON does, and each returns false with the error filled in, so the first
 * problem ends the parse and is the one reported. The text passed down as where tells the place of
 * the fault. Control paths, composites and action references are only copied here; they are
 * resolved when the maps are built.
 */
#include "Engine/Input/InputAssetReader.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/JsonRead.h"

namespace zeve {
namespace {

using nlohmann::json;

// Reads member `key` as a string; absent or null reads as empty. False on another type.
bool ReadString(const json& obj, const char* key, std::string& out, std::string& error, const std::string& where) {
  auto it = obj.find(key);
  // Leaves out untouched, so a value the caller has preset survives as the default.
  if (it == obj.end() || it->is_null()) return true;
  if (!it->is_string()) {
    error = where + ": \"" + key + "\" must be a string";
    return false;
  }
  out = it->get<std::string>();
  return true;
}

bool ReadBool(const json& obj, const char* key, bool& out, std::string& error, const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return true;
  // Numbers and strings are refused, so 1 or "true" is an error.
  if (!it->is_boolean()) {
    error = where + ": \"" + key + "\" must be true or false";
    return false;
  }
  out = it->get<bool>();
  return true;
}

const json* ReadArray(const json& obj, const char* key, std::string& error, const std::string& where) {
  // Static because its address is returned. A missing list then looks like an empty one to
  // callers, and null is left to mean an error.
  static const json kEmpty = json::array();
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return &kEmpty;
  if (!it->is_array()) {
    error = where + ": \"" + key + "\" must be a list";
    return nullptr;
  }
  // Points into obj, so it is valid only as long as obj is.
  return &*it;
}

// The match is exact, including case: "button" is refused.
bool ParseType(const std::string& text, InputActionType& out) {
  if (text == "Button") out = InputActionType::Button;
  else if (text == "Value") out = InputActionType::Value;
  else if (text == "PassThrough") out = InputActionType::PassThrough;
  else return false;
  return true;
}

bool ReadAction(const json& j, InputActionDesc& a, std::string& error, const std::string& where) {
  if (!j.is_object()) {
    error = where + " must be an object";
    return false;
  }
  // Preset for ReadString, which keeps it when the action gives no type.
  std::string type = "Button";
  if (!ReadString(j, "name", a.name, error, where) || !ReadString(j, "id", a.id, error, where) ||
      !ReadString(j, "type", type, error, where) ||
      !ReadString(j, "expectedControlType", a.expectedControlType, error, where) ||
      !ReadString(j, "processors", a.processors, error, where) ||
      !ReadString(j, "interactions", a.interactions, error, where) ||
      !ReadBool(j, "initialStateCheck", a.initialStateCheck, error, where))
    return false;
  // Catches a missing or null name as well as an empty one, since all three leave the string
  // empty.
  if (a.name.empty()) {
    error = where + " has no name";
    return false;
  }
  if (!ParseType(type, a.type)) {
    error = where + " (\"" + a.name + "\") has the unknown type \"" + type + "\"; use Button, Value or PassThrough";
    return false;
  }
  return true;
}

bool ReadBinding(const json& j, InputBindingDesc& b, std::string& error, const std::string& where) {
  if (!j.is_object()) {
    error = where + " must be an object";
    return false;
  }
  // Nothing is required of a binding beyond the member types; an empty path or action passes here
  // and is reported when the map is built. The chain stops at the first failure, which keeps that
  // error from being overwritten.
  return ReadString(j, "name", b.name, error, where) && ReadString(j, "id", b.id, error, where) &&
         ReadString(j, "path", b.path, error, where) && ReadString(j, "interactions", b.interactions, error, where) &&
         ReadString(j, "processors", b.processors, error, where) && ReadString(j, "groups", b.groups, error, where) &&
         ReadString(j, "action", b.action, error, where) && ReadBool(j, "isComposite", b.isComposite, error, where) &&
         ReadBool(j, "isPartOfComposite", b.isPartOfComposite, error, where);
}

bool ReadMap(const json& j, InputActionMapDesc& m, std::string& error, const std::string& where) {
  if (!j.is_object()) {
    error = where + " must be an object";
    return false;
  }
  if (!ReadString(j, "name", m.name, error, where) || !ReadString(j, "id", m.id, error, where)) return false;
  if (m.name.empty()) {
    error = where + " has no name";
    return false;
  }
  // From here on errors name the map instead of its index, as in: map "Player" action 2, counted
  // from 0.
  const std::string mapWhere = "map \"" + m.name + "\"";
  const json* actions = ReadArray(j, "actions", error, mapWhere);
  // Bindings are not read after a failure on actions, so one null test covers both lists.
  const json* bindings = actions ? ReadArray(j, "bindings", error, mapWhere) : nullptr;
  if (!bindings) return false;
  for (size_t i = 0; i < actions->size(); ++i) {
    InputActionDesc a;
    if (!ReadAction((*actions)[i], a, error, mapWhere + " action " + std::to_string(i))) return false;
    m.actions.push_back(std::move(a));
  }
  for (size_t i = 0; i < bindings->size(); ++i) {
    InputBindingDesc b;
    if (!ReadBinding((*bindings)[i], b, error, mapWhere + " binding " + std::to_string(i))) return false;
    m.bindings.push_back(std::move(b));
  }
  return true;
}

bool ReadScheme(const json& j, InputControlScheme& s, std::string& error, const std::string& where) {
  if (!j.is_object()) {
    error = where + " must be an object";
    return false;
  }
  if (!ReadString(j, "name", s.name, error, where) || !ReadString(j, "bindingGroup", s.bindingGroup, error, where))
    return false;
  const json* devices = ReadArray(j, "devices", error, where);
  if (!devices) return false;
  for (const json& d : *devices) {
    InputDeviceRequirement r;
    // The object test has to come first, as the readers look up members in d.
    if (!d.is_object() || !ReadString(d, "devicePath", r.devicePath, error, where) ||
        !ReadBool(d, "isOptional", r.isOptional, error, where) || !ReadBool(d, "isOR", r.isOR, error, where)) {
      // The readers fill in their own error, so an empty one means that the object test failed.
      // This relies on Parse clearing the error at the start.
      if (error.empty()) error = where + ": a device must be an object";
      return false;
    }
    s.devices.push_back(std::move(r));
  }
  return true;
}

}  // namespace

bool InputAssetReader::Parse(std::string_view text, InputAssetDesc& out, std::string& error) {
  error.clear();
  // The lists below are appended to, so anything left in out from before would mix with the new
  // maps.
  out = InputAssetDesc{};
  json root;
  if (std::string why; !ParseJson(text, root, &why)) {
    error = "not valid JSON: " + why;
    return false;
  }
  if (!root.is_object()) {
    error = "the asset must be a JSON object";
    return false;
  }
  // Read before the maps so that a caller can name the asset when a later step fails. On failure
  // out keeps what was read up to then.
  if (!ReadString(root, "name", out.name, error, "asset")) return false;
  auto maps = root.find("maps");
  // Unlike the other lists, this one must be present. An empty list is accepted and gives an asset
  // without maps.
  if (maps == root.end() || !maps->is_array()) {
    error = "the asset has no \"maps\" list";
    return false;
  }
  for (size_t i = 0; i < maps->size(); ++i) {
    InputActionMapDesc m;
    if (!ReadMap((*maps)[i], m, error, "map " + std::to_string(i))) return false;
    out.maps.push_back(std::move(m));
  }
  // Optional: without it the asset simply has no control schemes.
  const json* schemes = ReadArray(root, "controlSchemes", error, "asset");
  if (!schemes) return false;
  for (size_t i = 0; i < schemes->size(); ++i) {
    InputControlScheme s;
    if (!ReadScheme((*schemes)[i], s, error, "control scheme " + std::to_string(i))) return false;
    out.controlSchemes.push_back(std::move(s));
  }
  return true;
}

}  // namespace zeve

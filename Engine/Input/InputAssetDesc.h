#pragma once
// The plain description of an input-action asset as read from its JSON text. The live asset is
// built from it, and copies of an asset are built from the same description, so they share
// nothing but these values.
//
// JSON layout:
//   { "name": "PlayerInput",
//     "maps": [ { "name", "id",
//                 "actions":  [ { "name", "id", "type": "Button"|"Value"|"PassThrough",
//                                 "expectedControlType", "processors", "interactions",
//                                 "initialStateCheck" } ],
//                 "bindings": [ { "name", "id", "path", "interactions", "processors", "groups",
//                                 "action", "isComposite", "isPartOfComposite" } ] } ],
//     "controlSchemes": [ { "name", "bindingGroup",
//                           "devices": [ { "devicePath", "isOptional", "isOR" } ] } ] }
// A composite is a binding with "isComposite" whose path is the composite's kind ("2DVector",
// "OneModifier"); its parts follow it directly, each with "isPartOfComposite" and the part's
// name ("left", "modifier", ...) as name. Interactions are written "Hold" or
// "Hold(duration=0.5,pressPoint=0.5)", several separated by ';'.
#include <string>
#include <vector>

namespace zeve {

enum class InputActionType { Button, Value, PassThrough };

struct InputActionDesc {
  std::string name;
  std::string id;
  InputActionType type = InputActionType::Button;
  std::string expectedControlType;
  std::string processors;
  std::string interactions;
  bool initialStateCheck = false;
};

struct InputBindingDesc {
  std::string name;
  std::string id;
  std::string path;
  std::string interactions;
  std::string processors;
  std::string groups;  // binding groups separated by ';'
  std::string action;  // name or id of the action it drives
  bool isComposite = false;
  bool isPartOfComposite = false;
};

struct InputActionMapDesc {
  std::string name;
  std::string id;
  std::vector<InputActionDesc> actions;
  std::vector<InputBindingDesc> bindings;
};

struct InputDeviceRequirement {
  std::string devicePath;
  bool isOptional = false;
  bool isOR = false;
};

struct InputControlScheme {
  std::string name;
  std::string bindingGroup;
  std::vector<InputDeviceRequirement> devices;
};

struct InputAssetDesc {
  std::string name;
  std::vector<InputActionMapDesc> maps;
  std::vector<InputControlScheme> controlSchemes;
};

}  // namespace zeve

#pragma once
// The operations a tutorial page's events may call, named in designer data ("UIPhone.OpenStationTutorial",
// {"hook": "UITutorial.AddMoney", "arg": 120}). Every name is resolved here when a page wakes; an unknown
// name or an argument of the wrong kind is an error the data check reports.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/JsonMacros.h"

namespace UI {

class UITutorialPage;

struct TutorialHookCall {
  std::string hook;
  std::string arg;  // "" for none; booleans as "true"/"false", numbers as written
};

template <class BasicJsonType>
void from_json(const BasicJsonType& j, TutorialHookCall& call) {
  if (j.is_string()) {
    call.hook = j.template get<std::string>();
    return;
  }
  if (auto it = j.find("hook"); it != j.end() && it->is_string()) call.hook = it->template get<std::string>();
  if (auto it = j.find("arg"); it != j.end()) call.arg = it->is_string() ? it->template get<std::string>() : it->dump();
}

class TutorialHooks {
 public:
  enum class Arg { None, Bool, Int };
  // "" when the call names a known hook with an argument it takes, else what is wrong.
  static std::string Check(const TutorialHookCall& call);
  // Runs the hook for the page whose event fired; a bad call is logged and does nothing.
  static void Run(const TutorialHookCall& call, UITutorialPage& page);
  static std::vector<std::string> Names();
  // The phone events a page may advance on ("onClickOpen", "onClickBuild").
  static bool IsPhoneEvent(std::string_view name);
};

}  // namespace UI

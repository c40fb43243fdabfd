/*
 * Turns the readings of an action's bindings into started, performed and canceled callbacks. The
 * constructor reads the interaction text once; after that Enable takes a first reading and
 * registers with InputSystem, and Evaluate compares a fresh reading with the stored one and moves
 * the phase through Raise. With a Hold, EvaluateHold takes over from the action's type, and
 * performed comes from OnHoldTimer. Enable and Disable bump an epoch counter, so code that has
 * just run callbacks can tell that the action was switched meanwhile.
 */
#include "Engine/Input/InputAction.h"

#include <cstdlib>

#include "Engine/Core/Log.h"
#include "Engine/Input/InputActionMap.h"
#include "Engine/Input/InputSystem.h"

namespace zeve {
namespace {

// Strips spaces and tabs only. Text made of nothing else has no first character to keep, so npos
// is tested before the substr.
std::string Trim(std::string_view s) {
  size_t b = s.find_first_not_of(" \t");
  size_t e = s.find_last_not_of(" \t");
  return b == std::string_view::npos ? std::string() : std::string(s.substr(b, e - b + 1));
}

// Reads "duration=0.5,pressPoint=0.6" into the two numbers; false on anything else.
bool ReadHoldParameters(std::string_view text, float& duration, float& pressPoint) {
  // Empty items are skipped, so "duration=0.5," is accepted and empty text succeeds with both
  // numbers untouched. A number read before a bad item stays written, which is why the caller
  // resets both on failure.
  while (!text.empty()) {
    size_t comma = text.find(',');
    std::string item = Trim(text.substr(0, comma));
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    if (item.empty()) continue;
    size_t eq = item.find('=');
    if (eq == std::string::npos) return false;
    std::string key = Trim(item.substr(0, eq));
    std::string value = Trim(item.substr(eq + 1));
    char* end = nullptr;
    float v = std::strtof(value.c_str(), &end);
    // strtof stops at the first character it cannot use: "0.5s" leaves end at the 's' and is
    // refused. An empty value would leave end at the terminator, so it needs its own test.
    // Negative numbers are refused because -1 means "use the default".
    if (value.empty() || *end != '\0' || v < 0) return false;
    if (key == "duration") duration = v;
    else if (key == "pressPoint") pressPoint = v;
    else return false;
  }
  return true;
}

}  // namespace

bool InputActionContext::ReadButton() const { return value.actuation >= InputSystem::defaultPressPoint(); }

InputAction::InputAction(InputActionMap& map, const InputActionDesc& desc, std::vector<InputActionBinding> bindings)
    : map_(map), desc_(desc), bindings_(std::move(bindings)) {
  const std::string where = "Input action \"" + desc.name + "\" of map \"" + map.name() + "\"";
  if (!desc.processors.empty()) Log::Warning(where + ": processors are not supported and are ignored");
  std::string_view list = desc.interactions;
  while (!list.empty()) {
    size_t semi = list.find(';');
    std::string item = Trim(list.substr(0, semi));
    list = semi == std::string_view::npos ? std::string_view{} : list.substr(semi + 1);
    if (item.empty()) continue;
    std::string kind = Trim(item.substr(0, item.find('(')));
    std::string params;
    if (size_t open = item.find('('); open != std::string::npos) {
      if (item.back() != ')') {
        Log::Error(where + ": interaction \"" + item + "\" is missing its closing bracket; it is ignored");
        continue;
      }
      // Takes what lies between the brackets: "Hold(duration=0.5)" has 18 characters and the
      // bracket at 4, so 18 - 4 - 2 = 12 characters are copied.
      params = item.substr(open + 1, item.size() - open - 2);
    }
    if (kind != "Hold") {
      Log::Error(where + ": unknown interaction \"" + kind + "\" is ignored; the only one is Hold");
      continue;
    }
    // -1 stays in the fields and the system default is looked up at each use, not copied here.
    float duration = -1, pressPoint = -1;
    if (!ReadHoldParameters(params, duration, pressPoint)) {
      Log::Error(where + ": cannot read the parameters \"" + params +
                 "\" of Hold; write them as duration=<seconds>,pressPoint=<0..1>; defaults are used");
      duration = pressPoint = -1;
    }
    // Each readable Hold overwrites the one before it, so the last in the list decides.
    hold_ = true;
    holdDuration_ = duration;
    pressPoint_ = pressPoint;
  }
}

InputAction::~InputAction() {
  // Drops the registration without raising canceled; only Disable does that.
  if (enabled_) InputSystem::Unregister(this);
}

void InputAction::Enable() {
  if (enabled_) return;
  enabled_ = true;
  epoch_++;
  phase_ = InputActionPhase::Waiting;
  // The baseline for the change test in Evaluate. No callback is raised here, even when a control
  // is already held.
  value_ = ReadBindings();
  holdDeadline_ = -1;
  InputSystem::Register(this);
  if (desc_.initialStateCheck) InputSystem::RequestInitialCheck(this);
}

void InputAction::Disable() {
  if (!enabled_) return;
  // Must be asked before enabled_ is cleared: phase() reports Disabled from then on and the cancel
  // would be lost.
  bool wasInProgress = IsInProgress();
  enabled_ = false;
  epoch_++;
  holdDeadline_ = -1;
  InputSystem::Unregister(this);
  if (wasInProgress) {
    phase_ = InputActionPhase::Waiting;
    // Everything is already switched off at this point, so a canceled handler sees a disabled
    // action and may enable it again.
    InputActionContext ctx{this, InputActionPhase::Canceled, InputSystem::Now(), startTime_, value_};
    canceled.Invoke(ctx);
  }
  phase_ = InputActionPhase::Waiting;
}

bool InputAction::IsPressed() const {
  if (!enabled_) return false;
  float point = pressPoint_ >= 0 ? pressPoint_ : InputSystem::defaultPressPoint();
  return ReadBindings().actuation >= point;
}

bool InputAction::Uses(const std::vector<InputControl>& changed) const {
  for (const InputActionBinding& b : bindings_)
    for (InputControl c : changed)
      if (b.Uses(c)) return true;
  return false;
}

InputControlValue InputAction::ReadBindings() const {
  float point = pressPoint_ >= 0 ? pressPoint_ : InputSystem::defaultPressPoint();
  InputControlValue best;
  for (const InputActionBinding& b : bindings_) {
    InputControlValue r = b.Read(InputSystem::devices(), point);
    // The strongest binding wins whole, value and vector together; readings are not added up. On a
    // tie the earlier binding stays.
    if (r.actuation > best.actuation) best = r;
  }
  return best;
}

float InputAction::HoldTime() const { return holdDuration_ >= 0 ? holdDuration_ : InputSystem::defaultHoldTime(); }

bool InputAction::Raise(InputActionPhase phase, double time) {
  // Comparing epochs also catches a handler that disables and re-enables the action, which testing
  // enabled_ would miss: the counter goes from 4 to 6 while enabled_ is true again.
  unsigned epoch = epoch_;
  // Set before the callbacks so that handlers see the new phase. Canceled is never stored; the
  // action is back to Waiting while its canceled handlers run.
  phase_ = phase == InputActionPhase::Canceled ? InputActionPhase::Waiting : phase;
  InputActionContext ctx{this, phase, time, startTime_, value_};
  switch (phase) {
    case InputActionPhase::Started: started.Invoke(ctx); break;
    case InputActionPhase::Performed: performed.Invoke(ctx); break;
    case InputActionPhase::Canceled: canceled.Invoke(ctx); break;
    default: break;
  }
  return epoch == epoch_;
}

void InputAction::Evaluate(double time) {
  if (!enabled_) return;
  InputControlValue before = value_;
  value_ = ReadBindings();
  // The vector is compared too, because a stick can turn from (1, 0) to (0, 1) with the same
  // actuation.
  bool changed = !(value_.actuation == before.actuation && value_.vector == before.vector);
  float point = pressPoint_ >= 0 ? pressPoint_ : InputSystem::defaultPressPoint();
  bool pressed = value_.actuation >= point;
  if (hold_) {
    EvaluateHold(time, pressed);
    return;
  }
  switch (desc_.type) {
    case InputActionType::Button:
      // Performed lasts until the release, so further changes above the press point raise nothing.
      if (phase_ == InputActionPhase::Waiting && pressed) {
        startTime_ = time;
        if (Raise(InputActionPhase::Started, time)) Raise(InputActionPhase::Performed, time);
      } else if (phase_ == InputActionPhase::Performed && !pressed) {
        Raise(InputActionPhase::Canceled, time);
      }
      break;
    case InputActionType::Value:
      // Any actuation above zero starts a Value action; the press point plays no part here.
      if (phase_ == InputActionPhase::Waiting && value_.actuation > 0) {
        startTime_ = time;
        if (Raise(InputActionPhase::Started, time)) Raise(InputActionPhase::Performed, time);
      } else if (phase_ == InputActionPhase::Performed) {
        if (value_.actuation <= 0) Raise(InputActionPhase::Canceled, time);
        else if (changed) Raise(InputActionPhase::Performed, time);
      }
      break;
    case InputActionType::PassThrough:
      // The second condition covers a control that was held at enabling and so equals the
      // baseline.
      if (changed || (phase_ == InputActionPhase::Waiting && value_.actuation > 0)) {
        startTime_ = time;
        // Return to zero is reported as performed, then the phase goes quietly back to Waiting. If
        // a handler switched the action, its phase is left alone.
        if (Raise(InputActionPhase::Performed, time) && value_.actuation <= 0) phase_ = InputActionPhase::Waiting;
      }
      break;
  }
}

void InputAction::EvaluateHold(double time, bool pressed) {
  if (phase_ == InputActionPhase::Waiting && pressed) {
    startTime_ = time;
    // Set before Raise, so that a started handler which disables the action also clears the
    // deadline. A press at 10.0 with a hold time of 0.5 gives 10.5; a release at 10.3 resets it to
    // -1.
    holdDeadline_ = time + HoldTime();
    Raise(InputActionPhase::Started, time);
  } else if ((phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed) && !pressed) {
    holdDeadline_ = -1;
    Raise(InputActionPhase::Canceled, time);
  }
}

void InputAction::InitialCheck(double time) {
  if (!enabled_ || phase_ != InputActionPhase::Waiting) return;
  // Forgets the baseline taken by Enable, so a control held since then counts as a change in
  // Evaluate.
  value_ = {};
  Evaluate(time);
}

void InputAction::OnHoldTimer(double time) {
  holdDeadline_ = -1;
  // The phase test keeps performed from being raised for a hold that was released or has already
  // performed.
  if (enabled_ && phase_ == InputActionPhase::Started) Raise(InputActionPhase::Performed, time);
}

}  // namespace zeve

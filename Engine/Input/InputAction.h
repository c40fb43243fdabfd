#pragma once
// One input action: its bindings, its phase and its three callback lists.
//
// Phases, as the callbacks see them:
//   Button        press: started then performed; release: canceled.
//   Value         first actuation: started then performed; each change: performed;
//                 back to zero: canceled.
//   PassThrough   every change: performed.
//   Hold (interaction, on Button or Value): press: started; held for the hold time: performed;
//                 released before or after: canceled.
// Disabling an action that is started or performed cancels it. An action enabled while its
// control is already held takes no notice of it unless it has the initial-state check, which
// runs at the next input update.
//
// Callbacks run on the main thread from InputSystem::Update. They may enable and disable any
// action; they must not destroy the asset that is raising them (disable it and destroy it later).
#include <string>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Math.h"
#include "Engine/Input/InputActionBinding.h"
#include "Engine/Input/InputAssetDesc.h"

namespace zeve {

class InputAction;
class InputActionMap;

enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

struct InputActionContext {
  InputAction* action = nullptr;
  InputActionPhase phase = InputActionPhase::Waiting;
  double time = 0;       // when this phase began, on the input clock
  double startTime = 0;  // when the action started
  InputControlValue value;

  float ReadFloat() const { return value.actuation; }
  Vector2 ReadVector2() const { return value.vector; }
  bool ReadButton() const;
};

class InputAction {
 public:
  InputAction(InputActionMap& map, const InputActionDesc& desc, std::vector<InputActionBinding> bindings);
  ~InputAction();
  InputAction(const InputAction&) = delete;
  InputAction& operator=(const InputAction&) = delete;

  const std::string& name() const { return desc_.name; }
  const std::string& id() const { return desc_.id; }
  InputActionType type() const { return desc_.type; }
  bool initialStateCheck() const { return desc_.initialStateCheck; }
  bool hasHold() const { return hold_; }
  InputActionMap& actionMap() const { return map_; }
  const std::vector<InputActionBinding>& bindings() const { return bindings_; }

  void Enable();
  void Disable();
  bool enabled() const { return enabled_; }
  InputActionPhase phase() const { return enabled_ ? phase_ : InputActionPhase::Disabled; }
  bool IsInProgress() const { return phase() == InputActionPhase::Started || phase() == InputActionPhase::Performed; }

  // Whether a bound control is pressed past the press point (false while disabled).
  bool IsPressed() const;
  // The value of the most actuated binding while the action is in progress; zero otherwise.
  float ReadFloat() const { return IsInProgress() ? value_.actuation : 0.0f; }
  Vector2 ReadVector2() const { return IsInProgress() ? value_.vector : Vector2{}; }

  Action<const InputActionContext&> started;
  Action<const InputActionContext&> performed;
  Action<const InputActionContext&> canceled;

 private:
  friend class InputSystem;

  bool Uses(const std::vector<InputControl>& changed) const;
  InputControlValue ReadBindings() const;
  // A bound control changed at `time`, or the initial-state check runs.
  void Evaluate(double time);
  void EvaluateHold(double time, bool pressed);
  // Acts on controls already held when the action was enabled.
  void InitialCheck(double time);
  void OnHoldTimer(double time);
  double holdDeadline() const { return holdDeadline_; }
  // Sets the phase and raises its callbacks; false when a callback disabled or re-enabled the
  // action, so the caller must stop.
  bool Raise(InputActionPhase phase, double time);
  float HoldTime() const;

  InputActionMap& map_;
  InputActionDesc desc_;
  std::vector<InputActionBinding> bindings_;
  bool hold_ = false;
  float holdDuration_ = -1;  // -1: the input system's default hold time
  float pressPoint_ = -1;    // -1: the input system's default press point

  bool enabled_ = false;
  unsigned epoch_ = 0;  // bumped by every enable and disable
  InputActionPhase phase_ = InputActionPhase::Waiting;
  InputControlValue value_;
  double startTime_ = 0;
  double holdDeadline_ = -1;
};

}  // namespace zeve

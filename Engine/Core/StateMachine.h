#pragma once
// StateMachine: one current state out of a few, with a default one to fall back to.
// A state may refuse to be left (CanExit false); TrySetState then keeps it and says so.
// ForceSetState and ForceDefault switch regardless. Entering the state already current does
// nothing. States are borrowed: their owner keeps them alive as long as the machine.
namespace zeve {

class MachineState {
 public:
  virtual ~MachineState() = default;
  virtual void OnEnter() {}
  virtual void OnUpdate() {}
  virtual void OnExit() {}
  // Asked before the state is left by TrySetState; may start its own way out and refuse.
  virtual bool CanExit() { return true; }
};

class StateMachine {
 public:
  void SetDefaultState(MachineState* state) { default_ = state; }
  MachineState* defaultState() const { return default_; }
  MachineState* current() const { return current_; }
  // Enters the default state.
  void Initialize() { ForceSetState(default_); }
  bool TrySetState(MachineState* state) {
    if (state == current_) return true;
    if (current_ && !current_->CanExit()) return false;
    ForceSetState(state);
    return true;
  }
  void ForceSetState(MachineState* state) {
    if (state == current_) return;
    MachineState* old = current_;
    current_ = state;
    if (old) old->OnExit();
    if (state && current_ == state) state->OnEnter();
  }
  void ForceDefault() { ForceSetState(default_); }
  void Update() {
    if (current_) current_->OnUpdate();
  }

 private:
  MachineState* default_ = nullptr;
  MachineState* current_ = nullptr;
};

}  // namespace zeve

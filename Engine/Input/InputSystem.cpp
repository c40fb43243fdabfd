/*
 * Moves input time forward once a frame and drives the enabled actions along it. Update takes
 * queued events in time order; for each it fires the hold timers due first, changes the devices,
 * offers the changed controls to the actions through Dispatch and then tells the onEvent
 * listeners. The shared State holds the queue, devices and actions, and its lastTime keeps times
 * within an update from running backwards. Callbacks may queue events or enable and disable
 * actions meanwhile, so Dispatch goes by index and removed actions leave null slots.
 */
#include "Engine/Input/InputSystem.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/InputAction.h"

namespace zeve {
namespace {

constexpr float kDefaultHoldTime = 0.4f;
constexpr float kDefaultPressPoint = 0.5f;

double SteadySeconds() {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct State {
  std::vector<InputEvent> queue;
  InputDevices devices;
  // Enabled actions in the order they were enabled; null slots are compacted after an update.
  std::vector<InputAction*> actions;
  std::vector<InputAction*> initialChecks;
  std::vector<InputControl> changed;
  std::function<double()> clock;
  float holdTime = kDefaultHoldTime;
  double lastTime = 0;
  bool updating = false;
  bool hasNulls = false;
  bool attached = false;
  Action<>::Token pollToken = 0;
};

State& S() { return EngineState::Of<State>(); }

}  // namespace

void InputSystem::Dispatch(double time) {
  State& s = S();
  if (s.changed.empty()) return;
  // Actions enabled by a callback during this dispatch are not offered this event.
  const size_t n = s.actions.size();
  for (size_t i = 0; i < n; ++i) {
    InputAction* a = s.actions[i];
    if (a && a->Uses(s.changed)) a->Evaluate(time);
  }
  s.changed.clear();
}

// Fires hold timers due by `time`, earliest first, each at its own due time.
void InputSystem::FireTimersUntil(double time) {
  State& s = S();
  // The list is scanned afresh after each timer, because its callback may start or cancel others.
  // OnHoldTimer has to clear the deadline or move it on, or this loop would keep picking it. A
  // negative deadline is never due.
  for (;;) {
    InputAction* due = nullptr;
    for (InputAction* a : s.actions)
      if (a && a->holdDeadline() >= 0 && a->holdDeadline() <= time && (!due || a->holdDeadline() < due->holdDeadline()))
        due = a;
    if (!due) return;
    due->OnHoldTimer(std::max(due->holdDeadline(), s.lastTime));
  }
}

void InputSystem::Queue(const InputEvent& e) { S().queue.push_back(e); }

void InputSystem::Update() {
  State& s = S();
  if (s.updating) {
    Log::Error("InputSystem::Update was called from an input callback; it runs once per frame from the frame loop");
    return;
  }
  s.updating = true;
  const double now = std::max(Now(), s.lastTime);

  s.changed.clear();
  s.devices.BeginFrame(s.changed);
  Dispatch(s.lastTime);

  // Disabling an action clears its slot here, so every pointer left is alive and enabled.
  for (size_t i = 0; i < s.initialChecks.size(); ++i)
    if (InputAction* a = std::exchange(s.initialChecks[i], nullptr)) a->InitialCheck(s.lastTime);
  s.initialChecks.clear();

  // A stable sort keeps events with equal stamps in the order they were queued, so a press and
  // release at one instant stay that way round.
  std::stable_sort(s.queue.begin(), s.queue.end(), [](const InputEvent& a, const InputEvent& b) { return a.time < b.time; });
  size_t used = 0;
  for (; used < s.queue.size() && s.queue[used].time <= now; ++used) {
    // The copy is needed because a callback may queue an event and make the vector reallocate.
    InputEvent e = s.queue[used];
    // A late event is moved up: stamped 0.9 when lastTime is 1.0, it is applied at 1.0.
    e.time = std::max(e.time, s.lastTime);
    // A hold due at 1.4 must complete before a release at 1.5 is applied. A deadline equal to the
    // event's time also fires first.
    FireTimersUntil(e.time);
    s.lastTime = e.time;
    s.devices.Apply(e, s.changed);
    Dispatch(e.time);
    onEvent.Invoke(e);
  }
  s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<std::ptrdiff_t>(used));
  FireTimersUntil(now);
  s.lastTime = now;

  if (s.hasNulls) {
    std::erase(s.actions, nullptr);
    s.hasNulls = false;
  }
  s.updating = false;
}

double InputSystem::Now() {
  State& s = S();
  return s.clock ? s.clock() : SteadySeconds();
}

void InputSystem::SetClock(std::function<double()> clock) {
  State& s = S();
  s.clock = std::move(clock);
  // If the new clock reads lower, lastTime drops with it; otherwise Update would hold time still
  // until the clock caught up.
  s.lastTime = std::min(s.lastTime, Now());
}

float InputSystem::defaultHoldTime() { return S().holdTime; }

void InputSystem::SetDefaultHoldTime(float seconds) {
  if (seconds < 0) {
    Log::Error("Hold time must not be negative; keeping " + std::to_string(S().holdTime) + " s");
    return;
  }
  S().holdTime = seconds;
}

float InputSystem::defaultPressPoint() { return kDefaultPressPoint; }

const InputDevices& InputSystem::devices() { return S().devices; }

Vector2 InputSystem::PointerPosition() {
  const InputDevices& d = S().devices;
  return d.HasPrimaryTouch() ? d.primaryTouchPosition() : d.mousePosition();
}

void InputSystem::Reset() {
  State& s = S();
  s.queue.clear();
  s.devices.Reset();
  s.initialChecks.clear();
  s.changed.clear();
  s.clock = nullptr;
  s.holdTime = kDefaultHoldTime;
  s.lastTime = 0;
}

void InputSystem::AttachToFrameLoop() {
  State& s = S();
  SetClock([] { return Time::unscaledTime; });
  // A repeated call sets the clock again but adds no second callback, which would run Update twice
  // a frame.
  if (s.attached) return;
  s.attached = true;
  s.pollToken = Runtime::PollHook().Add([] { Update(); });
}

void InputSystem::DetachFromFrameLoop() {
  State& s = S();
  if (!s.attached) return;
  Runtime::PollHook().Remove(s.pollToken);
  s.attached = false;
  s.clock = nullptr;
}

void InputSystem::Register(InputAction* action) { S().actions.push_back(action); }

void InputSystem::Unregister(InputAction* action) {
  State& s = S();
  auto it = std::find(s.actions.begin(), s.actions.end(), action);
  if (it == s.actions.end()) return;
  // Update may be walking the list, so erasing here would shift later actions and make Dispatch
  // skip one.
  if (s.updating) {
    *it = nullptr;
    s.hasNulls = true;
  } else {
    s.actions.erase(it);
  }
  std::replace(s.initialChecks.begin(), s.initialChecks.end(), action, static_cast<InputAction*>(nullptr));
}

void InputSystem::RequestInitialCheck(InputAction* action) { S().initialChecks.push_back(action); }

}  // namespace zeve

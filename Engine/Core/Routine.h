#pragma once
// Routine: a C++20 coroutine for steps that wait across frames.
//
//   Routine Blink() {
//     co_await WaitForSeconds{0.5f};      // game time (stops while the time scale is 0)
//     co_await WaitForSecondsRealtime{1}; // unscaled time
//     co_await NextFrame{};
//     co_await EndOfFrame{};              // after this frame's drawing
//     co_await WaitUntil{[&] { return ready; }};
//     co_await Other();                   // runs another routine to its end
//   }
//
// Start one with Behaviour::StartCoroutine (dies with its owner) or Routines::Start (owner-less).
// A routine runs at once up to its first wait; a wait never ends in the frame it began.
// Routines are resumed by the frame loop after Update; never resume a handle yourself.
#include <coroutine>
#include <cstddef>
#include <new>
#include <type_traits>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace zeve {

class Behaviour;

namespace detail {
enum class WaitKind { None, Seconds, Realtime, NextFrame, EndOfFrame, Until };
struct WaitState {
  WaitKind kind = WaitKind::None;
  double until = 0;
  int setFrame = 0;
  std::function<bool()> pred;
};
struct RoutineTask;
}  // namespace detail

using RoutineHandle = std::uint64_t;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    detail::RoutineTask* task = nullptr;
    Handle continuation;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }

  bool valid() const { return static_cast<bool>(h_); }
  Handle Release() { return std::exchange(h_, {}); }

  // Awaiting a routine runs it as a child of the awaiting one.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent);
  void await_resume();

 private:
  Handle h_;
};

struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// g++ 12 destroys resource-owning temporaries of a co_await expression twice, so the
// predicate must capture by reference (coroutine locals live across the wait) or hold only
// plain values: the static_assert below says so at compile time. The same caution applies to
// arguments of a routine awaited inline: pass strings and shared pointers as named locals.
struct WaitUntil {
  template <class F>
  WaitUntil(F f) {  // NOLINT: implicit so `co_await WaitUntil{[&] { ... }}` reads naturally
    static_assert(std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F>,
                  "WaitUntil: capture by reference ([&]) or plain values only");
    static_assert(sizeof(F) <= sizeof(storage_) && alignof(F) <= alignof(std::max_align_t),
                  "WaitUntil: predicate too large; capture fewer values");
    new (storage_) F(f);
    call_ = [](const void* p) { return static_cast<bool>((*static_cast<const F*>(p))()); };
  }
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}

  alignas(std::max_align_t) unsigned char storage_[64];
  bool (*call_)(const void*) = nullptr;
};

// The scheduler. The frame loop calls Tick; game code uses Start/Stop.
class Routines {
 public:
  enum class Phase { Update, EndOfFrame };
  static RoutineHandle Start(Routine routine, Behaviour* owner = nullptr);
  static void Stop(RoutineHandle handle);
  static void StopAll(const Behaviour* owner);
  static bool IsRunning(RoutineHandle handle);
  static void Tick(Phase phase);
  static size_t Count();
  static void Clear();
};

}  // namespace zeve

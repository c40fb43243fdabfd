#pragma once
// The game's side of an online request: a Result (a value or an Error) delivered to a completion
// on the main thread, and the Call handle that keeps the completion wanted.
//
//   call_ = services.History(id, 10, [this](Result<std::vector<DirectMessage>> r) { ... });
//   services.ExistsPublic(id, "saveFile", [row](Result<bool> r) { ... }).Bind(Ref<Row>(row));
//
// Destroying (or Cancel-ing) a Call drops its completion: it never runs, so a row or an app
// that goes before its answer is safe. Bind hands the watching over to a Ref: the completion
// then runs only while that object lives, and the Call may go at once. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "Engine/Core/Object.h"
#include "Online/Core/Outcome.h"

namespace online {

enum class ErrorKind { Auth, Friends, Request, Transport };
const char* ErrorKindName(ErrorKind kind);

struct Error {
  ErrorKind kind = ErrorKind::Transport;
  int code = 0;      // the service's refusal code; 0 for a transport failure
  std::string text;  // for the log; never holds a secret
  std::string Describe() const;  // "Friends 24003: the relationship already exists"
};

template <class T>
class Result {
 public:
  Result(T value) : v_(std::move(value)) {}   // NOLINT
  Result(Error error) : v_(std::move(error)) {}  // NOLINT
  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }
  const T& value() const { return std::get<0>(v_); }
  T& value() { return std::get<0>(v_); }
  const Error& error() const { return std::get<1>(v_); }

 private:
  std::variant<T, Error> v_;
};

template <class T>
using Completion = std::function<void(Result<T>)>;

namespace detail {
// What a pending request and its Call share. Touched on the main thread only; the network side
// merely carries the pointer.
struct CallState {
  bool dropped = false;
  bool watchOwner = false;
  zeve::Ref<zeve::Object> owner;
  bool Wanted() const { return !dropped && (!watchOwner || owner); }
};
}  // namespace detail

class [[nodiscard]] Call {
 public:
  Call() = default;
  explicit Call(std::shared_ptr<detail::CallState> state) : state_(std::move(state)) {}
  Call(Call&& other) noexcept = default;
  Call& operator=(Call&& other) noexcept {
    if (this != &other) {
      Cancel();
      state_ = std::move(other.state_);
    }
    return *this;
  }
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;
  ~Call() { Cancel(); }

  // The completion will not run.
  void Cancel() {
    if (state_) state_->dropped = true;
    state_.reset();
  }
  // The completion runs only while `owner` lives; this handle lets go.
  template <class T>
  void Bind(zeve::Ref<T> owner) {
    if (!state_) return;
    state_->watchOwner = true;
    state_->owner = zeve::Ref<zeve::Object>(owner.get());
    state_.reset();
  }
  // Nobody waits for the answer (a send whose outcome the caller ignores); it still runs.
  void Detach() { state_.reset(); }
  bool Pending() const { return state_ != nullptr; }

 private:
  std::shared_ptr<detail::CallState> state_;
};

// Makes the pair a service keeps while a request is out: the shared state for the Call, and a
// deliverer to run on the main thread with the answer.
template <class T>
struct PendingCall {
  std::shared_ptr<detail::CallState> state = std::make_shared<detail::CallState>();
  Completion<T> done;
  void Deliver(Result<T> result) const {
    if (state->Wanted() && done) done(std::move(result));
    state->dropped = true;
  }
};

}  // namespace online

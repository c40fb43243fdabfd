#pragma once
// Action<Args...>: a list of callbacks raised together.
//
// Add returns a token for Remove. Invoke may be re-entered, and listeners may add or remove
// themselves or others while it runs: a listener removed during a raise is not called
// afterwards in that raise, one added during a raise is first called by the next raise.
// A raise with no listener does nothing. Main thread only.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace zeve {

template <class... Args>
class Action {
 public:
  using Token = std::uint64_t;
  using Callback = std::function<void(Args...)>;

  Action() = default;
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;

  Token Add(Callback fn) {
    Token token = ++lastToken_;
    Entry e{token, std::move(fn), true};
    if (raising_ > 0)
      pending_.push_back(std::move(e));
    else
      entries_.push_back(std::move(e));
    return token;
  }

  // Returns false when the token is not (or no longer) listening.
  bool Remove(Token token) {
    for (Entry& e : entries_)
      if (e.token == token && e.alive) {
        e.alive = false;
        dead_++;
        Compact();
        return true;
      }
    for (auto it = pending_.begin(); it != pending_.end(); ++it)
      if (it->token == token) {
        pending_.erase(it);
        return true;
      }
    return false;
  }

  // A listener that throws ends the raise; the exception goes to the caller and the list is
  // left as usable as after a normal raise.
  void Invoke(Args... args) {
    RaiseScope scope(*this);
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
      if (entries_[i].alive) entries_[i].fn(args...);
    }
  }

  bool HasListeners() const { return Count() > 0; }
  size_t Count() const { return entries_.size() - dead_ + pending_.size(); }

  void Clear() {
    for (Entry& e : entries_)
      if (e.alive) {
        e.alive = false;
        dead_++;
      }
    pending_.clear();
    Compact();
  }

 private:
  struct Entry {
    Token token;
    Callback fn;
    bool alive;
  };

  struct RaiseScope {
    explicit RaiseScope(Action& a) : action(a) { action.raising_++; }
    ~RaiseScope() {
      if (--action.raising_ > 0) return;
      action.Compact();
      for (Entry& e : action.pending_) action.entries_.push_back(std::move(e));
      action.pending_.clear();
    }
    RaiseScope(const RaiseScope&) = delete;
    RaiseScope& operator=(const RaiseScope&) = delete;
    Action& action;
  };

  void Compact() {
    if (raising_ > 0 || dead_ == 0) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
    dead_ = 0;
  }

  std::vector<Entry> entries_;
  std::vector<Entry> pending_;
  Token lastToken_ = 0;
  size_t dead_ = 0;
  int raising_ = 0;
};

}  // namespace zeve

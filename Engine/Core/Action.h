#pragma once
// Action<Args...>: a list of callbacks raised together.
//
// Add returns a token for Remove. Invoke may be re-entered, and listeners may add or remove
// themselves or others while it runs: a listener removed during a raise is not called
// afterwards in that raise, one added during a raise is first called by the next raise.
// A raise with no listener does nothing. Main thread only.
//
// Subscribe is Add with a Subscription instead of a token: a move-only handle that removes its
// listener when it is reset or destroyed, so a member Subscription ends with its owner. Either
// side may die first: an Action that dies lets go of its live subscriptions (they read as not
// listening and touch nothing), and a subscription that dies leaves the Action nothing stale.
// Nothing is allocated beyond the listener itself: the Action keeps its subscriptions in a list
// threaded through them.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace zeve {

class Subscription;

namespace detail {
// The part of every Action that knows its live subscriptions.
class Subscriptions {
 public:
  Subscriptions(const Subscriptions&) = delete;
  Subscriptions& operator=(const Subscriptions&) = delete;

 protected:
  using RemoveFn = bool (*)(Subscriptions&, std::uint64_t);
  explicit Subscriptions(RemoveFn remove) : remove_(remove) {}
  ~Subscriptions() { DetachAll(); }
  inline Subscription Make(std::uint64_t token);
  // The live subscriptions stop listening without touching the Action again.
  inline void DetachAll();

 private:
  friend class zeve::Subscription;
  RemoveFn remove_;
  Subscription* first_ = nullptr;
};
}  // namespace detail

// A listener that stops listening when this handle is reset, reassigned or destroyed.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(Subscription&& other) noexcept { TakeFrom(other); }
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      TakeFrom(other);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  // Stops listening now (also during a raise: the listener is not called again). Harmless when
  // not listening, or when the Action is gone.
  void Reset() {
    detail::Subscriptions* from = from_;
    if (!from) return;
    Unlink();
    from->remove_(*from, token_);
  }
  // Listening: made by Subscribe, not reset, and the Action is alive.
  bool listening() const { return from_ != nullptr; }
  explicit operator bool() const { return listening(); }

 private:
  friend class detail::Subscriptions;
  Subscription(detail::Subscriptions& from, std::uint64_t token) : from_(&from), token_(token) {
    next_ = from.first_;
    if (next_) next_->prev_ = this;
    from.first_ = this;
  }
  void Unlink() {
    if (prev_)
      prev_->next_ = next_;
    else
      from_->first_ = next_;
    if (next_) next_->prev_ = prev_;
    from_ = nullptr;
    prev_ = next_ = nullptr;
  }
  void TakeFrom(Subscription& other) {
    from_ = other.from_;
    token_ = other.token_;
    prev_ = other.prev_;
    next_ = other.next_;
    if (!from_) return;
    if (prev_)
      prev_->next_ = this;
    else
      from_->first_ = this;
    if (next_) next_->prev_ = this;
    other.from_ = nullptr;
    other.prev_ = other.next_ = nullptr;
  }

  detail::Subscriptions* from_ = nullptr;
  std::uint64_t token_ = 0;
  Subscription* prev_ = nullptr;
  Subscription* next_ = nullptr;
};

namespace detail {
void Subscriptions::DetachAll() {
  for (Subscription* s = first_; s;) {
    Subscription* next = s->next_;
    s->from_ = nullptr;
    s->prev_ = s->next_ = nullptr;
    s = next;
  }
  first_ = nullptr;
}
Subscription Subscriptions::Make(std::uint64_t token) { return Subscription(*this, token); }
}  // namespace detail

template <class... Args>
class Action : private detail::Subscriptions {
 public:
  using Token = std::uint64_t;
  using Callback = std::function<void(Args...)>;

  Action() : Subscriptions([](Subscriptions& self, Token token) { return static_cast<Action&>(self).Remove(token); }) {}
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

  // Add, with a handle that removes the listener when it goes (see the top of this file).
  Subscription Subscribe(Callback fn) { return Make(Add(std::move(fn))); }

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

  // Every listener goes; subscriptions read as not listening.
  void Clear() {
    DetachAll();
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

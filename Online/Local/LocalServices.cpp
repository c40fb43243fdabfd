/*
 * Runs the online service inside the process: a hub owns one in-memory storage, one core and a
 * clock that moves by hand, and its clients call that core directly. A client call does its work
 * at once, in Answer, while the result waits in the hub's schedule for the client's latency and
 * then goes to the main thread. Events from the storage take the same road to the clients signed
 * in as the player concerned. Calls build on each other: Initialize, then sign-in, then friends or
 * chat, and a chat login before sending. Injected failures and unreachability are tested before
 * the work, so a failed call leaves the core unchanged.
 */
#include "Online/Local/LocalServices.h"

#include <algorithm>

#include "Engine/Core/MainThread.h"
#include "Online/Core/Crypto.h"

namespace online {

namespace {
// Takes the outcome by value so that a large value, such as a history or a blob, can be moved out;
// a refusal keeps its code and text under the caller's kind.
template <class T>
Result<T> FromOutcome(Outcome<T> outcome, ErrorKind kind) {
  if (outcome) return std::move(outcome.value());
  return Error{kind, outcome.refusal().code, outcome.refusal().text};
}
// Code 0 marks an error raised here and not by a rule of the core.
Error NotReady(ErrorKind kind, const char* what) { return Error{kind, 0, std::string(what) + " is not initialised"}; }
}  // namespace

// ---- hub ----

LocalHub::LocalHub() : storage_(":memory:"), core_(storage_, [this] { return now_; }) {
  // Set here because the storage wants its sink before the first write.
  storage_.SetEventSink([this](const Event& e) { OnEvent(e); });
}

LocalHub::~LocalHub() {
  // Deliveries already posted may still run after the hub is gone; the cleared flag stops those
  // that check it from touching the client.
  for (LocalServices* c : clients_) *c->alive_ = false;
}

std::unique_ptr<LocalServices> LocalHub::Client(std::string secret) {
  // A random secret means a new player at sign-in. Passing the same secret to two clients makes
  // them two devices of one player.
  if (secret.empty()) secret = RandomBytes(Limits::kSecretBytes);
  return std::make_unique<LocalServices>(*this, std::move(secret));
}

void LocalHub::Schedule(TimeMs delay, std::function<void()> deliver) {
  // Without a delay the delivery does not wait for Advance.
  if (delay <= 0) {
    zeve::MainThread::Post(std::move(deliver));
    return;
  }
  // Keyed by due time: at now_ 1000 a delay of 200 gives 1200, so Advance(199) leaves it waiting
  // and one more millisecond releases it.
  due_.emplace(now_ + delay, std::move(deliver));
}

void LocalHub::Advance(TimeMs ms) {
  // The clock moves first, so a delivery due exactly at the new time goes out too, and earlier due
  // times are posted before later ones.
  now_ += ms;
  while (!due_.empty() && due_.begin()->first <= now_) {
    zeve::MainThread::Post(std::move(due_.begin()->second));
    due_.erase(due_.begin());
  }
}

void LocalHub::OnEvent(const Event& event) {
  // Several clients may share a player, and each gets the event. A client that has not signed in
  // has player_ 0, which no real id equals.
  for (LocalServices* c : clients_)
    if (c->player_ == event.to) c->OnEvent(event);
}

// ---- client ----

LocalServices::LocalServices(LocalHub& hub, std::string secret) : hub_(hub), secret_(std::move(secret)) {
  hub_.clients_.push_back(this);
}

LocalServices::~LocalServices() {
  *alive_ = false;
  // Leaving the list keeps OnEvent from reaching a destroyed client.
  auto& list = hub_.clients_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// A second call for the same op replaces the first, including its remaining count.
void LocalServices::FailNext(LocalOp op, int code, int times) { failures_[op] = Failure{code, times}; }

// Gives the error this call must fail with, or nullopt to let it run, and uses up one planned
// failure.
std::optional<Error> LocalServices::TakeFailure(LocalOp op, ErrorKind kind) {
  // Checked first, so calls made while unreachable do not use up planned failures.
  if (!reachable_) return Error{ErrorKind::Transport, 0, "the service cannot be reached"};
  auto it = failures_.find(op);
  if (it == failures_.end()) return std::nullopt;
  // Code 0 stands for a lost answer and becomes a transport error; another code looks like a
  // refusal by the service.
  Error e = it->second.code ? Error{kind, it->second.code, "refused for the test"}
                            : Error{ErrorKind::Transport, 0, "no answer"};
  // With times 2, two calls fail and the third runs. A count of zero or less never runs down, so
  // the failure lasts until FailNext replaces it.
  if (it->second.times > 0 && --it->second.times == 0) failures_.erase(it);
  return e;
}

// The common path of the client calls. The work runs before this returns, so flags such as player_
// or chatReady_ are already set when the next call is made, even if the completion has not come
// yet.
template <class T, class Run>
Call LocalServices::Answer(LocalOp op, ErrorKind kind, Completion<T> done, Run run, bool refreshLists) {
  PendingCall<T> pending{std::make_shared<detail::CallState>(), std::move(done)};
  Call call(pending.state);
  std::optional<Result<T>> result;
  // A planned failure takes the place of run, which is then not called at all.
  if (auto failure = TakeFailure(op, kind)) result.emplace(*failure);
  else result.emplace(run());
  std::optional<FriendLists> lists;
  // The lists are read now, right after the change, and travel with the answer. If reading them is
  // refused, the result stands and the old lists stay.
  if (refreshLists && result->ok() && player_) {
    auto fetched = hub_.core().Lists(player_);
    if (fetched) lists = std::move(fetched.value());
  }
  // Held weakly, so a waiting delivery does not keep the flag alive after its client.
  std::weak_ptr<bool> alive = alive_;
  hub_.Schedule(latency_, [this, alive, pending, r = std::move(*result), lists = std::move(lists)]() mutable {
    auto a = alive.lock();
    // Lists go in before the completion runs, so its code already sees the effect of its own call.
    // Only this step depends on the client being alive; the completion is delivered either way.
    if (a && *a && lists) SetLists(std::move(*lists));
    pending.Deliver(std::move(r));
  });
  return call;
}

void LocalServices::OnEvent(const Event& event) {
  std::weak_ptr<bool> alive = alive_;
  if (event.kind == Event::Kind::Dm) {
    // Copied because the delivery outlasts the event reference.
    DirectMessage m = event.message;
    hub_.Schedule(latency_, [this, alive, m] {
      auto a = alive.lock();
      // The login is tested on arrival, so a message still under way at logout is dropped.
      if (a && *a && chatLoggedIn_) DirectMessageReceived.Invoke(m);
    });
    return;
  }
  // Before InitializeFriends nobody expects list changes; that call fetches the lists itself.
  if (!friendsReady_) return;
  hub_.Schedule(latency_, [this, alive] {
    auto a = alive.lock();
    if (!a || !*a) return;
    // Read at delivery, unlike in Answer, so the lists also show changes made during the latency.
    if (auto fetched = hub_.core().Lists(player_)) SetLists(std::move(fetched.value()));
  });
}

// Simulates losing the chat connection. Sending is refused from this moment, while chatReady_
// stays set, so LoginChat alone restores it.
void LocalServices::DropChatLink() {
  if (!chatLoggedIn_) return;
  chatLoggedIn_ = false;
  std::weak_ptr<bool> alive = alive_;
  // Delay 0 skips the latency, so the notice needs no Advance.
  hub_.Schedule(0, [this, alive] {
    auto a = alive.lock();
    if (a && *a) ChatLoginLost.Invoke();
  });
}

Call LocalServices::Initialize(Completion<Done> done) {
  return Answer<Done>(LocalOp::Initialize, ErrorKind::Request, std::move(done), [this]() -> Result<Done> {
    initialized_ = true;
    return Done{};
  });
}

Call LocalServices::SignInAnonymously(Completion<Done> done) {
  return Answer<Done>(LocalOp::SignIn, ErrorKind::Auth, std::move(done), [this]() -> Result<Done> {
    if (!initialized_) return NotReady(ErrorKind::Auth, "the services core");
    // The same secret leads back to the same player, with a fresh token each time. A refusal
    // returns before token_ and player_ change.
    auto session = hub_.core().SignInDevice(secret_);
    if (!session) return Error{ErrorKind::Auth, session.code(), session.refusal().text};
    token_ = session.value().token;
    player_ = session.value().player;
    return Done{};
  });
}

// Shares LocalOp::SignIn with the anonymous sign-in, so a failure planned for one also hits this
// one.
Call LocalServices::SignInWithSteam(const std::string&, const std::string&, const std::string&, Completion<Done> done) {
  return Answer<Done>(LocalOp::SignIn, ErrorKind::Auth, std::move(done),
                      []() -> Result<Done> { return Error{ErrorKind::Auth, 0, "unsupported"}; });
}

Call LocalServices::GetPlayerName(bool generate, Completion<std::string> done) {
  return Answer<std::string>(LocalOp::GetPlayerName, ErrorKind::Auth, std::move(done),
                             [this, generate]() -> Result<std::string> {
                               if (!player_) return NotReady(ErrorKind::Auth, "the sign-in");
                               auto me = hub_.core().Me(player_, generate);
                               if (!me) return Error{ErrorKind::Auth, me.code(), me.refusal().text};
                               return me.value().name;
                             });
}

Call LocalServices::UpdatePlayerName(const std::string& base, Completion<std::string> done) {
  return Answer<std::string>(LocalOp::UpdatePlayerName, ErrorKind::Auth, std::move(done),
                             [this, base]() -> Result<std::string> {
                               if (!player_) return NotReady(ErrorKind::Auth, "the sign-in");
                               auto me = hub_.core().SetName(player_, base);
                               if (!me) return Error{ErrorKind::Auth, me.code(), me.refusal().text};
                               return me.value().name;
                             });
}

Call LocalServices::InitializeFriends(Completion<Done> done) {
  return Answer<Done>(
      LocalOp::InitializeFriends, ErrorKind::Friends, std::move(done),
      [this]() -> Result<Done> {
        if (!player_) return NotReady(ErrorKind::Friends, "the sign-in");
        // Set before Answer reads the lists, so the first lists arrive with this completion and
        // later relationship events are let through.
        friendsReady_ = true;
        return Done{};
      },
      true);
}

// Defines one friend operation: needs friendsReady_, passes the text on for the core to check, and
// refreshes the lists on success. For AddFriendByName the memberId argument carries a full name
// such as "Otter#0427".
#define ZEVE_LOCAL_FRIEND_OP(Name, Op, T, CoreCall)                                                   \
  Call LocalServices::Name(const std::string& memberId, Completion<T> done) {                       \
    return Answer<T>(                                                                               \
        LocalOp::Op, ErrorKind::Friends, std::move(done),                                           \
        [this, memberId]() -> Result<T> {                                                           \
          if (!friendsReady_) return NotReady(ErrorKind::Friends, "the friends service");           \
          return FromOutcome(hub_.core().CoreCall(player_, memberId), ErrorKind::Friends);          \
        },                                                                                          \
        true);                                                                                      \
  }
// The arguments are the method, its LocalOp for planned failures, the result type and the core
// method.
ZEVE_LOCAL_FRIEND_OP(AddFriendByName, AddFriendByName, Relationship, AddFriendByName)
ZEVE_LOCAL_FRIEND_OP(AddFriendById, AddFriendById, Relationship, AddFriendById)
ZEVE_LOCAL_FRIEND_OP(DeleteFriend, DeleteFriend, Done, DeleteFriend)
ZEVE_LOCAL_FRIEND_OP(DeleteIncomingRequest, DeleteIncoming, Done, DeleteIncoming)
ZEVE_LOCAL_FRIEND_OP(DeleteOutgoingRequest, DeleteOutgoing, Done, DeleteOutgoing)
ZEVE_LOCAL_FRIEND_OP(Block, Block, Done, Block)
ZEVE_LOCAL_FRIEND_OP(Unblock, Unblock, Done, Unblock)
#undef ZEVE_LOCAL_FRIEND_OP

Call LocalServices::RefreshLists(Completion<Done> done) {
  // The body only checks readiness; the final true makes Answer fetch the lists.
  return Answer<Done>(
      LocalOp::RefreshLists, ErrorKind::Friends, std::move(done),
      [this]() -> Result<Done> {
        if (!friendsReady_) return NotReady(ErrorKind::Friends, "the friends service");
        return Done{};
      },
      true);
}

Call LocalServices::InitializeChat(bool, Completion<Done> done) {
  return Answer<Done>(LocalOp::InitializeChat, ErrorKind::Request, std::move(done), [this]() -> Result<Done> {
    // Chat depends on the sign-in alone, not on the friends service.
    if (!player_) return NotReady(ErrorKind::Request, "the sign-in");
    chatReady_ = true;
    return Done{};
  });
}

Call LocalServices::LoginChat(const std::string&, bool, Completion<Done> done) {
  return Answer<Done>(LocalOp::LoginChat, ErrorKind::Request, std::move(done), [this]() -> Result<Done> {
    if (!chatReady_) return NotReady(ErrorKind::Request, "the text chat");
    chatLoggedIn_ = true;
    return Done{};
  });
}

Call LocalServices::LogoutChat(Completion<Done> done) {
  return Answer<Done>(LocalOp::LogoutChat, ErrorKind::Request, std::move(done), [this]() -> Result<Done> {
    // Succeeds even when not logged in, and unlike DropChatLink raises no ChatLoginLost.
    chatLoggedIn_ = false;
    return Done{};
  });
}

Call LocalServices::SendDirectMessage(const std::string& to, const std::string& text, Completion<SentMessage> done) {
  return Answer<SentMessage>(LocalOp::Send, ErrorKind::Request, std::move(done), [this, to, text]() -> Result<SentMessage> {
    if (!chatLoggedIn_) return NotReady(ErrorKind::Request, "the chat login");
    return FromOutcome(hub_.core().Send(player_, to, text), ErrorKind::Request);
  });
}

Call LocalServices::History(const std::string& with, int count, Completion<std::vector<DirectMessage>> done) {
  return Answer<std::vector<DirectMessage>>(LocalOp::History, ErrorKind::Request, std::move(done),
                                            [this, with, count]() -> Result<std::vector<DirectMessage>> {
                                              // Reading history needs only InitializeChat, whereas
                                              // sending needs the login.
                                              if (!chatReady_) return NotReady(ErrorKind::Request, "the text chat");
                                              return FromOutcome(hub_.core().History(player_, with, count),
                                                                 ErrorKind::Request);
                                            });
}

Call LocalServices::PutPublic(const std::string& key, std::string bytes, Completion<Done> done) {
  return Answer<Done>(LocalOp::PutPublic, ErrorKind::Request, std::move(done),
                      [this, key, bytes = std::move(bytes)]() mutable -> Result<Done> {
                        if (!player_) return NotReady(ErrorKind::Request, "the sign-in");
                        // The owner is the signed-in player, written as decimal text because the
                        // core parses ids from text.
                        return FromOutcome(hub_.core().PutPublic(player_, std::to_string(player_), key, std::move(bytes)),
                                           ErrorKind::Request);
                      });
}

Call LocalServices::GetPublic(const std::string& player, const std::string& key,
                              Completion<std::optional<std::string>> done) {
  // A key that is not set is a success holding nullopt, distinct from an error.
  return Answer<std::optional<std::string>>(LocalOp::GetPublic, ErrorKind::Request, std::move(done),
                                            [this, player, key]() -> Result<std::optional<std::string>> {
                                              if (!player_) return NotReady(ErrorKind::Request, "the sign-in");
                                              return FromOutcome(hub_.core().GetPublic(player_, player, key),
                                                                 ErrorKind::Request);
                                            });
}

Call LocalServices::ExistsPublic(const std::string& player, const std::string& key, Completion<bool> done) {
  return Answer<bool>(LocalOp::ExistsPublic, ErrorKind::Request, std::move(done), [this, player, key]() -> Result<bool> {
    if (!player_) return NotReady(ErrorKind::Request, "the sign-in");
    // A missing key gives a successful false; an error means the question itself was refused.
    return FromOutcome(hub_.core().HasPublic(player_, player, key), ErrorKind::Request);
  });
}

}  // namespace online

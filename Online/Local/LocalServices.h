#pragma once
// LocalServices: the game's online services run in this process on the service's own rules, for
// tests. A LocalHub holds one OnlineCore over SQLite ":memory:" and a fake clock; every client it
// makes is one game (one device secret). The rules run at the call; the answer reaches the main
// thread (MainThread::Post) once the client's latency has passed on the hub's clock, so with a
// latency of 0 it comes on the next frame. Pushes take the service's real event path: a change
// the core commits reaches each client of the player concerned.
//
//   LocalHub hub;
//   auto a = hub.Client(), b = hub.Client();
//   a->SetLatency(200);
//   a->FailNext(LocalOp::AddFriendByName, 24011);   // the next add is refused so
//   hub.Advance(200);                               // answers due by now go to the main thread
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Online/Services.h"
#include "Online/Core/OnlineCore.h"
#include "Online/Sqlite/SqliteStorage.h"

namespace online {

enum class LocalOp {
  Initialize, SignIn, GetPlayerName, UpdatePlayerName, InitializeFriends, AddFriendByName, AddFriendById,
  DeleteFriend, DeleteIncoming, DeleteOutgoing, Block, Unblock, RefreshLists, InitializeChat, LoginChat,
  LogoutChat, Send, History, PutPublic, GetPublic, ExistsPublic
};

class LocalServices;

class LocalHub {
 public:
  // The clock starts at 2026-01-01 00:00 UTC.
  static constexpr TimeMs kStart = 1767225600000;
  LocalHub();
  ~LocalHub();
  LocalHub(const LocalHub&) = delete;
  LocalHub& operator=(const LocalHub&) = delete;

  // A new game with a device secret of its own, or the given 32 bytes (the same secret is the
  // same player).
  std::unique_ptr<LocalServices> Client(std::string secret = {});
  OnlineCore& core() { return core_; }
  TimeMs Now() const { return now_; }
  // Moves the clock on and hands every answer due by then to the main thread, in order.
  void Advance(TimeMs ms);

 private:
  friend class LocalServices;
  void Schedule(TimeMs delay, std::function<void()> deliver);
  void OnEvent(const Event& event);

  TimeMs now_ = kStart;
  SqliteStorage storage_;
  OnlineCore core_;
  std::multimap<TimeMs, std::function<void()>> due_;
  std::vector<LocalServices*> clients_;
};

class LocalServices final : public Services {
 public:
  LocalServices(LocalHub& hub, std::string secret);
  ~LocalServices() override;

  // ---- test controls ----
  void SetLatency(TimeMs ms) { latency_ = ms; }
  // The next `times` calls of op are refused with this code (in the op's error kind), or fail
  // as if no answer came (code 0: a transport error). times -1: until cleared.
  void FailNext(LocalOp op, int code, int times = 1);
  void ClearFailures() { failures_.clear(); }
  // Reachability: while off, every call fails with a transport error.
  void SetReachable(bool reachable) { reachable_ = reachable; }
  // The push link drops: the chat login ends, and ChatLoginLost is raised on the next frame.
  void DropChatLink();
  online::PlayerId Id() const { return player_; }

  // ---- Services ----
  Call Initialize(Completion<Done> done) override;
  bool IsReachable() const override { return reachable_; }
  Call SignInAnonymously(Completion<Done> done) override;
  Call SignInWithSteam(const std::string&, const std::string&, const std::string&, Completion<Done> done) override;
  bool IsSignedIn() const override { return player_ != 0; }
  std::string PlayerId() const override { return player_ ? std::to_string(player_) : std::string(); }
  Call GetPlayerName(bool generate, Completion<std::string> done) override;
  Call UpdatePlayerName(const std::string& base, Completion<std::string> done) override;
  Call InitializeFriends(Completion<Done> done) override;
  Call AddFriendByName(const std::string& name, Completion<Relationship> done) override;
  Call AddFriendById(const std::string& memberId, Completion<Relationship> done) override;
  Call DeleteFriend(const std::string& memberId, Completion<Done> done) override;
  Call DeleteIncomingRequest(const std::string& memberId, Completion<Done> done) override;
  Call DeleteOutgoingRequest(const std::string& memberId, Completion<Done> done) override;
  Call Block(const std::string& memberId, Completion<Done> done) override;
  Call Unblock(const std::string& memberId, Completion<Done> done) override;
  Call RefreshLists(Completion<Done> done) override;
  Call InitializeChat(bool useSystemProxy, Completion<Done> done) override;
  Call LoginChat(const std::string& displayName, bool textToSpeech, Completion<Done> done) override;
  Call LogoutChat(Completion<Done> done) override;
  bool IsChatLoggedIn() const override { return chatLoggedIn_; }
  Call SendDirectMessage(const std::string& to, const std::string& text, Completion<SentMessage> done) override;
  Call History(const std::string& with, int count, Completion<std::vector<DirectMessage>> done) override;
  Call PutPublic(const std::string& key, std::string bytes, Completion<Done> done) override;
  Call GetPublic(const std::string& player, const std::string& key, Completion<std::optional<std::string>> done) override;
  Call ExistsPublic(const std::string& player, const std::string& key, Completion<bool> done) override;

 private:
  friend class LocalHub;
  struct Failure {
    int code;
    int times;
  };
  template <class T, class Run>
  Call Answer(LocalOp op, ErrorKind kind, Completion<T> done, Run run, bool refreshLists = false);
  std::optional<Error> TakeFailure(LocalOp op, ErrorKind kind);
  void OnEvent(const Event& event);

  LocalHub& hub_;
  std::string secret_;
  std::string token_;
  online::PlayerId player_ = 0;
  bool initialized_ = false, friendsReady_ = false, chatReady_ = false, chatLoggedIn_ = false;
  bool reachable_ = true;
  TimeMs latency_ = 0;
  std::map<LocalOp, Failure> failures_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // answers check it before touching this
};

}  // namespace online

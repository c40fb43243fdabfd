#pragma once
// online::Services: the online platform the game calls (sign-in, player names, friends, direct
// messages with history, and the publicly readable player data). Two back ends: HttpServices
// speaks to a zeve-online server; LocalServices (tests) runs the service's own rules in process.
//
// Every request returns at once with a Call (see Call.h) and completes later, on the main thread,
// with a value or an Error: Auth for sign-in, Friends for the friends service (its refusal code,
// 24003 and the rest), Request for the chat and cloud calls, Transport when no answer came.
// The friend lists are mirrored here: they change before the completion of the change that moved
// them runs, and again whenever the service reports a change, each time raising FriendsChanged.
// Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Online/Call.h"
#include "Online/Core/Records.h"

namespace online {

class Services {
 public:
  virtual ~Services() = default;

  // ---- core and device ----
  virtual Call Initialize(Completion<Done> done) = 0;
  // The device can reach the service now.
  virtual bool IsReachable() const = 0;

  // ---- authentication ----
  virtual Call SignInAnonymously(Completion<Done> done) = 0;
  // There is no Steam back end: answers Auth "unsupported".
  virtual Call SignInWithSteam(const std::string& ticket, const std::string& identity, const std::string& appId,
                               Completion<Done> done) = 0;
  virtual bool IsSignedIn() const = 0;
  virtual std::string PlayerId() const = 0;  // decimal text, empty before sign-in
  virtual Call GetPlayerName(bool generate, Completion<std::string> done) = 0;
  // Takes a base of 3-16 code points; answers the full name with its discriminator ("Otter#1234").
  virtual Call UpdatePlayerName(const std::string& base, Completion<std::string> done) = 0;

  // ---- friends ----
  virtual Call InitializeFriends(Completion<Done> done) = 0;
  virtual Call AddFriendByName(const std::string& name, Completion<Relationship> done) = 0;
  virtual Call AddFriendById(const std::string& memberId, Completion<Relationship> done) = 0;
  virtual Call DeleteFriend(const std::string& memberId, Completion<Done> done) = 0;
  virtual Call DeleteIncomingRequest(const std::string& memberId, Completion<Done> done) = 0;
  virtual Call DeleteOutgoingRequest(const std::string& memberId, Completion<Done> done) = 0;
  virtual Call Block(const std::string& memberId, Completion<Done> done) = 0;
  virtual Call Unblock(const std::string& memberId, Completion<Done> done) = 0;
  // Fetches the four lists again.
  virtual Call RefreshLists(Completion<Done> done) = 0;
  const FriendLists& Lists() const { return lists_; }
  zeve::Action<> FriendsChanged;

  // ---- text chat ----
  virtual Call InitializeChat(bool useSystemProxy, Completion<Done> done) = 0;
  virtual Call LoginChat(const std::string& displayName, bool textToSpeech, Completion<Done> done) = 0;
  virtual Call LogoutChat(Completion<Done> done) = 0;
  virtual bool IsChatLoggedIn() const = 0;
  virtual Call SendDirectMessage(const std::string& to, const std::string& text, Completion<SentMessage> done) = 0;
  // The newest `count` messages with that player, oldest first.
  virtual Call History(const std::string& with, int count, Completion<std::vector<DirectMessage>> done) = 0;
  // A message for the player, while the chat login holds.
  zeve::Action<const DirectMessage&> DirectMessageReceived;
  // The chat login ended without a logout (the link dropped): IsChatLoggedIn is false now.
  zeve::Action<> ChatLoginLost;

  // ---- public player data ----
  virtual Call PutPublic(const std::string& key, std::string bytes, Completion<Done> done) = 0;
  // nullopt when that player has no such key.
  virtual Call GetPublic(const std::string& player, const std::string& key,
                         Completion<std::optional<std::string>> done) = 0;
  // Whether the key is set, moving none of its bytes.
  virtual Call ExistsPublic(const std::string& player, const std::string& key, Completion<bool> done) = 0;

 protected:
  // Back ends set the mirror, then raise FriendsChanged.
  void SetLists(FriendLists lists) {
    lists_ = std::move(lists);
    FriendsChanged.Invoke();
  }

 private:
  FriendLists lists_;
};

}  // namespace online

#pragma once
// HttpServices: the game's online services over a zeve-online server. One network thread holds
// one keep-alive connection for the requests, taken one at a time, and the push socket; every
// answer is read there and handed to the main thread with MainThread::Post.
//
// - The server address is its owner's: "http://HOST:PORT" or "https://HOST[:PORT]". https is
//   verified against the system's certificates; plain http is allowed only to this computer and
//   to private LAN addresses, so a token never crosses the internet in clear. An empty address is
//   offline: Initialize fails at once with "no online server is set".
// - The device secret is 32 bytes from the operating system, kept in one file per server
//   address, <config dir>/online/<hash of the address>.key, mode 0600; a key file others may
//   read is refused. The session token lives in memory only; neither is ever logged.
// - Reachable: an answer came in the last 45 s; /v1/health asks every 15 s while a server is set.
// - The chat login is the push socket: when it drops, IsChatLoggedIn turns false and
//   ChatLoginLost is raised; it reconnects by itself, waiting 1 s, then twice as long each time up
//   to 60 s.
// - An https server is reached through the system's proxy (https_proxy, no_proxy; a CONNECT
//   tunnel) unless the chat was initialised without it; this computer never goes through one.
#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Online/Services.h"

namespace online {

class HttpServices final : public Services {
 public:
  // `configDir`: where the "online" folder of key files goes (the game's config folder).
  HttpServices(std::string serverAddress, std::filesystem::path configDir);
  ~HttpServices() override;  // closes the connections and joins the network thread

  // Why the address cannot be used, or empty when it can (checked before anything is sent).
  static std::string AddressProblem(const std::string& serverAddress);
  // The key file for an address under a config folder.
  static std::filesystem::path KeyPath(const std::filesystem::path& configDir, const std::string& serverAddress);

  Call Initialize(Completion<Done> done) override;
  bool IsReachable() const override;
  Call SignInAnonymously(Completion<Done> done) override;
  Call SignInWithSteam(const std::string&, const std::string&, const std::string&, Completion<Done> done) override;
  bool IsSignedIn() const override { return !playerId_.empty(); }
  std::string PlayerId() const override { return playerId_; }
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

  struct Net;  // the network thread's side

 private:
  struct Job;
  template <class T, class Read>
  Call Send(Job job, ErrorKind kind, Completion<T> done, Read read, bool mirrorLists = false);
  template <class T>
  Call FailNow(Completion<T> done, Error error);
  void OnPushState(bool open);
  void OnPushEvent(const Event& event);

  std::string address_;
  std::filesystem::path configDir_;
  std::string problem_;  // why the address cannot be used
  std::string playerId_;
  bool initialized_ = false, friendsReady_ = false, chatReady_ = false, chatLoggedIn_ = false, chatWanted_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::shared_ptr<Net> net_;
};

}  // namespace online

#pragma once
// OnlineCore: the rules of the online service, over a Storage. Identity by device secret, names
// with discriminators, friends with their limits, direct messages and the public player data.
// Every operation is one storage transaction and answers with a value or a coded refusal (see
// Codes.h); outside text is checked before anything is read, so a refusal changes nothing.
// The player is always the session's: no operation takes a sender from its caller.
// Thread-safe: the server calls it from its worker threads.
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "Online/Core/Outcome.h"
#include "Online/Core/Records.h"
#include "Online/Core/Storage.h"

namespace online {

struct Limits {
  static constexpr std::size_t kSecretBytes = 32;
  static constexpr int kContacts = 50;        // friends plus outgoing requests
  static constexpr int kOutgoing = 10;
  static constexpr int kIncoming = 50;
  static constexpr std::size_t kMessageBytes = 1024;
  static constexpr int kHistory = 198;
  static constexpr int kKeysPerPlayer = 4;
  static constexpr std::size_t kBlobBytes = 4u << 20;
  static constexpr TimeMs kSessionLife = 30LL * 24 * 3600 * 1000;
};

class OnlineCore {
 public:
  using Clock = std::function<TimeMs()>;
  static TimeMs SystemNow();

  explicit OnlineCore(Storage& storage, Clock clock = SystemNow);

  // ---- identity ----
  // The player of this 32-byte secret, made when the secret is new, with a fresh session.
  Outcome<Session> SignInDevice(std::string_view secret);
  // The player of a session token; each use moves its expiry to 30 days on.
  Outcome<PlayerId> Authenticate(std::string_view token);
  Outcome<Done> SignOut(std::string_view token);

  // ---- names ----
  // The player's profile; with `generate` a player with no name gets a guest name first.
  Outcome<Profile> Me(PlayerId me, bool generate);
  // Takes a base of 3-16 code points and a free discriminator: "Otter" -> "Otter#0427". A base
  // equal to the current one (ignoring ASCII case) keeps its discriminator.
  Outcome<Profile> SetName(PlayerId me, std::string_view base);

  // ---- friends ----
  Outcome<FriendLists> Lists(PlayerId me);
  // A request to that player, or a friendship when it answers theirs.
  Outcome<Relationship> AddFriendByName(PlayerId me, std::string_view name);
  Outcome<Relationship> AddFriendById(PlayerId me, std::string_view memberId);
  Outcome<Done> DeleteFriend(PlayerId me, std::string_view memberId);
  Outcome<Done> DeleteIncoming(PlayerId me, std::string_view memberId);
  Outcome<Done> DeleteOutgoing(PlayerId me, std::string_view memberId);
  // A block ends a friendship and the requests both ways.
  Outcome<Done> Block(PlayerId me, std::string_view memberId);
  Outcome<Done> Unblock(PlayerId me, std::string_view memberId);

  // ---- messages ----
  // To a friend, or to the player one has asked; never across a block.
  Outcome<SentMessage> Send(PlayerId me, std::string_view to, std::string_view text);
  // The newest `limit` (at most 198) messages with that player, oldest first.
  Outcome<std::vector<DirectMessage>> History(PlayerId me, std::string_view with, std::int64_t limit);

  // ---- public player data ----
  Outcome<Done> PutPublic(PlayerId me, std::string_view owner, std::string_view key, std::string bytes);
  // nullopt when the key is not set.
  Outcome<std::optional<std::string>> GetPublic(PlayerId me, std::string_view owner, std::string_view key);
  Outcome<bool> HasPublic(PlayerId me, std::string_view owner, std::string_view key);

  TimeMs Now() const { return clock_(); }

 private:
  Outcome<Relationship> Add(PlayerId me, PlayerId other);
  Outcome<Done> DeleteLink(PlayerId me, std::string_view memberId, int which);
  std::string GuestName();
  int RandomDiscriminator();
  // Runs work in a write transaction; a thrown storage failure becomes code::kInternal.
  template <class T, class F>
  Outcome<T> InWrite(F&& work);
  template <class T, class F>
  Outcome<T> InRead(F&& work);

  Storage& storage_;
  Clock clock_;
  std::mutex rngMutex_;
  std::mt19937_64 rng_;
};

}  // namespace online

#pragma once
// The values the online service hands out, as both ends read them. Ids are positive 64-bit
// integers (decimal text on the wire); every time is UTC milliseconds since 1970.
#include <cstdint>
#include <string>
#include <vector>

namespace online {

using PlayerId = std::int64_t;
using MessageId = std::int64_t;
using TimeMs = std::int64_t;

struct Profile {
  PlayerId id = 0;
  std::string name;  // "Otter#1234", or a generated "GuestAbcde"
  bool operator==(const Profile&) const = default;
};

enum class RelationshipType { Friend, IncomingRequest, OutgoingRequest, Block };
const char* RelationshipTypeName(RelationshipType type);

// What an add made: a request on its way, or (answering theirs) a friendship.
struct Relationship {
  Profile member;
  RelationshipType type = RelationshipType::OutgoingRequest;
  bool operator==(const Relationship&) const = default;
};

// The four lists of one player, each in the order the relationships were made.
struct FriendLists {
  std::vector<Profile> friends, incoming, outgoing, blocks;
  bool operator==(const FriendLists&) const = default;
};

struct Session {
  PlayerId player = 0;
  std::string token;  // 256 random bits as hex; only its hash is kept
  TimeMs expiresAt = 0;
  bool created = false;  // the secret was new
};

struct SentMessage {
  MessageId messageId = 0;
  TimeMs receivedAt = 0;
  bool operator==(const SentMessage&) const = default;
};

// One direct message as one of its two players sees it.
struct DirectMessage {
  MessageId id = 0;
  PlayerId senderId = 0;
  std::string senderName;
  PlayerId recipientId = 0;
  std::string text;
  TimeMs receivedAt = 0;
  bool fromSelf = false;
  bool read = false;  // never set by this service
  bool operator==(const DirectMessage&) const = default;
};

// A change one player is told about: a message for them, or a change of their lists.
struct Event {
  enum class Kind { Dm, Relationship };
  Kind kind = Kind::Dm;
  PlayerId to = 0;
  DirectMessage message;  // Dm: as its recipient sees it
  PlayerId other = 0;     // Relationship: the other player
};

}  // namespace online

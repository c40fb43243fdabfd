// The online service's rules on every storage engine: one suite, one parameter per engine.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Online/Core/Crypto.h"
#include "Online/Core/OnlineCore.h"
#include "Online/Sqlite/SqliteStorage.h"
#include "support/TempDir.h"

namespace online {
namespace {

// One storage engine for the suite to run on. It holds a factory and not a storage, so each test
// starts with an empty one of its own.
struct Engine {
  std::string name;
  std::function<std::unique_ptr<Storage>(const zeve::test::TempDir&)> make;
  // GoogleTest finds this friend by argument lookup and prints the name where it would otherwise
  // dump the bytes of the struct.
  friend void PrintTo(const Engine& e, std::ostream* os) { *os << e.name; }
};

// An engine added here runs through every test of the suite. ":memory:" is SQLite's name for a
// database without a file, which is why that factory ignores the directory.
std::vector<Engine> Engines() {
  return {
      {"SqliteMemory", [](const zeve::test::TempDir&) { return std::make_unique<SqliteStorage>(":memory:"); }},
      {"SqliteFile",
       [](const zeve::test::TempDir& dir) { return std::make_unique<SqliteStorage>((dir / "online.sqlite3").string()); }},
  };
}

// Drives OnlineCore directly, without HTTP, over the storage under test. Time and events are in
// the fixture's hands: tests move `now` forward themselves, and what the storage announces is
// collected in `events`, in order.
class StorageContract : public ::testing::TestWithParam<Engine> {
 protected:
  // Members are built in the order of their declaration: dir before the storage that may put its
  // file there, the storage before the core that works on it. The clock reads `now` at each call,
  // so a test passes time by adding to it.
  StorageContract() : storage(GetParam().make(dir)), core(*storage, [this] { return now; }) {
    // Set in the constructor's body, when `events` exists already.
    storage->SetEventSink([this](const Event& e) { events.push_back(e); });
  }

  // Makes a new player with each call, since each secret is random. Without a base no name is set,
  // which leaves the player without a chosen one.
  PlayerId NewPlayer(const std::string& base = {}) {
    auto s = core.SignInDevice(RandomBytes(32));
    EXPECT_TRUE(s.ok());
    PlayerId id = s.value().player;
    if (!base.empty()) {
      EXPECT_TRUE(core.SetName(id, base).ok());
    }
    return id;
  }
  // The core takes the ids of other players as text, as they come from a client, and checks them
  // itself. The caller's own id is passed as a number.
  static std::string Id(PlayerId id) { return std::to_string(id); }
  // Two friends, made the way players make them.
  void Befriend(PlayerId a, PlayerId b) {
    ASSERT_TRUE(core.AddFriendById(a, Id(b)).ok());
    // The second add answers the first, so it must return Friend and not OutgoingRequest.
    ASSERT_EQ(core.AddFriendById(b, Id(a)).value().type, RelationshipType::Friend);
  }
  // Counts the events of one kind addressed to one player; each match adds 1.
  int EventsTo(PlayerId p, Event::Kind kind) const {
    int n = 0;
    for (auto& e : events) n += e.to == p && e.kind == kind;
    return n;
  }

  // Declared first and so destroyed last, after the storage that may have a file open in it.
  zeve::test::TempDir dir;
  TimeMs now = 1767225600000;
  std::unique_ptr<Storage> storage;
  OnlineCore core;
  std::vector<Event> events;
};

// The secret decides who the player is, while each sign-in hands out a new token with a lifetime
// of its own.
TEST_P(StorageContract, IdentityFollowsTheSecretAndSessionsSlide) {
  const std::string secret = RandomBytes(32);
  auto first = core.SignInDevice(secret);
  auto again = core.SignInDevice(secret);
  auto other = core.SignInDevice(RandomBytes(32));
  ASSERT_TRUE(first.ok() && again.ok() && other.ok());
  EXPECT_TRUE(first.value().created);
  EXPECT_FALSE(again.value().created);
  EXPECT_EQ(first.value().player, again.value().player);
  EXPECT_NE(first.value().player, other.value().player);
  EXPECT_NE(first.value().token, again.value().token);

  const std::string token = first.value().token;
  EXPECT_EQ(core.Authenticate(token).value(), first.value().player);
  // In days: used on day 20, the token lasts to day 50, so day 45 passes and moves the end to day
  // 75. Day 76 is then too late. If use did not extend it, day 45 would fail already. LL is needed
  // because 25 days are 2,160,000,000 ms, more than a 32-bit int holds.
  now += 20LL * 24 * 3600 * 1000;  // used within 30 days: 30 more from here
  EXPECT_TRUE(core.Authenticate(token).ok());
  now += 25LL * 24 * 3600 * 1000;
  EXPECT_TRUE(core.Authenticate(token).ok());
  now += 31LL * 24 * 3600 * 1000;
  EXPECT_EQ(core.Authenticate(token).code(), code::kUnauthorized);
  // A token that never existed gets the same code as an expired one.
  EXPECT_EQ(core.Authenticate(std::string(64, 'a')).code(), code::kUnauthorized);
  // This token has not been used since day 0; the uses of the first one did nothing for it.
  EXPECT_TRUE(core.Authenticate(again.value().token).code() == code::kUnauthorized);
}

// Covers the generated guest name, the rules for a base, and the discriminator that keeps equal
// bases apart.
TEST_P(StorageContract, NamesTakeAFreeDiscriminator) {
  PlayerId a = NewPlayer(), b = NewPlayer();
  // `true` asks for a name to be generated if there is none; `false` below only reads what is
  // stored.
  auto guest = core.Me(a, true).value().name;
  EXPECT_EQ(guest.rfind("Guest", 0), 0u);
  EXPECT_EQ(guest.size(), 10u);
  // "Guest" and five more characters make 10, the same length as "Otter#" with four digits. The
  // last character not being a digit tells the two forms apart.
  EXPECT_FALSE(guest.back() >= '0' && guest.back() <= '9');
  EXPECT_EQ(core.Me(a, false).value().name, guest);  // generated once

  struct Row {
    std::string base;
    int code;
  };
  // Length is counted in code points and not in bytes: the accepted name of 16 takes 19 bytes, as
  // each Ö takes two. Three is enough and two is not. '#' is refused because it separates base and
  // discriminator.
  for (const Row& row : std::vector<Row>{{"An", code::kBadName},
                                         {"Ann", 0},
                                         {"ÖtterÖtterÖtter16", code::kBadName},  // 17 code points
                                         {"ÖtterÖtterÖtter1", 0},               // 16
                                         {"Ot#ter", code::kBadName},
                                         {"Ot,ter", code::kBadName},
                                         {"Ot\tter", code::kBadName},
                                         {"Ot\xC2\x85ter", code::kBadName},  // a C1 control
                                         {"Ot\xFFter", code::kBadName}}) {
    // A success has code 0, so one comparison serves for both outcomes.
    EXPECT_EQ(core.SetName(a, row.base).code(), row.code) << row.base;
  }

  auto otter = core.SetName(a, "Otter").value().name;
  // Five letters, '#' and four digits. It is an ASSERT because the lines below cut the string at
  // position 6.
  ASSERT_EQ(otter.size(), 10u);
  EXPECT_EQ(otter.substr(0, 6), "Otter#");
  for (char c : otter.substr(6)) EXPECT_TRUE(c >= '0' && c <= '9') << otter;
  // The other player takes the same base in another case, so the service has to give it different
  // digits.
  auto second = core.SetName(b, "otter").value().name;
  EXPECT_EQ(second.substr(0, 6), "otter#");
  EXPECT_NE(second.substr(6), otter.substr(6));  // bases compare ignoring case
  EXPECT_EQ(core.SetName(a, "OTTER").value().name.substr(6), otter.substr(6));  // a case change keeps it
  // The name reaches the other player's lists.
  ASSERT_TRUE(core.AddFriendByName(b, "OTTER" + otter.substr(5)).ok());
  // substr(5) starts at the '#', so a name like "Otter#1234" becomes "OTTER#1234". The list shows
  // the name as it is now, with its new case.
  EXPECT_EQ(core.Lists(b).value().outgoing.at(0).name, "OTTER" + otter.substr(5));
}

// Follows one request to friendship, then fills each limit with players made for it, so that no
// count carries over from one limit to the next.
TEST_P(StorageContract, FriendsAndTheirLimits) {
  PlayerId a = NewPlayer("Alice"), b = NewPlayer("Bob");
  const std::string bName = core.Me(b, false).value().name;

  auto request = core.AddFriendByName(a, bName);
  ASSERT_TRUE(request.ok());
  EXPECT_EQ(request.value().type, RelationshipType::OutgoingRequest);
  EXPECT_EQ(request.value().member, (Profile{b, bName}));
  EXPECT_EQ(core.AddFriendById(a, Id(b)).code(), code::kRelationshipExists);  // a repeated request
  // The receiver sees the sender's whole profile, id and name, even before answering.
  EXPECT_EQ(core.Lists(b).value().incoming, (std::vector<Profile>{core.Me(a, false).value()}));
  EXPECT_EQ(core.AddFriendById(b, Id(a)).value().type, RelationshipType::Friend);  // the answer
  EXPECT_EQ(core.AddFriendById(a, Id(b)).code(), code::kRelationshipExists);
  auto lists = core.Lists(a).value();
  EXPECT_EQ(lists.friends.size(), 1u);
  // Acceptance moves the entry: it must not stay behind in either request list.
  EXPECT_TRUE(lists.incoming.empty() && lists.outgoing.empty());
  EXPECT_EQ(core.Lists(b).value().friends.at(0).id, a);

  struct Row {
    std::string target;
    int code;
  };
  // "Bob" fails although b has that base, because a search needs the full name with its
  // discriminator.
  for (const Row& row : std::vector<Row>{{"Nobody#0001", code::kNotFound},
                                         {"Bob", code::kNotFound},
                                         {core.Me(a, false).value().name, code::kSelf}}) {
    EXPECT_EQ(core.AddFriendByName(a, row.target).code(), row.code) << row.target;
  }
  // A well-formed id that nobody holds is "not found", unlike the malformed ids in
  // BadInputIsRefusedAndChangesNothing.
  EXPECT_EQ(core.AddFriendById(a, "999999").code(), code::kNotFound);

  // Ten requests, then the eleventh.
  PlayerId c = NewPlayer();
  // None of these is answered, so all ten stay in c's outgoing list.
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(core.AddFriendById(c, Id(NewPlayer())).ok()) << i;
  EXPECT_EQ(core.AddFriendById(c, Id(NewPlayer())).code(), code::kOutgoingFull);

  // Fifty contacts, then the fifty-first, on this side and on the other.
  PlayerId d = NewPlayer();
  // Each request is accepted before the next one is made, so d's outgoing list empties again and
  // the limit of ten never gets in the way.
  for (int i = 0; i < 50; ++i) Befriend(d, NewPlayer());
  EXPECT_EQ(core.AddFriendById(d, Id(NewPlayer())).code(), code::kContactsFull);
  PlayerId asks = NewPlayer();
  ASSERT_TRUE(core.AddFriendById(asks, Id(d)).ok());  // d's incoming is not d's contact
  // Accepting would make the fifty-first contact, so the limit holds for answers as well as for
  // requests.
  EXPECT_EQ(core.AddFriendById(d, Id(asks)).code(), code::kContactsFull);

  // Fifty requests waiting for one player.
  PlayerId popular = NewPlayer();
  // Fifty different players ask once each, so it is the receiver's list that fills and not any
  // sender's.
  for (int i = 0; i < 50; ++i) ASSERT_TRUE(core.AddFriendById(NewPlayer(), Id(popular)).ok());
  EXPECT_EQ(core.AddFriendById(NewPlayer(), Id(popular)).code(), code::kTheirIncomingFull);
}

// Each kind of delete touches only its own kind of relationship, and a block overrides them all.
TEST_P(StorageContract, DeletesAndBlocks) {
  PlayerId a = NewPlayer(), friendOf = NewPlayer(), asked = NewPlayer(), stranger = NewPlayer();
  Befriend(a, friendOf);
  ASSERT_TRUE(core.AddFriendById(a, Id(asked)).ok());

  struct Row {
    const char* what;
    PlayerId member;
    int asFriend, asOutgoing;
  };
  // Both deletes run on each row, in this order. For the outgoing request, DeleteFriend must fail
  // and leave the request in place, or DeleteOutgoing would find nothing. For the friend it is the
  // other way round: the first delete succeeds and leaves nothing for the second.
  for (const Row& row : std::vector<Row>{{"a friend", friendOf, 0, code::kNotFound},
                                         {"an outgoing request only", asked, code::kNotFound, 0},
                                         {"neither", stranger, code::kNotFound, code::kNotFound}}) {
    EXPECT_EQ(core.DeleteFriend(a, Id(row.member)).code(), row.asFriend) << row.what;
    EXPECT_EQ(core.DeleteOutgoing(a, Id(row.member)).code(), row.asOutgoing) << row.what;
  }
  EXPECT_EQ(core.Lists(a).value(), FriendLists{});
  // One side's delete ends the friendship for both.
  EXPECT_TRUE(core.Lists(friendOf).value().friends.empty());

  // An incoming request is declined.
  ASSERT_TRUE(core.AddFriendById(stranger, Id(a)).ok());
  EXPECT_TRUE(core.DeleteIncoming(a, Id(stranger)).ok());
  EXPECT_EQ(core.DeleteIncoming(a, Id(stranger)).code(), code::kNotFound);

  // A block ends the friendship and shuts out adds and messages both ways.
  Befriend(a, friendOf);
  EXPECT_TRUE(core.Block(a, Id(friendOf)).ok());
  EXPECT_EQ(core.Block(a, Id(friendOf)).code(), code::kRelationshipExists);
  EXPECT_EQ(core.Block(a, Id(a)).code(), code::kSelf);
  EXPECT_TRUE(core.Lists(friendOf).value().friends.empty());
  EXPECT_EQ(core.Lists(a).value().blocks.at(0).id, friendOf);
  EXPECT_EQ(core.AddFriendById(friendOf, Id(a)).code(), code::kBlocked);
  // The player who blocked is shut out too, and must unblock before asking again.
  EXPECT_EQ(core.AddFriendById(a, Id(friendOf)).code(), code::kBlocked);
  EXPECT_EQ(core.Send(friendOf, Id(a), "EM,0,hi").code(), code::kBlocked);
  EXPECT_TRUE(core.Unblock(a, Id(friendOf)).ok());
  EXPECT_EQ(core.Unblock(a, Id(friendOf)).code(), code::kNotFound);
  // Unblocking does not bring the friendship back: if it did, this request would be refused as an
  // existing relationship.
  EXPECT_TRUE(core.AddFriendById(friendOf, Id(a)).ok());
}

// Shows who may write to whom, then how both sides read the same conversation.
TEST_P(StorageContract, MessagesBetweenFriendsAndRequesters) {
  PlayerId a = NewPlayer("Alice"), b = NewPlayer("Bob"), stranger = NewPlayer();
  ASSERT_TRUE(core.AddFriendById(a, Id(b)).ok());
  auto asked = core.Send(a, Id(b), "VR,5,0");  // a requester may write to the player asked
  ASSERT_TRUE(asked.ok());
  EXPECT_EQ(core.Send(b, Id(a), "not yet").code(), code::kNotFound);  // not the other way
  ASSERT_TRUE(core.AddFriendById(b, Id(a)).ok());

  now += 5;
  auto empty = core.Send(b, Id(a), "");
  // An empty text is a valid message and takes its place in the history.
  ASSERT_TRUE(empty.ok());
  EXPECT_GT(empty.value().messageId, asked.value().messageId);
  // The time is the core's clock at the moment of sending, five milliseconds after the first
  // message.
  EXPECT_EQ(empty.value().receivedAt, now);
  auto same = core.Send(a, Id(b), "same time");  // equal times keep id order
  ASSERT_TRUE(same.ok());
  EXPECT_GT(same.value().messageId, empty.value().messageId);

  // 1024 bytes are still allowed and one more is not.
  EXPECT_TRUE(core.Send(a, Id(b), std::string(1024, 'x')).ok());
  EXPECT_EQ(core.Send(a, Id(b), std::string(1025, 'x')).code(), code::kBadText);
  EXPECT_EQ(core.Send(a, Id(stranger), "hi").code(), code::kNotFound);
  EXPECT_EQ(core.Send(a, Id(a), "hi").code(), code::kSelf);

  auto ofA = core.History(a, Id(b), 198).value();
  auto ofB = core.History(b, Id(a), 198).value();
  // Four sends succeeded: the gift, the empty text, "same time" and the 1024 letters. The refused
  // ones left no trace.
  ASSERT_EQ(ofA.size(), 4u);
  ASSERT_EQ(ofB.size(), 4u);
  EXPECT_EQ(ofA[0].text, "VR,5,0");
  EXPECT_TRUE(ofA[0].fromSelf);
  EXPECT_FALSE(ofB[0].fromSelf);
  EXPECT_EQ(ofB[0].senderId, a);
  // The sender's name is the full one, discriminator included.
  EXPECT_EQ(ofB[0].senderName, core.Me(a, false).value().name);
  EXPECT_EQ(ofA[1].text, "");
  EXPECT_FALSE(ofA[1].fromSelf);
  for (std::size_t i = 1; i < ofA.size(); ++i) EXPECT_GT(ofA[i].id, ofA[i - 1].id);
  for (auto& m : ofB) EXPECT_FALSE(m.read);

  // The newest ones when asked for fewer.
  auto two = core.History(a, Id(b), 2).value();
  ASSERT_EQ(two.size(), 2u);
  // The newest two are picked but still come oldest first: "same time", then the 1024 letters.
  EXPECT_EQ(two[0].text, "same time");
  // Zero is a valid count and gives an empty list; a negative one is refused.
  EXPECT_TRUE(core.History(a, Id(b), 0).value().empty());
}

// Anyone may read a player's public data and only the owner may write it, within limits on size,
// on the number of keys and on their spelling.
TEST_P(StorageContract, PublicDataIsTheOwnersToWrite) {
  PlayerId a = NewPlayer(), b = NewPlayer();
  std::string bytes;
  // 7 is odd, so i * 7 passes through all 256 values, and 70000 bytes hold that cycle 273 times
  // over.
  for (int i = 0; i < 70000; ++i) bytes += static_cast<char>(i * 7);  // every byte value, NULs too
  EXPECT_TRUE(core.PutPublic(a, Id(a), "saveFile", bytes).ok());
  EXPECT_EQ(core.GetPublic(b, Id(a), "saveFile").value(), bytes);
  EXPECT_TRUE(core.HasPublic(b, Id(a), "saveFile").value());
  EXPECT_FALSE(core.HasPublic(a, Id(b), "saveFile").value());
  // A missing key is a success without a value. The HTTP route turns it into 404 with kNoKey.
  EXPECT_FALSE(core.GetPublic(a, Id(b), "saveFile").value().has_value());

  EXPECT_TRUE(core.PutPublic(a, Id(a), "empty", "").ok());
  // An optional equals a string only when it holds one, so this tells a stored empty value from a
  // missing key.
  EXPECT_EQ(core.GetPublic(b, Id(a), "empty").value(), std::string());
  EXPECT_TRUE(core.PutPublic(a, Id(a), "big", std::string(4u << 20, 'z')).ok());
  // 4,194,304 bytes are the most a value may have; this is one byte more.
  EXPECT_EQ(core.PutPublic(a, Id(a), "big", std::string((4u << 20) + 1, 'z')).code(), code::kTooLarge);
  EXPECT_EQ(core.GetPublic(a, Id(a), "big").value()->size(), 4u << 20);  // the refusal changed nothing
  EXPECT_EQ(core.PutPublic(b, Id(a), "saveFile", "mine now").code(), code::kForbidden);
  EXPECT_EQ(core.GetPublic(b, Id(a), "saveFile").value(), bytes);
  EXPECT_TRUE(core.PutPublic(a, Id(a), "four", "4").ok());
  // saveFile, empty, big and four are a's four keys, so a fifth is refused, with the code for too
  // much data.
  EXPECT_EQ(core.PutPublic(a, Id(a), "five", "5").code(), code::kTooLarge);
  EXPECT_TRUE(core.PutPublic(a, Id(a), "four", "again").ok());  // an old key may change
  // Empty, with a space, with path characters, not ASCII, and 33 characters long. b is the owner
  // here because it has no keys yet, so the limit of four cannot be what refuses them.
  for (const char* key : {"", "a b", "../x", "k\xC3\xA9y", "abcdefghijabcdefghijabcdefghijabc"})
    EXPECT_EQ(core.PutPublic(b, Id(b), key, "x").code(), code::kBadKey) << key;
}

// A change of relationship is announced to both sides, the one who made it included, while a
// message is announced to its receiver only.
TEST_P(StorageContract, EventsOncePerChangeToEachSide) {
  PlayerId a = NewPlayer(), b = NewPlayer();
  ASSERT_TRUE(core.AddFriendById(a, Id(b)).ok());
  EXPECT_EQ(EventsTo(a, Event::Kind::Relationship), 1);
  EXPECT_EQ(EventsTo(b, Event::Kind::Relationship), 1);
  ASSERT_TRUE(core.AddFriendById(b, Id(a)).ok());
  EXPECT_EQ(EventsTo(a, Event::Kind::Relationship), 2);
  EXPECT_EQ(EventsTo(b, Event::Kind::Relationship), 2);

  auto sent = core.Send(a, Id(b), "Tomato,3,enjoy");
  ASSERT_EQ(EventsTo(b, Event::Kind::Dm), 1);
  EXPECT_EQ(EventsTo(a, Event::Kind::Dm), 0);
  // Refers into the vector, so it is read before a later event can make the vector grow and move.
  const Event& dm = events.back();
  EXPECT_EQ(dm.message.id, sent.value().messageId);
  EXPECT_EQ(dm.message.text, "Tomato,3,enjoy");
  EXPECT_EQ(dm.message.senderId, a);
  // The event is written from the receiver's point of view.
  EXPECT_FALSE(dm.message.fromSelf);

  // A refusal sends nothing.
  const auto before = events.size();
  EXPECT_FALSE(core.AddFriendById(a, Id(b)).ok());
  EXPECT_FALSE(core.Send(a, Id(b), std::string(2000, 'x')).ok());
  EXPECT_EQ(events.size(), before);
  ASSERT_TRUE(core.DeleteFriend(b, Id(a)).ok());
  // b did the deleting, yet a gets its third event as well.
  EXPECT_EQ(EventsTo(a, Event::Kind::Relationship), 3);
  EXPECT_EQ(EventsTo(b, Event::Kind::Relationship), 3);
}

// Every call must be stopped by its own check, and afterwards the lists, the name and the history
// must be as they were.
TEST_P(StorageContract, BadInputIsRefusedAndChangesNothing) {
  PlayerId a = NewPlayer("Alice"), b = NewPlayer();
  // The two are friends, so a refusal can only come from the malformed input and not from a
  // missing relationship.
  Befriend(a, b);
  const FriendLists listsBefore = core.Lists(a).value();
  // Far too many digits for a 64-bit number, so the id must be refused and not wrapped to some
  // other player's.
  const std::string thirtyDigits(30, '9');
  struct Row {
    const char* what;
    // Kept as functions so that the calls run in the loop below, after listsBefore has been taken.
    std::function<int()> call;
    int code;
  };
  // The byte strings are different breaches of UTF-8: C0 AF is an overlong form, ED A0 80 a
  // surrogate, and F5 starts a value past the last code point. 7F is valid UTF-8 but a control
  // character. The code depends on the use: a name being searched for gives kBadRequest, one being
  // set gives kBadName, and a message gives kBadText.
  const std::vector<Row> rows = {
      {"a short secret", [&] { return core.SignInDevice("short").code(); }, code::kBadRequest},
      {"a 30-digit id", [&] { return core.AddFriendById(a, thirtyDigits).code(); }, code::kBadRequest},
      {"a negative id", [&] { return core.DeleteFriend(a, "-" + Id(b)).code(); }, code::kBadRequest},
      {"an id with a letter", [&] { return core.Block(a, Id(b) + "x").code(); }, code::kBadRequest},
      {"id zero", [&] { return core.DeleteIncoming(a, "0").code(); }, code::kBadRequest},
      {"a name not UTF-8", [&] { return core.AddFriendByName(a, "Bo\xC0\xAF#0001").code(); }, code::kBadRequest},
      {"a base not UTF-8", [&] { return core.SetName(a, "Al\xED\xA0\x80ice").code(); }, code::kBadName},
      {"a control character", [&] { return core.SetName(a, "Al\x7Fice").code(); }, code::kBadName},
      {"a message not UTF-8", [&] { return core.Send(a, Id(b), "gift\xF5\x80\x80\x80").code(); }, code::kBadText},
      {"a negative count", [&] { return core.History(a, Id(b), -1).code(); }, code::kBadRequest},
      {"a 30-digit recipient", [&] { return core.Send(a, thirtyDigits, "hi").code(); }, code::kBadRequest},
      {"a 30-digit owner", [&] { return core.GetPublic(a, thirtyDigits, "saveFile").code(); }, code::kBadRequest},
  };
  for (const Row& row : rows) EXPECT_EQ(row.call(), row.code) << row.what;
  EXPECT_EQ(core.Lists(a).value(), listsBefore);
  // Only the base is compared, because the digits after it are the service's choice.
  EXPECT_EQ(core.Me(a, false).value().name.substr(0, 6), "Alice#");
  EXPECT_TRUE(core.History(a, Id(b), 198).value().empty());
}

// Runs each test once per engine. The last argument ends each test's name with the engine's, which
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Engines, StorageContract, ::testing::ValuesIn(Engines()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace online

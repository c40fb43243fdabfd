/*
 * Applies the rules for accounts, names, friendships, messages and public data on top of a
 * Storage. A method usually checks its arguments first, then passes a lambda to InWrite or InRead,
 * and its Outcome holds either a value or a Refusal. Links are directed: a friendship is two rows,
 * one each way, while a request or a block is a single row from the player who made it. Methods
 * that take `me` accept it as given and look at no token, so the caller must have obtained it from
 * Authenticate. The name generator rng_ is shared and guarded by rngMutex_.
 */
#include "Online/Core/OnlineCore.h"

#include <chrono>
#include <cstring>
#include <exception>

#include "Online/Core/Crypto.h"
#include "Online/Core/Text.h"

namespace online {

// Both request directions give the same text, so a reader of the name alone can't tell who asked
// whom; the direction has to come from the enum value.
const char* RelationshipTypeName(RelationshipType type) {
  switch (type) {
    case RelationshipType::Friend: return "Friend";
    case RelationshipType::IncomingRequest: return "FriendRequest";
    case RelationshipType::OutgoingRequest: return "FriendRequest";
    case RelationshipType::Block: return "Block";
  }
  return "Unknown";
}

// The friends codes need their own cases because dividing them gives no HTTP status: 24003 / 100
// is 240. The service's own codes follow the rule, as in 42900 / 100 = 429. A new code outside
// 40000 to 59999 without a case here is reported as 500.
int StatusForCode(int code) {
  switch (code) {
    case code::kRelationshipExists: return 409;
    case code::kNotFound: return 404;
    case code::kSelf: return 400;
    case code::kContactsFull:
    case code::kOutgoingFull:
    case code::kTheirIncomingFull: return 409;
    case code::kBlocked: return 403;
    default: break;
  }
  if (code >= 40000 && code < 60000) return code / 100;
  return 500;
}

namespace {

Refusal BadId() { return Refuse(code::kBadRequest, "a player id is a positive decimal number"); }
}  // namespace

// Wall-clock milliseconds since the Unix epoch, not a steady clock, so that times kept in storage
// still compare correctly after a restart.
TimeMs OnlineCore::SystemNow() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The generator is seeded from eight system random bytes, copied with memcpy because a char buffer
// may not be read through a uint64_t pointer. It serves guest names and name numbers only; session
// tokens take their bytes from RandomBytes directly. If the system has no random bytes, the
// exception leaves the constructor and no object exists.
OnlineCore::OnlineCore(Storage& storage, Clock clock) : storage_(storage), clock_(std::move(clock)) {
  std::string seed = RandomBytes(8);
  std::uint64_t s;
  std::memcpy(&s, seed.data(), sizeof s);
  rng_.seed(s);
}

// Runs work inside Storage::Write and carries its result out through the optional, as the callback
// itself returns nothing. A refusal is therefore an ordinary result that the storage is never told
// about, so work must do its checks before its first change. Exceptions derived from
// std::exception become kInternal. The final dereference relies on Write having either run the
// callback or thrown.
template <class T, class F>
Outcome<T> OnlineCore::InWrite(F&& work) {
  std::optional<Outcome<T>> out;
  try {
    storage_.Write([&](Tx& tx) { out.emplace(work(tx)); });
  } catch (const std::exception& e) {
    return Refuse(code::kInternal, std::string("storage failed: ") + e.what());
  }
  return std::move(*out);
}

// The counterpart of InWrite for work that changes nothing: it goes through Storage::Read, so a
// lambda passed here must not call the modifying methods of Tx.
template <class T, class F>
Outcome<T> OnlineCore::InRead(F&& work) {
  std::optional<Outcome<T>> out;
  try {
    storage_.Read([&](Tx& tx) { out.emplace(work(tx)); });
  } catch (const std::exception& e) {
    return Refuse(code::kInternal, std::string("storage failed: ") + e.what());
  }
  return std::move(*out);
}

std::string OnlineCore::GuestName() {
  // Letters only, so a guest name never ends in the digits a chosen name ends in.
  static const char* letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // The generator changes its state on each draw, so concurrent requests must take turns. Five
  // letters out of 52 give 380,204,032 names; uniqueness is not checked, and Me stores the name
  // without a number.
  std::lock_guard lock(rngMutex_);
  std::string name = "Guest";
  for (int i = 0; i < 5; ++i) name += letters[rng_() % 52];
  return name;
}

int OnlineCore::RandomDiscriminator() {
  std::lock_guard lock(rngMutex_);
  // The remainder runs from 0 to 9998, so the result is 1 to 9999. Zero is never handed out, which
  // lets SetName treat only positive numbers as assigned ones.
  return static_cast<int>(1 + rng_() % 9999);
}

// ---- identity ----

Outcome<Session> OnlineCore::SignInDevice(std::string_view secret) {
  // An unknown secret is not an error: it creates the player, and session.created tells the caller
  // so. Signing in again with the same secret finds the same player and adds another session.
  if (secret.size() != Limits::kSecretBytes) return Refuse(code::kBadRequest, "a device secret is 32 bytes");
  const std::string secretHash = Sha256Hex(secret);
  Session session;
  session.token = ToHex(RandomBytes(32));
  // The hash is taken over the 64 hex characters, not the 32 bytes behind them, because
  // Authenticate hashes the token text as it arrives. Storage receives only this hash; the token
  // itself goes out in the returned session.
  const std::string tokenHash = Sha256Hex(session.token);
  const TimeMs now = Now();
  session.expiresAt = now + Limits::kSessionLife;
  return InWrite<Session>([&](Tx& tx) -> Outcome<Session> {
    if (auto id = tx.PlayerBySecret(secretHash)) {
      session.player = *id;
    } else {
      session.player = tx.CreatePlayer(secretHash, "", now);  // named on its first ask
      session.created = true;
    }
    tx.PutSession(tokenHash, session.player, session.expiresAt);
    return session;
  });
}

// Turns a token into the player it belongs to. It needs InWrite because a lookup may also delete
// or extend the session. The time since the last extension is found without a separate field:
// expiresAt was set to that moment plus kSessionLife, so now + kSessionLife - expiresAt is the
// time elapsed. After 45 s that is 45,000 and nothing is written; after 61 s it is 61,000, above
// 60,000, and the expiry moves.
Outcome<PlayerId> OnlineCore::Authenticate(std::string_view token) {
  if (token.size() != 64) return Refuse(code::kUnauthorized, "no session");
  const std::string tokenHash = Sha256Hex(token);
  const TimeMs now = Now();
  return InWrite<PlayerId>([&](Tx& tx) -> Outcome<PlayerId> {
    auto row = tx.SessionByHash(tokenHash);
    if (!row) return Refuse(code::kUnauthorized, "no session");
    // A session ends at the very millisecond of expiresAt, not after it. The row is deleted on
    // this path although the result is a refusal, which works because a refusal does not reach the
    // storage as an error.
    if (row->expiresAt <= now) {
      tx.DeleteSession(tokenHash);
      return Refuse(code::kUnauthorized, "the session has expired");
    }
    // Sliding expiry, written at most once a minute per session.
    if (now + Limits::kSessionLife - row->expiresAt > 60'000) tx.ExtendSession(tokenHash, now + Limits::kSessionLife);
    return row->player;
  });
}

Outcome<Done> OnlineCore::SignOut(std::string_view token) {
  if (token.size() != 64) return Refuse(code::kUnauthorized, "no session");
  const std::string tokenHash = Sha256Hex(token);
  return InWrite<Done>([&](Tx& tx) -> Outcome<Done> {
    // There is no check that the session exists, so signing out twice, or with an unknown token of
    // the right length, also succeeds.
    tx.DeleteSession(tokenHash);
    return Done{};
  });
}

// ---- names ----

Outcome<Profile> OnlineCore::Me(PlayerId me, bool generate) {
  // Uses a write even though most calls just read, since the first call with generate set stores a
  // guest name. With generate false, a player who has no name yet gets an empty displayName back.
  return InWrite<Profile>([&](Tx& tx) -> Outcome<Profile> {
    auto row = tx.Player(me);
    if (!row) return Refuse(code::kUnauthorized, "no such player");
    if (row->displayName.empty() && generate) {
      row->displayName = GuestName();
      tx.SetName(me, row->displayName, "", -1);
    }
    return Profile{me, row->displayName};
  });
}

Outcome<Profile> OnlineCore::SetName(PlayerId me, std::string_view base) {
  if (auto problem = NameBaseProblem(base); !problem.empty()) return Refuse(code::kBadName, problem);
  const std::string folded = FoldName(base);
  return InWrite<Profile>([&](Tx& tx) -> Outcome<Profile> {
    auto row = tx.Player(me);
    if (!row) return Refuse(code::kUnauthorized, "no such player");
    // -1 means no number chosen yet, and both loops below run only while that holds.
    int disc = -1;
    // A player who changes only the spelling of a base, so that it folds to the same text, keeps
    // the number. Without this the search would see that number as taken, by the player's own row,
    // and assign another.
    if (row->baseFolded == folded && row->discriminator > 0) disc = row->discriminator;
    // Random picks are quick while a base has room: with half its numbers in use, all 32 fail
    // about once in four billion. With 9,900 of 9,999 in use they fail about 73 times in 100, and
    // the ordered scan below then settles it.
    for (int tries = 0; disc < 0 && tries < 32; ++tries) {
      int d = RandomDiscriminator();
      if (!tx.PlayerByName(folded, d)) disc = d;
    }
    for (int d = 1; disc < 0 && d <= 9999; ++d)  // a crowded base: the first free one
      if (!tx.PlayerByName(folded, d)) disc = d;
    if (disc < 0) return Refuse(code::kNameTaken, "every number of that name is taken");
    std::string display = FormatName(base, disc);
    // The folded base and number are what PlayerByName searches by, while the display text keeps
    // the spelling the player chose.
    tx.SetName(me, display, folded, disc);
    return Profile{me, display};
  });
}

// ---- friends ----

Outcome<FriendLists> OnlineCore::Lists(PlayerId me) {
  return InRead<FriendLists>([&](Tx& tx) -> Outcome<FriendLists> {
    FriendLists lists;
    // Friends can be read from one side because each friendship has a row in both directions.
    // Incoming requests are the rows pointing at me, hence LinksTo. Blocks made by others are not
    // reported.
    lists.friends = tx.LinksFrom(me, Link::Friend);
    lists.incoming = tx.LinksTo(me, Link::Request);
    lists.outgoing = tx.LinksFrom(me, Link::Request);
    lists.blocks = tx.LinksFrom(me, Link::Block);
    return lists;
  });
}

Outcome<Relationship> OnlineCore::AddFriendByName(PlayerId me, std::string_view name) {
  if (!Utf8CodePoints(name)) return Refuse(code::kBadRequest, "a name must be UTF-8");
  auto chosen = SplitChosenName(name);
  if (!chosen) return Refuse(code::kNotFound, "no such player");
  std::optional<PlayerId> other;
  auto found = InRead<Done>([&](Tx& tx) -> Outcome<Done> {
    other = tx.PlayerByName(FoldName(chosen->base), chosen->discriminator);
    return Done{};
  });
  // Keeps a storage failure apart from a name nobody has; otherwise both would leave `other` empty
  // and look like kNotFound.
  if (!found) return found.refusal();
  if (!other) return Refuse(code::kNotFound, "no such player");
  return Add(me, *other);
}

Outcome<Relationship> OnlineCore::AddFriendById(PlayerId me, std::string_view memberId) {
  auto other = ParseId(memberId);
  if (!other) return BadId();
  return Add(me, *other);
}

// Both ways of adding a friend end here. A name lookup ran in an earlier transaction, so the
// player's existence is checked again inside this one. If the other player has already asked,
// adding them accepts that request instead of creating a second one the opposite way.
Outcome<Relationship> OnlineCore::Add(PlayerId me, PlayerId other) {
  if (other == me) return Refuse(code::kSelf, "that is yourself");
  const TimeMs now = Now();
  return InWrite<Relationship>([&](Tx& tx) -> Outcome<Relationship> {
    auto them = tx.Player(other);
    if (!them) return Refuse(code::kNotFound, "no such player");
    // Taken before any link is read, so that the checks and counts below and the writes that rest
    // on them belong together. Two players adding each other at the same moment are the case to
    // keep in mind.
    tx.LockPlayers(me, other);
    if (tx.HasLink(me, other, Link::Block) || tx.HasLink(other, me, Link::Block))
      return Refuse(code::kBlocked, "blocked");
    if (tx.HasLink(me, other, Link::Friend) || tx.HasLink(me, other, Link::Request))
      return Refuse(code::kRelationshipExists, "the relationship already exists");
    // Friends and outgoing requests share one limit, so a request reserves the place its
    // friendship would take.
    auto contacts = [&](PlayerId p) { return tx.CountFrom(p, Link::Friend) + tx.CountFrom(p, Link::Request); };
    Relationship made{Profile{other, them->displayName}, RelationshipType::OutgoingRequest};
    if (tx.HasLink(other, me, Link::Request)) {
      // Answering their request: their request already counts among their contacts.
      if (contacts(me) >= Limits::kContacts || contacts(other) > Limits::kContacts)
        return Refuse(code::kContactsFull, "contacts full");
      tx.DeleteLink(other, me, Link::Request);
      tx.PutLink(me, other, Link::Friend, now);
      tx.PutLink(other, me, Link::Friend, now);
      made.type = RelationshipType::Friend;
    } else {
      if (tx.CountFrom(me, Link::Request) >= Limits::kOutgoing) return Refuse(code::kOutgoingFull, "too many requests");
      if (contacts(me) >= Limits::kContacts) return Refuse(code::kContactsFull, "contacts full");
      if (tx.CountTo(other, Link::Request) >= Limits::kIncoming)
        return Refuse(code::kTheirIncomingFull, "their requests are full");
      tx.PutLink(me, other, Link::Request, now);
    }
    // One event for each side: the second field is the player it is meant for, the last one the
    // other party.
    tx.Emit(Event{Event::Kind::Relationship, me, {}, other});
    tx.Emit(Event{Event::Kind::Relationship, other, {}, me});
    return made;
  });
}

// Shared body of the four removal methods; `which` selects the link, and any value other than 0, 1
// or 2 means a block. A link that isn't there is refused with kNotFound before anything is
// deleted.
Outcome<Done> OnlineCore::DeleteLink(PlayerId me, std::string_view memberId, int which) {
  auto other = ParseId(memberId);
  if (!other) return BadId();
  return InWrite<Done>([&](Tx& tx) -> Outcome<Done> {
    switch (which) {
      case 0:  // a friend
        if (!tx.HasLink(me, *other, Link::Friend)) return Refuse(code::kNotFound, "not a friend");
        // Both rows go together, as one left behind would keep the friendship in a single player's
        // list.
        tx.DeleteLink(me, *other, Link::Friend);
        tx.DeleteLink(*other, me, Link::Friend);
        break;
      case 1:  // their request to me
        if (!tx.HasLink(*other, me, Link::Request)) return Refuse(code::kNotFound, "no such request");
        tx.DeleteLink(*other, me, Link::Request);
        break;
      case 2:  // my request to them
        if (!tx.HasLink(me, *other, Link::Request)) return Refuse(code::kNotFound, "no such request");
        tx.DeleteLink(me, *other, Link::Request);
        break;
      default:  // my block
        if (!tx.HasLink(me, *other, Link::Block)) return Refuse(code::kNotFound, "not blocked");
        tx.DeleteLink(me, *other, Link::Block);
        // Only the player who lifted the block is notified. A block in the other direction is a
        // separate row and stays, so Add and Send can still be refused afterwards.
        tx.Emit(Event{Event::Kind::Relationship, me, {}, *other});
        return Done{};
    }
    tx.Emit(Event{Event::Kind::Relationship, me, {}, *other});
    tx.Emit(Event{Event::Kind::Relationship, *other, {}, me});
    return Done{};
  });
}

Outcome<Done> OnlineCore::DeleteFriend(PlayerId me, std::string_view id) { return DeleteLink(me, id, 0); }
Outcome<Done> OnlineCore::DeleteIncoming(PlayerId me, std::string_view id) { return DeleteLink(me, id, 1); }
Outcome<Done> OnlineCore::DeleteOutgoing(PlayerId me, std::string_view id) { return DeleteLink(me, id, 2); }
Outcome<Done> OnlineCore::Unblock(PlayerId me, std::string_view id) { return DeleteLink(me, id, 3); }

Outcome<Done> OnlineCore::Block(PlayerId me, std::string_view memberId) {
  auto other = ParseId(memberId);
  if (!other) return BadId();
  if (*other == me) return Refuse(code::kSelf, "that is yourself");
  const TimeMs now = Now();
  return InWrite<Done>([&](Tx& tx) -> Outcome<Done> {
    if (!tx.Player(*other)) return Refuse(code::kNotFound, "no such player");
    tx.LockPlayers(me, *other);
    if (tx.HasLink(me, *other, Link::Block)) return Refuse(code::kRelationshipExists, "already blocked");
    // Every tie in both directions is removed without asking which exist, so no friendship or
    // request remains beside the block. A block the other player holds against me is left alone.
    tx.DeleteLink(me, *other, Link::Friend);
    tx.DeleteLink(*other, me, Link::Friend);
    tx.DeleteLink(me, *other, Link::Request);
    tx.DeleteLink(*other, me, Link::Request);
    tx.PutLink(me, *other, Link::Block, now);
    tx.Emit(Event{Event::Kind::Relationship, me, {}, *other});
    tx.Emit(Event{Event::Kind::Relationship, *other, {}, me});
    return Done{};
  });
}

// ---- messages ----

Outcome<SentMessage> OnlineCore::Send(PlayerId me, std::string_view to, std::string_view text) {
  auto other = ParseId(to);
  if (!other) return BadId();
  // The limit counts bytes, not characters: 341 three-byte characters make 1023 bytes and pass,
  // 342 make 1026 and do not. Testing the size first also bounds the text the UTF-8 check has to
  // walk.
  if (text.size() > Limits::kMessageBytes) return Refuse(code::kBadText, "a message is at most 1024 bytes");
  if (!Utf8CodePoints(text)) return Refuse(code::kBadText, "a message must be UTF-8");
  if (*other == me) return Refuse(code::kSelf, "that is yourself");
  const TimeMs now = Now();
  return InWrite<SentMessage>([&](Tx& tx) -> Outcome<SentMessage> {
    auto sender = tx.Player(me);
    if (!sender || !tx.Player(*other)) return Refuse(code::kNotFound, "no such player");
    if (tx.HasLink(me, *other, Link::Block) || tx.HasLink(*other, me, Link::Block))
      return Refuse(code::kBlocked, "blocked");
    // My own link decides, so a player may write to someone whose answer to a request is pending.
    // The receiver of that request has no link back and can't reply until accepting it.
    if (!tx.HasLink(me, *other, Link::Friend) && !tx.HasLink(me, *other, Link::Request))
      return Refuse(code::kNotFound, "not a friend");
    std::string body(text);
    // The insert has to come before the event is built, because it supplies the message id and the
    // body is moved away two statements later.
    SentMessage sent{tx.InsertMessage(me, *other, body, now), now};
    Event e{Event::Kind::Dm, *other, {}, me};
    e.message = DirectMessage{sent.messageId, me, sender->displayName, *other, std::move(body), now, false, false};
    tx.Emit(e);
    return sent;
  });
}

Outcome<std::vector<DirectMessage>> OnlineCore::History(PlayerId me, std::string_view with, std::int64_t limit) {
  auto other = ParseId(with);
  if (!other) return BadId();
  if (limit < 0) return Refuse(code::kBadRequest, "a count is not negative");
  // Clamped while still 64 bits wide: a limit of 5,000,000,000 would not fit an int if it were
  // converted first. Zero is allowed and asks for no messages.
  const int n = static_cast<int>(std::min<std::int64_t>(limit, Limits::kHistory));
  return InRead<std::vector<DirectMessage>>([&](Tx& tx) -> Outcome<std::vector<DirectMessage>> {
    auto list = tx.History(me, *other, n);
    // fromSelf depends on who is reading, so it is worked out for each call rather than taken from
    // the stored message.
    for (auto& m : list) m.fromSelf = m.senderId == me;
    return list;
  });
}

// ---- public player data ----

Outcome<Done> OnlineCore::PutPublic(PlayerId me, std::string_view owner, std::string_view key, std::string bytes) {
  auto who = ParseId(owner);
  if (!who) return BadId();
  if (!IsPublicKey(key)) return Refuse(code::kBadKey, "a key is 1 to 32 of A-Z a-z 0-9 _ -");
  if (*who != me) return Refuse(code::kForbidden, "only its owner writes a player's data");
  if (bytes.size() > Limits::kBlobBytes) return Refuse(code::kTooLarge, "a value is at most 4 MiB");
  const std::string k(key);
  const TimeMs now = Now();
  return InWrite<Done>([&](Tx& tx) -> Outcome<Done> {
    // The key count matters only for a new key. A player who already holds four can still
    // overwrite any of them, but a fifth is refused.
    if (!tx.HasBlob(me, k) && tx.CountBlobs(me) >= Limits::kKeysPerPlayer)
      return Refuse(code::kTooLarge, "a player keeps at most 4 keys");
    tx.PutBlob(me, k, bytes, now);
    return Done{};
  });
}

// The caller's id is unnamed because it plays no part: any player may read any owner's data. The
// optional lets a missing value be reported as a success without content rather than as a refusal.
Outcome<std::optional<std::string>> OnlineCore::GetPublic(PlayerId, std::string_view owner, std::string_view key) {
  auto who = ParseId(owner);
  if (!who) return BadId();
  if (!IsPublicKey(key)) return Refuse(code::kBadKey, "a key is 1 to 32 of A-Z a-z 0-9 _ -");
  const std::string k(key);
  return InRead<std::optional<std::string>>(
      [&](Tx& tx) -> Outcome<std::optional<std::string>> { return tx.Blob(*who, k); });
}

Outcome<bool> OnlineCore::HasPublic(PlayerId, std::string_view owner, std::string_view key) {
  auto who = ParseId(owner);
  if (!who) return BadId();
  if (!IsPublicKey(key)) return Refuse(code::kBadKey, "a key is 1 to 32 of A-Z a-z 0-9 _ -");
  const std::string k(key);
  // Answers from the key alone, so a caller can test for a value without fetching its bytes, which
  // may run to 4 MiB.
  return InRead<bool>([&](Tx& tx) -> Outcome<bool> { return tx.HasBlob(*who, k); });
}

}  // namespace online

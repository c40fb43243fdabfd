/*
 * Translates between the service's types and their JSON form, in both directions. The ToJson
 * overloads and PushFrame build what the matching From functions read back, so a renamed key or
 * type word has to change on both sides. Incoming text goes through Parse, which limits size and
 * depth, and the From functions then check each field through String, Int and Id. A missing or
 * mistyped required field gives an empty result, never a partly filled object.
 */
#include "Online/Wire/Wire.h"

#include "Online/Core/Text.h"

namespace online::wire {

using nlohmann::json;

// The reason goes to why only on failure and only when the pointer is not null; on success the
// string is left as it was.
std::optional<json> Parse(std::string_view text, std::string* why) {
  auto fail = [&](const char* w) -> std::optional<json> {
    if (why) *why = w;
    return std::nullopt;
  };
  if (text.size() > kMaxJsonBytes) return fail("the JSON is over 1 MiB");
  // Depth first, outside strings, so a deep document never reaches the recursive parser.
  int depth = 0;
  // Brackets inside strings don't count as nesting, and an escaped quote doesn't end a string: in
  // "a\"[" the backslash sets escaped, the quote after it is skipped, and the bracket is still
  // text.
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return fail("the JSON is nested too deep");
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  // The last argument turns exceptions off, so bad input comes back as a discarded value, which
  // the next line tests.
  json j = json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) return fail("not JSON");
  return j;
}

std::optional<std::string> String(const json& j, const char* key) {
  if (!j.is_object()) return std::nullopt;
  auto it = j.find(key);
  if (it == j.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// A number written with a fraction or exponent, such as 5.0, is not an integer here and is
// refused.
std::optional<std::int64_t> Int(const json& j, const char* key) {
  if (!j.is_object()) return std::nullopt;
  auto it = j.find(key);
  if (it == j.end() || !it->is_number_integer()) return std::nullopt;
  return it->get<std::int64_t>();
}

// Ids travel as strings, since readers that hold JSON numbers as doubles would round those above
// 2^53. An id sent as a bare number is therefore refused.
std::optional<std::int64_t> Id(const json& j, const char* key) {
  auto s = String(j, key);
  if (!s) return std::nullopt;
  return ParseId(*s);
}

json ToJson(const Profile& p) { return {{"id", std::to_string(p.id)}, {"name", p.name}}; }

json ToJson(const FriendLists& l) {
  auto list = [](const std::vector<Profile>& v) {
    // Starting from an explicit array makes an empty list come out as [] and not null, which
    // ListsFrom would reject.
    json a = json::array();
    for (const auto& p : v) a.push_back(ToJson(p));
    return a;
  };
  return {{"friends", list(l.friends)}, {"incoming", list(l.incoming)}, {"outgoing", list(l.outgoing)},
          {"blocks", list(l.blocks)}};
}

namespace {
const char* TypeText(RelationshipType t) {
  switch (t) {
    case RelationshipType::Friend: return "friend";
    case RelationshipType::IncomingRequest: return "incoming";
    case RelationshipType::OutgoingRequest: return "outgoing";
    case RelationshipType::Block: return "block";
  }
  return "outgoing";
}
}  // namespace

json ToJson(const Relationship& r) { return {{"member", ToJson(r.member)}, {"type", TypeText(r.type)}}; }

json ToJson(const DirectMessage& m) {
  return {{"id", std::to_string(m.id)},       {"senderId", std::to_string(m.senderId)},
          {"senderName", m.senderName},       {"recipientId", std::to_string(m.recipientId)},
          {"text", m.text},                   {"receivedAt", m.receivedAt},
          {"fromSelf", m.fromSelf},           {"read", m.read}};
}

json ToJson(const SentMessage& s) { return {{"messageId", std::to_string(s.messageId)}, {"receivedAt", s.receivedAt}}; }

json Refusal(int code, std::string_view text) { return {{"code", code}, {"text", text}}; }

std::optional<Profile> ProfileFrom(const json& j) {
  auto id = Id(j, "id");
  auto name = String(j, "name");
  if (!id || !name) return std::nullopt;
  return Profile{*id, *name};
}

// All four lists must be present, though each may be empty, and one bad profile rejects the whole
// answer.
std::optional<FriendLists> ListsFrom(const json& j) {
  if (!j.is_object()) return std::nullopt;
  FriendLists out;
  // Each key is paired with a pointer to its list in out, so the loop fills the result directly.
  for (auto [key, list] : {std::pair{"friends", &out.friends}, std::pair{"incoming", &out.incoming},
                           std::pair{"outgoing", &out.outgoing}, std::pair{"blocks", &out.blocks}}) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return std::nullopt;
    for (const auto& e : *it) {
      auto p = ProfileFrom(e);
      if (!p) return std::nullopt;
      list->push_back(std::move(*p));
    }
  }
  return out;
}

std::optional<Relationship> RelationshipFrom(const json& j) {
  // Indexing a const object with an absent key is undefined in this library, so the key is checked
  // first.
  if (!j.is_object() || !j.contains("member")) return std::nullopt;
  auto member = ProfileFrom(j["member"]);
  auto type = String(j, "type");
  if (!member || !type) return std::nullopt;
  // The type starts as an outgoing request, so the chain below assigns only the other three words
  // and merely has to let "outgoing" pass.
  Relationship r{*member, RelationshipType::OutgoingRequest};
  if (*type == "friend") r.type = RelationshipType::Friend;
  else if (*type == "incoming") r.type = RelationshipType::IncomingRequest;
  else if (*type == "block") r.type = RelationshipType::Block;
  else if (*type != "outgoing") return std::nullopt;
  return r;
}

std::optional<DirectMessage> MessageFrom(const json& j) {
  auto id = Id(j, "id");
  auto sender = Id(j, "senderId");
  auto recipient = Id(j, "recipientId");
  auto name = String(j, "senderName");
  auto text = String(j, "text");
  auto at = Int(j, "receivedAt");
  if (!id || !sender || !recipient || !name || !text || !at) return std::nullopt;
  // The two flags are optional: an absent or non-boolean value reads as false and does not refuse
  // the message.
  auto flag = [&](const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() && it->get<bool>();
  };
  return DirectMessage{*id, *sender, *name, *recipient, *text, *at, flag("fromSelf"), flag("read")};
}

std::optional<SentMessage> SentFrom(const json& j) {
  auto id = Id(j, "messageId");
  auto at = Int(j, "receivedAt");
  if (!id || !at) return std::nullopt;
  return SentMessage{*id, *at};
}

// The array sits under "messages" in an object; a bare array is refused, and so is the whole page
// when one entry is bad.
std::optional<std::vector<DirectMessage>> MessagesFrom(const json& j) {
  if (!j.is_object()) return std::nullopt;
  auto it = j.find("messages");
  if (it == j.end() || !it->is_array()) return std::nullopt;
  std::vector<DirectMessage> out;
  for (const auto& e : *it) {
    auto m = MessageFrom(e);
    if (!m) return std::nullopt;
    out.push_back(std::move(*m));
  }
  return out;
}

// A relationship frame names only the other player, not what changed. dump() throws on a string
// that isn't valid UTF-8, so names and message text must be valid before they get here.
std::string PushFrame(const Event& e) {
  if (e.kind == Event::Kind::Dm) return json{{"type", "dm"}, {"message", ToJson(e.message)}}.dump();
  return json{{"type", "relationship"}, {"other", std::to_string(e.other)}}.dump();
}

std::optional<Event> PushFrom(std::string_view text) {
  auto j = Parse(text);
  if (!j) return std::nullopt;
  auto type = String(*j, "type");
  if (!type) return std::nullopt;
  Event e;
  if (*type == "dm" && j->contains("message")) {
    auto m = MessageFrom((*j)["message"]);
    if (!m) return std::nullopt;
    e.kind = Event::Kind::Dm;
    // The frame has no separate addressee, so it is taken from the message; a relationship event
    // leaves the field at its default.
    e.to = m->recipientId;
    e.message = std::move(*m);
    return e;
  }
  if (*type == "relationship") {
    auto other = Id(*j, "other");
    if (!other) return std::nullopt;
    e.kind = Event::Kind::Relationship;
    e.other = *other;
    return e;
  }
  // An unknown type ends here, as does a "dm" without its message.
  return std::nullopt;
}

}  // namespace online::wire

#pragma once
// The JSON the zeve-online server and the game's client speak. Both ends read the other's text
// as outside input: Parse caps its size and nesting before nlohmann sees it, and every reader
// answers nullopt on a missing field or a wrong type, never throws. Ids travel as decimal text.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Online/Core/Records.h"

namespace online::wire {

inline constexpr std::size_t kMaxJsonBytes = 1u << 20;
inline constexpr int kMaxDepth = 16;

// The document, or nullopt with `why` set: too long, nested too deep, or not JSON.
std::optional<nlohmann::json> Parse(std::string_view text, std::string* why = nullptr);

// Field readers: nullopt unless the field is there with that type.
std::optional<std::string> String(const nlohmann::json& j, const char* key);
std::optional<std::int64_t> Int(const nlohmann::json& j, const char* key);
// An id field: decimal text of a positive 64-bit integer.
std::optional<std::int64_t> Id(const nlohmann::json& j, const char* key);

nlohmann::json ToJson(const Profile& p);
nlohmann::json ToJson(const FriendLists& l);
nlohmann::json ToJson(const Relationship& r);
nlohmann::json ToJson(const DirectMessage& m);
nlohmann::json ToJson(const SentMessage& s);
nlohmann::json Refusal(int code, std::string_view text);

std::optional<Profile> ProfileFrom(const nlohmann::json& j);
std::optional<FriendLists> ListsFrom(const nlohmann::json& j);
std::optional<Relationship> RelationshipFrom(const nlohmann::json& j);
std::optional<DirectMessage> MessageFrom(const nlohmann::json& j);
std::optional<SentMessage> SentFrom(const nlohmann::json& j);
std::optional<std::vector<DirectMessage>> MessagesFrom(const nlohmann::json& j);

// A push frame: {"type":"dm","message":{...}} or {"type":"relationship","other":"id"}.
std::string PushFrame(const Event& e);
std::optional<Event> PushFrom(std::string_view text);

}  // namespace online::wire

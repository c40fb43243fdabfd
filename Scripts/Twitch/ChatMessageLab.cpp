#include "Scripts/Twitch/ChatMessageLab.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/JsonRead.h"
#include "Engine/Core/Log.h"

namespace {

// A relay frame is one flat object; anything nested deeper is not a chat line.
constexpr int kMaxFrameDepth = 4;
// Bigger than any chat line a platform allows, with room for the JSON around it.
constexpr size_t kMaxFrameBytes = 16 * 1024;

std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool ReadText(const nlohmann::json& value, std::string& field) {
  if (value.is_string()) {
    field = value.get<std::string>();
    return true;
  }
  if (value.is_number_integer()) {  // some tools send numeric user ids
    field = value.dump();
    return true;
  }
  return value.is_null();
}

bool ReadFlag(const nlohmann::json& value, bool& field) {
  if (value.is_boolean()) {
    field = value.get<bool>();
    return true;
  }
  if (value.is_number_integer()) {
    field = value.get<long long>() != 0;
    return true;
  }
  if (value.is_string()) {
    const std::string text = AsciiLower(value.get<std::string>());
    if (text != "true" && text != "false") return false;
    field = text == "true";
    return true;
  }
  return value.is_null();
}

}  // namespace

bool ChatMessageLab::FromRelayJson(std::string_view text, ChatMessageLab& out, std::string& error, bool quiet) {
  if (text.size() > kMaxFrameBytes) {
    error = "the frame is " + std::to_string(text.size()) + " bytes, more than " + std::to_string(kMaxFrameBytes);
    return false;
  }
  nlohmann::json doc;
  if (!zeve::ParseJson(text, doc, &error, kMaxFrameDepth)) {
    // The parser quotes what it read last, which is the frame's own text.
    if (const size_t quote = error.find("; last read:"); quote != std::string::npos) error.resize(quote);
    return false;
  }
  if (!doc.is_object()) {
    error = "the frame is not a JSON object";
    return false;
  }
  ChatMessageLab record;
  // Named as the fields are, not as the frame spells its keys: one line per frame, whatever it holds.
  std::string skipped;
  const auto skip = [&](const char* field) {
    if (skipped.find(field) == std::string::npos) skipped += (skipped.empty() ? "" : ", ") + std::string(field);
  };
  for (const auto& [key, value] : doc.items()) {
    const std::string name = AsciiLower(key);
    if (name == "username" && !ReadText(value, record.username)) skip("username");
    else if (name == "message" && !ReadText(value, record.message)) skip("message");
    else if (name == "issubscriber" && !ReadFlag(value, record.isSubscriber)) skip("isSubscriber");
    else if (name == "userid" && !ReadText(value, record.userID)) skip("userID");
    else if (name == "platform" && !ReadText(value, record.platform)) skip("platform");
    else if (name == "charactername" && !ReadText(value, record.characterName)) skip("characterName");
    else if (name == "menuname" && !ReadText(value, record.menuName)) skip("menuName");
  }
  if (!skipped.empty() && !quiet) zeve::Log::Warning("ChatMessageLab: the frame's " + skipped + " had the wrong type; skipped");
  out = std::move(record);
  return true;
}

/*
 * Writes the proxy's "key@=value/" messages, wraps them in binary frames and takes received frames
 * apart. Outgoing text goes through AssembleTransferData; incoming data goes from ReadLength to
 * ExtractStrFromData, whose text ParseStrToDict can split.
 */
#include "Scripts/Twitch/Douyu/PacketUtil.h"

#include <chrono>

#include "Scripts/Twitch/ChatText.h"

namespace Douyu {
namespace {

// Low byte first on any machine: 0x0102 in 2 bytes is appended as 02 01.
void PutLE(Frame& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::string PacketUtil::AssembleLoginStr(std::int32_t roomId) {
  return "type@=loginreq/roomid@=" + std::to_string(roomId) + "/";
}

std::string PacketUtil::AssembleJoinGroupStr(std::int32_t roomId) {
  return "type@=joingroup/rid@=" + std::to_string(roomId) + "/gid@=-9999/";
}

std::string PacketUtil::AssembleHeartbeatStr() {
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  return AssembleHeartbeatStr(static_cast<std::int32_t>(seconds));  // the proxy's field is 32 bits wide
}

std::string PacketUtil::AssembleHeartbeatStr(std::int32_t tick) {
  return "type@=keeplive/tick@=" + std::to_string(tick) + "/";
}

Frame PacketUtil::AssembleTransferData(std::string_view text) {
  // Counts what follows the first length field: the second length (4), type (2), reserved field
  // (2), text and closing zero (1). A text of 20 bytes gives 29, in a frame of 33 bytes.
  const auto length = static_cast<std::uint32_t>(text.size() + 9);
  Frame out;
  out.reserve(text.size() + 13);
  PutLE(out, length, 4);
  PutLE(out, length, 4);
  PutLE(out, static_cast<std::uint16_t>(clientMsgType), 2);
  PutLE(out, static_cast<std::uint16_t>(reservedDataField), 2);
  out.insert(out.end(), text.begin(), text.end());
  out.push_back(0);
  return out;
}

std::uint32_t PacketUtil::ReadLength(const std::uint8_t* b) {
  return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}

std::string PacketUtil::ExtractStrFromData(const Frame& data) {
  // The data starts at the second length, since the first was read off before it. That copy must
  // equal the data's size, else the result is empty; the text begins after 8 bytes.
  if (data.size() < 8 || ReadLength(data.data()) != data.size()) return {};
  std::string_view text(reinterpret_cast<const char*>(data.data()) + 8, data.size() - 8);
  if (!text.empty() && text.back() == '\0') text.remove_suffix(1);
  return ChatText::Clean(text, kMaxFrameBytes);
}

std::map<std::string, std::string> PacketUtil::ParseStrToDict(std::string_view text) {
  std::map<std::string, std::string> out;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t slash = text.find('/', start);
    const std::string_view piece = text.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    const size_t at = piece.find("@=");
    // Pieces with no "@=" or with more than one are skipped, and a repeated key keeps its last
    // value: "a@=1/b/a@=2/" gives only a = 2.
    if (at != std::string_view::npos && piece.find("@=", at + 2) == std::string_view::npos)
      out[std::string(piece.substr(0, at))] = std::string(piece.substr(at + 2));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return out;
}

}  // namespace Douyu

#pragma once
// The Douyu chat proxy's frames. Outgoing, all little-endian: the length L + 9 twice (L the UTF-8
// body's bytes), the message type, a zero field, the body and a closing 0 byte. Incoming: a length
// n, then n bytes that start with n again, the type and the zero field, and end with the 0 byte.
// Bodies are "key@=value/" pairs.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Douyu {

using Frame = std::vector<std::uint8_t>;

class PacketUtil {
 public:
  static constexpr std::int16_t clientMsgType = 689;
  static constexpr std::int16_t reservedDataField = 0;

  // What a received length n may be: at least the header and closing 0 of an empty body, and at
  // most kMaxFrameBytes. The peer chooses n, so it is checked before anything is allocated.
  static constexpr std::uint32_t kMinFrameBytes = 9;
  static constexpr std::uint32_t kMaxFrameBytes = 1u << 20;
  static bool FrameLengthAllowed(std::uint32_t n) { return n >= kMinFrameBytes && n <= kMaxFrameBytes; }

  static std::string AssembleLoginStr(std::int32_t roomId);
  static std::string AssembleJoinGroupStr(std::int32_t roomId);
  // With the whole seconds since 1970 UTC now (as a 32-bit int), or the tick given.
  static std::string AssembleHeartbeatStr();
  static std::string AssembleHeartbeatStr(std::int32_t tick);

  static Frame AssembleTransferData(std::string_view text);
  static std::uint32_t ReadLength(const std::uint8_t* fourBytes);

  // A received frame's text: when its first field equals its length, the bytes from offset 8 with
  // the closing 0 dropped, cleaned to valid UTF-8 without control characters; otherwise empty.
  static std::string ExtractStrFromData(const Frame& data);
  // Split at every "/", then each piece at "@="; a piece of exactly two parts is a pair, and a later
  // key replaces an earlier one. Nothing else is unescaped.
  static std::map<std::string, std::string> ParseStrToDict(std::string_view text);
};

}  // namespace Douyu

// What a Douyu chat proxy sends, as the message worker reads it: a length, then that many bytes,
// again and again. Any bytes give capped frames, valid UTF-8 text and pairs, never a crash or an
// allocation the length alone asked for.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Engine/Text/Unicode.h"
#include "Scripts/Twitch/Douyu/PacketUtil.h"
#include "tests/fuzz/FuzzSupport.h"

using Douyu::PacketUtil;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zeve::fuzz::Folder();  // a quiet log
  size_t at = 0;
  while (size - at >= 4) {
    const std::uint32_t n = PacketUtil::ReadLength(data + at);
    at += 4;
    if (!PacketUtil::FrameLengthAllowed(n)) break;  // the worker closes the link here
    if (size - at < n) break;                       // cut short: dropped with the link
    const Douyu::Frame frame(data + at, data + at + n);
    at += n;
    const std::string text = PacketUtil::ExtractStrFromData(frame);
    if (text.size() > 4 * size_t(PacketUtil::kMaxFrameBytes)) __builtin_trap();
    std::string again;  // valid UTF-8 decodes and encodes to itself
    for (size_t pos = 0; pos < text.size();) zeve::Unicode::Append(again, zeve::Unicode::DecodeNext(text, pos));
    if (again != text) __builtin_trap();
    for (const auto& [key, value] : PacketUtil::ParseStrToDict(text)) {
      if (key.find('/') != std::string::npos || value.find('/') != std::string::npos) __builtin_trap();
    }
  }
  return 0;
}

// A slot file as the game opens it at start-up: any bytes must be refused as damaged or read,
// never crash, hang or stall in key derivation.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "Engine/Save/ZSV.h"
#include "Engine/Save/ZsvFormat.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace zeve;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path& folder = fuzz::Folder();
  fuzz::ClearFolder();
  std::string bytes(reinterpret_cast<const char*>(data), size);
  // Key rounds a file may ask for cost the same whatever else it holds; counts under the cap
  // are folded to a few thousand so the fuzzer spends its time on the rest (the cap itself,
  // and counts over it, stay as they are).
  if (size >= 10 && bytes.compare(0, 4, "ZSV1") == 0 && bytes[5] == 1) {
    uint32_t rounds = 0;
    for (int i = 0; i < 4; ++i) rounds |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[6 + i])) << (8 * i);
    if (rounds > 2000 && rounds <= zsv::ZsvFormat::kMaxIterations) {
      rounds = rounds % 2000 + 1;
      for (int i = 0; i < 4; ++i) bytes[6 + i] = static_cast<char>((rounds >> (8 * i)) & 0xFF);
    }
  }
  for (bool allowPlain : {false, true}) zsv::ZsvFormat::Decode(bytes, "tulipbox", allowPlain);

  std::ofstream(folder / "SaveFile_0.zsv", std::ios::binary | std::ios::trunc) << bytes;
  std::ofstream(folder / "SaveFile_8.zsv", std::ios::binary | std::ios::trunc) << bytes;
  const zsv::SaveSettings encrypted{"SaveFile_0.zsv", "tulipbox"};
  const zsv::SaveSettings plain{"SaveFile_8.zsv", "", false};
  for (const zsv::SaveSettings& s : {encrypted, plain}) {
    ZSV::ClearFilesFromCache();
    ZSV::FileCheck check = ZSV::CheckFile(s);
    try {
      ZSV::CacheFile(s);
    } catch (const zsv::SaveError&) {
      if (check.readable) __builtin_trap();  // the check and the read must agree
      continue;
    }
    // Whatever was read is walked and written back as a save would.
    for (const std::string& key : ZSV::GetKeys(s)) {
      try {
        ZSV::Load(key, 0, s);
      } catch (const zsv::SaveError&) {
      }
      try {
        ZSV::Load(key, std::string(), s);
      } catch (const zsv::SaveError&) {
      }
    }
    try {
      ZSV::Save("fuzz", 1, s);
      ZSV::StoreCachedFile(s);
    } catch (const zsv::SaveError&) {
      if (!check.newer) __builtin_trap();  // only a newer game's file may refuse the store
    }
  }
  ZSV::ClearFilesFromCache();
  return 0;
}

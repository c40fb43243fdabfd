// The save's typed value reader: a document as a slot holds it ({"key": {"type", "value"}}),
// each entry read as every kind of value the game saves. A value that does not fit is a
// SaveError; anything else escaping (or a crash) is a fault.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "Engine/Core/JsonRead.h"
#include "Engine/Save/ZSV.h"
#include "tests/Engine/Save/ZsvTestTypes.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace zeve;
using namespace zsvtest;

namespace {

template <class T>
void Try(const std::string& key, const zsv::SaveSettings& s) {
  try {
    T value{};
    ZSV::LoadInto(key, value, s);
    ZSV::Save(key + "#again", value, s);  // what was read can be written again
  } catch (const zsv::SaveError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Folder();
  ResetAssets();
  zsv::Json document;
  if (!ParseJson(std::string_view(reinterpret_cast<const char*>(data), size), document) || !document.is_object())
    return 0;
  const zsv::SaveSettings s{"SaveFile_0.zsv", "tulipbox"};
  ZSV::RemoveCachedFile(s);
  for (const auto& [key, entry] : document.items()) ZSV::SetEntry(key, entry, s);
  for (const auto& [key, entry] : document.items()) {
    Try<bool>(key, s);
    Try<int>(key, s);
    Try<uint8_t>(key, s);
    Try<int64_t>(key, s);
    Try<uint64_t>(key, s);
    Try<float>(key, s);
    Try<double>(key, s);
    Try<std::string>(key, s);
    Try<DateTime>(key, s);
    Try<Job>(key, s);
    Try<Tier>(key, s);
    Try<std::vector<int>>(key, s);
    Try<std::vector<bool>>(key, s);
    Try<std::vector<std::vector<float>>>(key, s);
    Try<std::array<int, 3>>(key, s);
    Try<std::map<int, std::vector<std::string>>>(key, s);
    Try<std::map<Cell, Rgba32>>(key, s);
    Try<std::map<Tier, std::vector<int>>>(key, s);
    Try<std::vector<std::pair<int64_t, DateTime>>>(key, s);
    Try<std::vector<std::tuple<std::string, DateTime, int>>>(key, s);
    Try<Vec3>(key, s);
    Try<Quat>(key, s);
    Try<std::vector<Placed>>(key, s);
    Try<std::vector<Dish*>>(key, s);
  }
  ZSV::RemoveCachedFile(s);
  return 0;
}

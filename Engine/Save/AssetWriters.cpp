#include <map>

#include "Engine/Core/Log.h"
#include "Engine/Save/ZsvRecord.h"

namespace zeve::zsv {
namespace {
std::map<std::type_index, AssetWriterEntry>& Registry() {
  static std::map<std::type_index, AssetWriterEntry> registry;
  return registry;
}
}  // namespace

void AssetWriters::Add(std::type_index type, AssetWriterEntry entry) { Registry().insert_or_assign(type, std::move(entry)); }

const AssetWriterEntry* AssetWriters::Find(std::type_index type) {
  auto it = Registry().find(type);
  return it == Registry().end() ? nullptr : &it->second;
}

void LogUnknownAsset(const std::string& id) {
  Log::Warning("[ZSV]The save names an asset the game does not have, skipped: " + id);
}

}  // namespace zeve::zsv

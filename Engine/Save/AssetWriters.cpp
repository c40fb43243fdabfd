/*
 * Keeps a table from C++ type to the entry for writing that asset type, and words the warnings
 * about unknown assets and damaged data in a save.
 */
#include <map>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/Log.h"
#include "Engine/Save/ZsvRecord.h"

namespace zeve::zsv {
namespace {
// Filled while the program loads (one entry per saved asset type): no reset.
struct WriterTable {
  std::map<std::type_index, AssetWriterEntry> registry;
};
std::map<std::type_index, AssetWriterEntry>& Registry() { return EngineState::Of<WriterTable>().registry; }
}  // namespace

// Adding a type again replaces its earlier entry.
void AssetWriters::Add(std::type_index type, AssetWriterEntry entry) { Registry().insert_or_assign(type, std::move(entry)); }

// Null when the type was not added. Map nodes do not move, so the pointer survives later additions
// of other types.
const AssetWriterEntry* AssetWriters::Find(std::type_index type) {
  auto it = Registry().find(type);
  return it == Registry().end() ? nullptr : &it->second;
}

void LogUnknownAsset(const std::string& id) {
  Log::Warning("[ZSV]The save names an asset the game does not have, skipped: " + id);
}

void LogDroppedElement(size_t index, const std::string& why) {
  Log::Warning("[ZSV]Element " + std::to_string(index) + " of a list is damaged and left out (" + why + ")");
}

// The words "that asset" refer to the id in a preceding LogUnknownAsset line.
void LogClearedMember(const char* record, const char* member) {
  Log::Warning(std::string("[ZSV]") + record + "." + member + " named that asset; it is cleared and the " + record +
               " kept");
}

}  // namespace zeve::zsv

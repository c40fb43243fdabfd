#include "Engine/Assets/AssetTypes.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <mutex>

#include "Engine/Assets/JsonAsset.h"
#include "Engine/Assets/TextAsset.h"
#include "Engine/Core/EngineState.h"

namespace zeve {
namespace {

struct Table {
  std::mutex mutex;
  std::map<std::type_index, AssetTypes::Decoder> decoders;
};

// Filled while the program loads (one decoder per type): no reset. Blocks live to process
// exit, so loads finishing during teardown still find it.
Table& T() { return EngineState::Of<Table>(); }

// The engine's own types live in a static library, where self-registering initialisers can be
// dropped by the linker, so they are added here on first use.
void AddBuiltIns() {
  static const bool done = [] {
    AssetTypes::Register<TextAsset>("TextAsset", &TextAsset::Decode);
    AssetTypes::Register<JsonAsset>("JsonAsset", &JsonAsset::Decode);
    return true;
  }();
  (void)done;
}

}  // namespace

void AssetTypes::Add(std::type_index type, Decoder decoder) {
  Table& t = T();
  std::lock_guard lock(t.mutex);
  t.decoders.insert_or_assign(type, std::move(decoder));
}

std::optional<AssetTypes::Decoder> AssetTypes::Find(std::type_index type) {
  AddBuiltIns();
  Table& t = T();
  std::lock_guard lock(t.mutex);
  auto it = t.decoders.find(type);
  if (it == t.decoders.end()) return std::nullopt;
  return it->second;
}

std::string AssetTypes::NameOf(std::type_index type) {
  AddBuiltIns();
  {
    Table& t = T();
    std::lock_guard lock(t.mutex);
    if (auto it = t.decoders.find(type); it != t.decoders.end()) return it->second.typeName;
  }
  int status = 0;
  char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && raw) ? raw : type.name();
  std::free(raw);
  return name;
}

}  // namespace zeve

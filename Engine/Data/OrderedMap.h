#pragma once
// OrderedMap<K, V>: a map in designer data, kept as an ordered list of key/value pairs so the
// designer's order survives (keys may be enumerations, asset references or numbers). In JSON:
//
//   "appearanceList": [ {"key": "Hair", "value": ["Hair_01", "Hair_02"]}, ... ]
//
// Lookups are linear and return the first entry with the key; these maps are small.
#include <algorithm>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"

namespace zeve {

template <class K, class V>
class OrderedMap {
 public:
  struct Entry {
    K key{};
    V value{};
    bool operator==(const Entry&) const = default;
  };

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) : entries_(entries) {}

  V* Find(const K& key) {
    for (Entry& e : entries_)
      if (e.key == key) return &e.value;
    return nullptr;
  }
  const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
  bool Contains(const K& key) const { return Find(key) != nullptr; }
  // The value under key, appended with a default value when the key is new.
  V& operator[](const K& key) {
    if (V* v = Find(key)) return *v;
    entries_.push_back(Entry{key, V{}});
    return entries_.back().value;
  }
  // Removes the first entry with the key; false when there is none.
  bool Remove(const K& key) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
  }
  void Add(K key, V value) { entries_.push_back(Entry{std::move(key), std::move(value)}); }
  void Clear() { entries_.clear(); }

  std::vector<Entry>& entries() { return entries_; }
  const std::vector<Entry>& entries() const { return entries_; }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> entries_;
};

// Reads [{"key": k, "value": v}, ...]; a later entry repeating a key is logged and dropped, so
// what the designer sees first is what the game uses.
// Templates on the JSON type, so that only units that read or write one need the whole library.
template <class BasicJsonType, class K, class V>
void from_json(const BasicJsonType& j, OrderedMap<K, V>& map) {
  if (!j.is_array())
    throw BasicJsonType::type_error::create(302, "a map is a list of {\"key\": ..., \"value\": ...}, got " +
                                                      std::string(j.type_name()), &j);
  OrderedMap<K, V> out;
  for (const auto& item : j) {
    if (!item.is_object() || !item.contains("key"))
      throw BasicJsonType::type_error::create(302, "map entry without a \"key\": " + item.dump(), &item);
    K key = item.at("key").template get<K>();
    if (out.Contains(key)) {
      Log::Warning("Designer map repeats the key " + item.at("key").dump() + "; the first entry is kept");
      continue;
    }
    V value{};
    if (auto v = item.find("value"); v != item.end()) value = v->template get<V>();
    out.Add(std::move(key), std::move(value));
  }
  map = std::move(out);
}

template <class BasicJsonType, class K, class V>
void to_json(BasicJsonType& j, const OrderedMap<K, V>& map) {
  j = BasicJsonType::array();
  for (const auto& e : map) j.push_back({{"key", e.key}, {"value", e.value}});
}

}  // namespace zeve

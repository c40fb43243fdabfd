#pragma once
#include <algorithm>

#include "Engine/Data/OrderedMap.h"

namespace Utilities::Extension {

class DictionaryExtension {
 public:
  // Removes the first entry, in the map's own order, whose value equals `value`; nothing when none does.
  template <class Map>
  static void RemoveValue(Map& dictionary, const typename Map::mapped_type& value) {
    auto it = std::find_if(dictionary.begin(), dictionary.end(), [&](const auto& e) { return e.second == value; });
    if (it != dictionary.end()) dictionary.erase(it);
  }
  template <class K, class V>
  static void RemoveValue(zeve::OrderedMap<K, V>& dictionary, const V& value) {
    auto& entries = dictionary.entries();
    auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.value == value; });
    if (it != entries.end()) entries.erase(it);
  }
};

}  // namespace Utilities::Extension

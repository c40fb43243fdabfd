#pragma once
// The JSON library's declaring macros without the whole library, for headers of enums and small
// designer types: what they declare are templates, compiled only in the units that read or
// write such a value (and include the library).
//   NLOHMANN_JSON_SERIALIZE_ENUM(E, {...})            an enum by name
//   ZEVE_JSON_TYPE_WITH_DEFAULT(T, member, ...)      a struct by its members, missing keys keeping
//                                                    the default (NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT)
#include <algorithm>
#include <iterator>
#include <nlohmann/detail/macro_scope.hpp>
#include <nlohmann/json_fwd.hpp>
#include <type_traits>
#include <utility>

#define ZEVE_JSON_TYPE_WITH_DEFAULT(Type, ...)                                                   \
  template <class BasicJsonType>                                                                 \
  void to_json(BasicJsonType& nlohmann_json_j, const Type& nlohmann_json_t) {                    \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                     \
  }                                                                                              \
  template <class BasicJsonType>                                                                 \
  void from_json(const BasicJsonType& nlohmann_json_j, Type& nlohmann_json_t) {                  \
    Type nlohmann_json_default_obj;                                                              \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))      \
  }

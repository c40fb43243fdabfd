/*
 * Macros that give a class the same members as ZEVE_FIELDS does, but from several parenthesised
 * lists. Each list is pasted by itself, so the paste limit applies per list and not to the class
 * as a whole. Reading goes through FieldReader, which calls the generated ZeveEachField, while
 * ZeveListFields supplies the names that overrides are checked against.
 */
#pragma once
// ZEVE_FIELDS for a class with more members than one list takes (the JSON library pastes at most
// 64): two parenthesised lists, read in order, e.g. ZEVE_FIELDS_2((a, b, c), (d, e)).
#include "Engine/Core/Fields.h"

// Written directly before a parenthesised list, it strips the parentheses: with (a, b, c) it
// yields a, b, c, so the paste macro receives three members instead of one.
#define ZEVE_UNPAREN_(...) __VA_ARGS__
// Both lists appear in ZeveEachField and in ZeveListFields; a list left out of the first would not
// be read, and one left out of the second would have its overrides refused as unknown.
// ZeveFieldsBase_ is void and Deserialize calls no base, so FieldReader::Keep stops at this class.
#define ZEVE_FIELDS_2(first, second)                                     \
  void Deserialize(const nlohmann::json& zeve_fields_) override {        \
    ::zeve::detail::FieldReader<std::remove_reference_t<decltype(*this)>>::Read(zeve_fields_, *this); \
  }                                                                      \
  using ZeveFieldsBase_ = void;                                          \
  template <class>                                                       \
  friend struct ::zeve::detail::FieldReader;                             \
  template <class ZeveVisit_>                                            \
  void ZeveEachField(ZeveVisit_&& zeve_visit_) {                         \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZEVE_VISIT_ONE_FIELD, ZEVE_UNPAREN_ first)) \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZEVE_VISIT_ONE_FIELD, ZEVE_UNPAREN_ second)) \
  }                                                                      \
  static bool ZeveListFields(std::vector<std::string>& zeve_names_) {    \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZEVE_NAME_ONE_FIELD, ZEVE_UNPAREN_ first)) \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZEVE_NAME_ONE_FIELD, ZEVE_UNPAREN_ second)) \
    return true;                                                         \
  }

// The same with three lists.
#define ZEVE_FIELDS_3(first, second, third)                              \
  void Deserialize(const nlohmann::json& zeve_fields_) override {        \
    ::zeve::detail::FieldReader<std::remove_reference_t<decltype(*this)>>::Read(zeve_fields_, *this); \
  }                                                                      \
  using ZeveFieldsBase_ = void;                                          \
  template <class>                                                       \
  friend struct ::zeve::detail::FieldReader;                             \
  template <class ZeveVisit_>                                            \
  void ZeveEachField(ZeveVisit_&& zeve_visit_) {                         \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZEVE_VISIT_ONE_FIELD, ZEVE_UNPAREN_ first)) \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZEVE_VISIT_ONE_FIELD, ZEVE_UNPAREN_ second)) \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZEVE_VISIT_ONE_FIELD, ZEVE_UNPAREN_ third)) \
  }                                                                      \
  static bool ZeveListFields(std::vector<std::string>& zeve_names_) {    \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZEVE_NAME_ONE_FIELD, ZEVE_UNPAREN_ first)) \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZEVE_NAME_ONE_FIELD, ZEVE_UNPAREN_ second)) \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZEVE_NAME_ONE_FIELD, ZEVE_UNPAREN_ third)) \
    return true;                                                         \
  }

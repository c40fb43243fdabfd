#pragma once
// Reading designer values from JSON into members, one line per class:
//
//   class TimeCircleManager : public Singleton<TimeCircleManager> {
//    public:
//     float preparationDuration = 30;
//     float openDuration = 600;
//     ZEVE_FIELDS(preparationDuration, openDuration)
//   };
//
// Missing keys keep the C++ default. A value of the wrong type, or a number its member cannot
// hold, is logged with where it came from (see FieldSource) and skipped.
// Enums read from numbers, or from names when the enum has NLOHMANN_JSON_SERIALIZE_ENUM.
// The macros also list the field names, so a run's overrides can be checked before the game starts.
//
// A class's field list needs no more than the JSON library's declarations: the reading itself is
// in FieldsRead.h, which the unit that registers the class includes (ComponentFactory.h and
// AssetDatabase's registration do), so only the units that read JSON parse the whole library.
#include <cmath>
#include <limits>
#include <nlohmann/detail/macro_scope.hpp>  // NLOHMANN_JSON_PASTE, which spells out the field lists
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Core/Log.h"

namespace zeve {

// While alive, error lines of ReadField name this place ("Data/Scenes/Cafe.json /objects/2/...").
class FieldSource {
 public:
  explicit FieldSource(std::string where) : previous_(Current()) { Current() = std::move(where); }
  ~FieldSource() { Current() = std::move(previous_); }
  FieldSource(const FieldSource&) = delete;
  FieldSource& operator=(const FieldSource&) = delete;
  static std::string& Current() {
    static thread_local std::string where;
    return where;
  }

 private:
  std::string previous_;
};

namespace detail {
// Reads the members a class lists with ZEVE_FIELDS (defined in FieldsRead.h).
template <class C>
struct FieldReader {
  static void Read(const nlohmann::json& j, C& object);
  // Compiles into the calling unit the readers of C's fields and of the bases it reads first.
  static bool Keep();
};
}  // namespace detail

}  // namespace zeve

// Hand-written readers list their members with ZEVE_READ_ONE_FIELD and include FieldsRead.h.
#define ZEVE_READ_ONE_FIELD(member) ::zeve::ReadField(zeve_fields_, #member, member);
#define ZEVE_NAME_ONE_FIELD(member) zeve_names_.push_back(#member);
#define ZEVE_VISIT_ONE_FIELD(member) zeve_visit_(#member, member);

// ZeveListFields adds the names read and returns whether the list is complete (a class with a
// hand-written Deserialize and no list of its own makes it incomplete).
#define ZEVE_FIELDS(...)                                                 \
  void Deserialize(const nlohmann::json& zeve_fields_) override {        \
    ::zeve::detail::FieldReader<std::remove_reference_t<decltype(*this)>>::Read(zeve_fields_, *this); \
  }                                                                      \
  ZEVE_FIELDS_VISIT_(void, __VA_ARGS__)                                  \
  static bool ZeveListFields(std::vector<std::string>& zeve_names_) {    \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZEVE_NAME_ONE_FIELD, __VA_ARGS__)) \
    return true;                                                         \
  }

#define ZEVE_FIELDS_WITH_BASE(Base, ...)                                 \
  void Deserialize(const nlohmann::json& zeve_fields_) override {        \
    Base::Deserialize(zeve_fields_);                                     \
    ::zeve::detail::FieldReader<std::remove_reference_t<decltype(*this)>>::Read(zeve_fields_, *this); \
  }                                                                      \
  ZEVE_FIELDS_VISIT_(Base, __VA_ARGS__)                                  \
  static bool ZeveListFields(std::vector<std::string>& zeve_names_) {    \
    const bool zeve_known_ = Base::ZeveListFields(zeve_names_);          \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZEVE_NAME_ONE_FIELD, __VA_ARGS__)) \
    return zeve_known_;                                                  \
  }

// The class's own members in list order, for FieldReader; Base names the class whose fields are
// read first (void for none), so the registration can keep that reader too.
#define ZEVE_FIELDS_VISIT_(Base, ...)                                    \
  using ZeveFieldsBase_ = Base;                                          \
  template <class>                                                       \
  friend struct ::zeve::detail::FieldReader;                             \
  template <class ZeveVisit_>                                            \
  void ZeveEachField(ZeveVisit_&& zeve_visit_) {                         \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZEVE_VISIT_ONE_FIELD, __VA_ARGS__)) \
  }

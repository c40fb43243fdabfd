#pragma once
// Writers for records and data assets: the members that reach the file, in writing order.
//
//   struct ZoneID { int idZone; ShopZone shopZone; };
//   ZSV_RECORD(ZoneID, idZone, shopZone)          // in ZoneID's namespace
//
//   ZSV_ASSET(MenuData, level, isAvailableForSale, isUnlock, isNew, isFavorite)
//   ZSV_ASSET_ID_ONLY(CookingCounterSO)
//
// A record is written member by member and read back as a new record. A data asset is written
// as its identity plus its writer's members; reading finds the live asset with that identity
// and writes the members into it, so the loaded value *is* the live asset. Asset writers are
// looked up by the asset's run-time type, so a list of base pointers writes each element by its
// own kind's writer. A record member that points at an asset is a reference: identity only.
//
// An asset type is saveable when two functions are found next to it (argument-dependent):
//   std::string ZsvAssetId(const T&);                       // stable identity (the asset name)
//   T* ZsvFindAsset(zeve::zsv::Tag<T>, const std::string&); // the live asset, or null
// An identity with no live asset is logged and its element skipped.
#include <typeindex>
#include <utility>
#include <typeinfo>

#include "Engine/Save/ZsvCodec.h"
#include "Engine/Save/ZsvMacros.h"
#include "Engine/Save/ZsvRecordSpec.h"

namespace zeve::zsv {

// Lookup anchors; the real functions live beside each type.
void ZsvRecord() = delete;
void ZsvAsset() = delete;
void ZsvAssetId() = delete;
void ZsvFindAsset() = delete;

template <class T>
concept SavedRecord = std::is_class_v<T> && requires { ZsvRecord(Tag<T>{}); };
template <class T>
concept SavedAsset = std::is_class_v<T> && requires(const T& a, const std::string& id) {
  { ZsvAssetId(a) } -> std::convertible_to<std::string>;
  { ZsvFindAsset(Tag<T>{}, id) } -> std::convertible_to<T*>;
};
template <class T>
concept HasAssetWriter = requires { ZsvAsset(Tag<T>{}); };

void LogUnknownAsset(const std::string& id);
void LogClearedMember(const char* record, const char* member);

// Identity only: record members that point at assets, and map keys that are assets.
template <SavedAsset A>
struct RefCodec {
  static std::string Type() { return "ref"; }
  static Json Write(A* const& p) { return p ? Json(std::string(ZsvAssetId(*p))) : Json(nullptr); }
  static bool Read(const Json& j, A*& out) {
    if (j.is_null()) return out = nullptr, true;
    if (!j.is_string()) Mismatch(j, "an asset name");
    A* live = ZsvFindAsset(Tag<A>{}, j.get_ref<const std::string&>());
    if (!live) return LogUnknownAsset(j.get<std::string>()), false;
    out = live;
    return true;
  }
};

template <class M>
struct MemberCodec : Codec<M> {};
template <SavedAsset A>
struct MemberCodec<A*> : RefCodec<A> {};
template <SavedAsset A>
struct KeyCodec<A*> : RefCodec<A> {};

template <class T, class Spec>
void WriteMembers(const Spec& spec, const T& t, Json& obj) {
  std::apply([&](const auto&... m) { ((obj[m.name] = MemberCodec<typename std::decay_t<decltype(m)>::Type>::Write(t.*(m.ptr))), ...); },
             spec.members);
}

// A member naming an asset the game no longer has (a removed or renamed kind) is cleared to its
// default and the record kept: only the first member, the record's identity, drops the record.
template <class T, class M>
void ReadMember(const char* record, const M& m, const Json& obj, T& t, bool identity, bool& ok) {
  auto it = obj.find(m.name);
  if (it == obj.end()) return;  // an older file without this member: keep the current value
  try {
    if (MemberCodec<typename M::Type>::Read(*it, t.*(m.ptr))) return;
  } catch (const SaveError& e) {
    throw SaveError(std::string(m.name) + ": " + e.what());
  }
  if (identity) {
    ok = false;
    return;
  }
  t.*(m.ptr) = typename M::Type{};
  LogClearedMember(record, m.name);
}

// False when the record's identity named an unknown asset (the caller skips the whole element).
template <class T, class Spec>
bool ReadMembers(const Spec& spec, const Json& obj, T& t) {
  if (!obj.is_object()) Mismatch(obj, "members");
  bool ok = true;
  std::apply(
      [&](const auto&... m) {
        [[maybe_unused]] bool first = true;
        ((ReadMember(spec.name, m, obj, t, std::exchange(first, false), ok)), ...);
      },
      spec.members);
  return ok;
}

template <SavedRecord T>
struct Codec<T> {
  static std::string Type() { return std::string("record:") + ZsvRecord(Tag<T>{}).name; }
  static Json Write(const T& v) {
    Json o = Json::object();
    WriteMembers(ZsvRecord(Tag<T>{}), v, o);
    return o;
  }
  static bool Read(const Json& j, T& out) {
    if (!j.is_object()) Mismatch(j, "a record");
    T result = out;
    if (!ReadMembers(ZsvRecord(Tag<T>{}), j, result)) return false;
    out = std::move(result);
    return true;
  }
};

// Writers of asset kinds by run-time type.
struct AssetWriterEntry {
  std::string kind;
  void (*write)(const void* asset, Json& members);
  void (*read)(void* asset, const Json& members);
};

class AssetWriters {
 public:
  static void Add(std::type_index type, AssetWriterEntry entry);
  static const AssetWriterEntry* Find(std::type_index type);

  template <HasAssetWriter T>
  static bool Register() {
    Add(typeid(T), AssetWriterEntry{ZsvAsset(Tag<T>{}).name,
                                    [](const void* p, Json& m) { WriteMembers(ZsvAsset(Tag<T>{}), *static_cast<const T*>(p), m); },
                                    [](void* p, const Json& m) { ReadMembers(ZsvAsset(Tag<T>{}), m, *static_cast<T*>(p)); }});
    return true;
  }
};

template <class T>
const void* MostDerived(const T* p) {
  if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<const void*>(p);
  else return p;
}

template <SavedAsset T>
struct Codec<T*> {
  static std::string Type() { return "asset"; }
  static Json Write(T* const& p) {
    if (!p) return nullptr;
    Json o = Json::object();
    o["id"] = std::string(ZsvAssetId(*p));
    Json members = Json::object();
    if (const AssetWriterEntry* w = AssetWriters::Find(typeid(*p))) {
      o["kind"] = w->kind;
      w->write(MostDerived(p), members);
    } else if constexpr (HasAssetWriter<T>) {
      o["kind"] = ZsvAsset(Tag<T>{}).name;
      WriteMembers(ZsvAsset(Tag<T>{}), *p, members);
    }
    if (!members.empty()) o["members"] = std::move(members);
    return o;
  }
  static bool Read(const Json& j, T*& out) {
    if (j.is_null()) return out = nullptr, true;
    if (!j.is_object()) Mismatch(j, "an asset");
    auto id = j.find("id");
    if (id == j.end() || !id->is_string()) Mismatch(j, "an asset with an id");
    T* live = ZsvFindAsset(Tag<T>{}, id->get_ref<const std::string&>());
    if (!live) return LogUnknownAsset(id->get<std::string>()), false;
    if (auto m = j.find("members"); m != j.end()) {
      if (const AssetWriterEntry* w = AssetWriters::Find(typeid(*live))) {
        if (!m->is_object()) Mismatch(*m, "asset members");
        w->read(const_cast<void*>(MostDerived(live)), *m);
      } else if constexpr (HasAssetWriter<T>) {
        ReadMembers(ZsvAsset(Tag<T>{}), *m, *live);
      }
    }
    out = live;
    return true;
  }
};

}  // namespace zeve::zsv

// Place these in the type's own namespace, after the type (ZSV_RECORD is in ZsvRecordSpec.h).
// A header keeps to ZSV_ASSET_SPEC and its type's unit adds ZSV_ASSET_WRITER, so that the
// header's includers need not parse the codecs.
#define ZSV_ASSET_WRITER(T) \
  [[maybe_unused]] static const bool ZSV_CAT(zsvAssetWriter_, __COUNTER__) = ::zeve::zsv::AssetWriters::Register<T>();
#define ZSV_ASSET(T, ...) ZSV_ASSET_SPEC(T, __VA_ARGS__) ZSV_ASSET_WRITER(T)
#define ZSV_ASSET_ID_ONLY(T) ZSV_ASSET_ID_SPEC(T) ZSV_ASSET_WRITER(T)

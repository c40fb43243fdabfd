#pragma once
// Small stand-ins for game types: records, enums and data assets with a live registry.
#include <map>
#include <memory>
#include <string>

#include "Engine/Save/ZSV.h"

namespace zsvtest {

enum class Job { Waiter = 0, Cook = 1, Farmer = 2 };
ZSV_ENUM(Job, 0, 2)
enum class Tier { Beginner = -1, VeryEasy = 0, Extra03 = 7 };
ZSV_ENUM(Tier, -1, 7)

using Vec3 = zeve::Vector3;
using Quat = zeve::Quaternion;
using Rgba32 = zeve::Color32;
struct Cell {
  int x = 0, y = 0;
  auto operator<=>(const Cell&) const = default;
};
ZSV_RECORD(Cell, x, y)

// A plain data asset: only level and isUnlock are saved; basePrice is designer data.
struct Dish {
  std::string name;
  int level = 1;
  bool isUnlock = false;
  int basePrice = 10;
};
ZSV_ASSET(Dish, level, isUnlock)
inline std::map<std::string, Dish>& Dishes() {
  static std::map<std::string, Dish> d;
  return d;
}
inline std::string ZsvAssetId(const Dish& d) { return d.name; }
inline Dish* ZsvFindAsset(zeve::zsv::Tag<Dish>, const std::string& id) {
  auto it = Dishes().find(id);
  return it == Dishes().end() ? nullptr : &it->second;
}

// Polymorphic kinds: each written by its own kind's writer.
struct Kind {
  virtual ~Kind() = default;
  std::string name;
  bool isUnlock = false;
};
struct Chair : Kind {};
struct Counter : Kind {
  int level = 0;  // not saved: counters are identity only
};
ZSV_ASSET(Chair, isUnlock)
ZSV_ASSET_ID_ONLY(Counter)
inline std::map<std::string, std::unique_ptr<Kind>>& Kinds() {
  static std::map<std::string, std::unique_ptr<Kind>> k;
  return k;
}
inline std::string ZsvAssetId(const Kind& k) { return k.name; }
inline Kind* ZsvFindAsset(zeve::zsv::Tag<Kind>, const std::string& id) {
  auto it = Kinds().find(id);
  return it == Kinds().end() ? nullptr : it->second.get();
}

// A record with references and a nested record.
struct Placed {
  Kind* kind = nullptr;  // reference: identity only
  Vec3 position;
  Quat rotation;
  Rgba32 color;
  Dish* dish = nullptr;  // reference
  Job job = Job::Waiter;
  bool operator==(const Placed&) const = default;
};
ZSV_RECORD(Placed, kind, position, rotation, color, dish, job)

inline void ResetAssets() {
  Dishes().clear();
  Dishes()["Salad"] = Dish{"Salad", 1, false, 10};
  for (const char* name : {"Soup", "Tea", "Cake", "Pie"}) Dishes()[name] = Dish{name, 1, false, 12};
  Kinds().clear();
  auto chair = std::make_unique<Chair>();
  chair->name = "001_Chair";
  Kinds()[chair->name] = std::move(chair);
  auto counter = std::make_unique<Counter>();
  counter->name = "050_Counter";
  Kinds()[counter->name] = std::move(counter);
}

}  // namespace zsvtest

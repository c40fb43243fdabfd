#pragma once
// The save file's key map. A key is the owner's full type name (namespace, a point, the class;
// bare for classes without a namespace) put into a format such as "{0}-money". These strings are
// the file format: never rename them.
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Engine/Core/TypeName.h"
#include "Scripts/Save/SaveName.h"

namespace Save {

class SaveKeys {
 public:
  // Puts typeName in place of every "{0}".
  static std::string Format(std::string_view format, std::string_view typeName);
  // The key for an owner, by its run-time type.
  template <class T>
  static std::string For(std::string_view format, const T& owner) {
    return Format(format, zeve::DottedTypeName(typeid(owner)));
  }

  static constexpr const char* kSaveSystemType = "Save.SaveSystem";
  static constexpr const char* kSaveVersionFormat = "{0}-saveVersion";
  static std::string SaveVersionKey() { return Format(kSaveVersionFormat, kSaveSystemType); }

  // Keys read by the slot preview.
  static constexpr const char* kCurrentDay = "DailyTotalSummary.DailyTotalSummaryManager currentDay";
  static constexpr const char* kCurrentLocation = "LocationManager-currentLocation";
  static constexpr const char* kLastExitDateTime = "MailMessageManager-lastExitDateTime";
  static constexpr const char* kMoney = "InventorySO-money";
  static constexpr const char* kStarPoint = "InventorySO-starPoint";
  static constexpr const char* kRestaurantName = "RestaurantNameManager-restaurantName";
  // Fixed keys that take no owner.
  static constexpr const char* kFurnitureSaveDataIndex = "furnitureSaveData-index";
  static constexpr const char* kFurnitureSaveData = "furnitureSaveData";
  static constexpr const char* kZonePresetData = "ZonePresetData";
  static constexpr const char* kCloudSyncTimestamp = "CloudSyncTimestamp";

  struct Section {
    SaveName name;
    const char* ownerType;             // full type name put into the formats
    std::vector<const char*> formats;  // in writing order
  };
  // Every registered section with its keys, in SaveName order.
  static const std::vector<Section>& Map();
  // The full keys of one section, in writing order.
  static std::vector<std::string> KeysOf(SaveName name);
};

}  // namespace Save

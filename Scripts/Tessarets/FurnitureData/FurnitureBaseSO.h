#pragma once
// FurnitureBaseSO: the data asset of a furniture kind (a table, a fridge, a carpet, ...): its price
// in money or stars, where it may stand, its colour variants and style points. Each kind derives
// from it. The asset's name begins with three digits, the kind's number.
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Data/DataAsset.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Save/ZsvRecordSpec.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Audio/SoundEnums.h"
#include "Scripts/Building/Zone/ShopZone.h"
#include "Scripts/Quest/IReward.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureCategoryBase.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureSize.h"

namespace Tessarets::FurnitureData {

// What a placed decoration is besides furniture (animated, a light source).
enum class SubFurnitureType { Furniture = 0, Animation = 1, Light = 2 };
NLOHMANN_JSON_SERIALIZE_ENUM(SubFurnitureType, {{SubFurnitureType::Furniture, "Furniture"},
                                                {SubFurnitureType::Animation, "Animation"},
                                                {SubFurnitureType::Light, "Light"}})

// The colours shown on one colour variant's button.
struct ColorPalette {
  std::vector<zeve::Color> colors;
  bool operator==(const ColorPalette&) const = default;
};
void to_json(nlohmann::json& j, const ColorPalette& p);
void from_json(const nlohmann::json& j, ColorPalette& p);

class FurnitureBaseSO : public zeve::DataAsset, public IReward {
 public:
  int furnitureID = 0;
  zeve::LocalizedString furnitureName;
  std::vector<const zeve::Sprite*> furnitureSpriteList;  // one per colour variant
  std::vector<ColorPalette> colorPaletteList;
  int furnitureColorIndex = 0;  // the variant chosen in the apps; new pieces take it
  std::vector<Zone::ShopZone> zoneCanPlace;
  int price = 10;
  int starPrice = 0;  // above 0: bought with star points instead of money
  int stylePoint = 0;
  bool isUnlock = false;
  bool isKitchen = false;
  bool isQuest = false;
  // Whether a placed piece stops characters walking through its floor cells.
  bool blocksPath = true;
  FurnitureCategoryBase furnitureCategoryBase = FurnitureCategoryBase::Table;
  SoundMaterial placeSound = SoundMaterial::None;
  SoundMaterial destroySound = SoundMaterial::None;
  ZEVE_ASSET_FIELDS(furnitureID, furnitureName, furnitureSpriteList, colorPaletteList, furnitureColorIndex,
                    zoneCanPlace, price, starPrice, stylePoint, isUnlock, isKitchen, isQuest, blocksPath,
                    furnitureCategoryBase, placeSound, destroySound)

  // Unlocks the kind; with isNotification also shows it in the unlock window. The unlock
  // achievement event is raised either way.
  void ClaimReward(bool isNotification) override;
  bool GetIsUnlock() const override { return isUnlock; }
  // The editing tool's check after a designer change: the kind's zones, then its number.
  virtual void OnValidate() {
    AddZoneCanPlace();
    SetFurnitureID();
  }
  // Replaces zoneCanPlace by the zones the kind may stand in. Every kind supplies its own; the
  // base keeps the designer's list.
  virtual void AddZoneCanPlace() {}
  bool IsUseStarPrice() const { return starPrice > 0; }
  // The sprite of the chosen colour variant; null (logged) when the kind has none.
  const zeve::Sprite* GetSpriteByIndex() const;
  virtual SubFurnitureType GetSubFurnitureType() const { return SubFurnitureType::Furniture; }
  // The kind's number from the first three characters of its asset name.
  virtual void SetFurnitureID();
  // The asset name's third "_" part equals itemName with its blanks removed.
  bool IsSameName(const std::string& itemName) const;
  // The money price the apps ask for every kind without a café-dependent price.
  virtual int GetCurrentPrice() const { return price; }

  // Import helpers for designers.
  // The footprint named by the text; X1Y1 when none is.
  static FurnitureSize GetFurnitureSize(const std::string& furnitureSizeString);
  // Every "#rrggbb" code in the file name, in order, at full opacity.
  static std::vector<zeve::Color> GetColorListFromFileName(const std::string& fileName);
};

// Every kind keeps its unlock flag in the save, farm kinds, counters and food passes included,
// so a kind unlocked by a quest stays unlocked after a restart.
ZSV_ASSET_SPEC(FurnitureBaseSO, isUnlock)

}  // namespace Tessarets::FurnitureData

/*
 * Sorts a quest reward into a kind by its runtime type and draws the matching picture on the
 * target's UI objects. Show starts from KindOf and relies on its answer for the static casts that
 * follow, so the two must agree on which class belongs to which kind. Pictures pass through
 * ShowSingle, which hides the front layer, and then SetPicture; a hair turns the front layer on
 * again afterwards. QuestOutfitParts gathers the parts to load beforehand. Nothing is remembered
 * between calls.
 */
#include "Scripts/UI/UnlockReward/RewardPicture.h"

#include <string>

#include "Engine/Render/SpriteLibrary.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Quest/IReward.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAnimationPartData.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"
#include "Scripts/Tessarets/LevelData/TileBaseSO.h"
#include "Scripts/UI/Phone/PopupMotion.h"

namespace RewardPicture {

using Tessarets::EmployeeData::EmployeeAnimationPartData;
using Tessarets::FurnitureData::FurnitureBaseSO;
using Tessarets::FurnitureData::FurnitureCategoryBase;
using Tessarets::LevelData::TileBaseSO;
using Tessarets::LevelData::TileType;

namespace {
// The id is cut at its first "+", so "Hair+Long" gives "Hair". Without a "+", find returns npos
// and substr keeps the whole id, so a plain "Hat" still matches. The comparison is case-sensitive:
// "hat" ends as None.
Kind PartKind(const EmployeeAnimationPartData& part) {
  const std::string bodyPart = part.id.substr(0, part.id.find('+'));
  return bodyPart == "Cloth" ? Kind::Cloth
         : bodyPart == "Face" ? Kind::Face
         : bodyPart == "Hair" ? Kind::Hair
         : bodyPart == "Hat"  ? Kind::Hat
                              : Kind::None;
}

// Meant for outfit kinds: whatever is not Cloth, Face or Hair comes back as "Hat", so the caller
// checks IsOutfitPart first, as Show does. The strings double as category names in the sprite
// library.
const char* BodyPartName(Kind kind) {
  switch (kind) {
    case Kind::Cloth: return "Cloth";
    case Kind::Face: return "Face";
    case Kind::Hair: return "Hair";
    default: return "Hat";
  }
}

// The single picture of a kind: the front layer goes.
void ShowSingle(const Target& target, const zeve::Sprite* sprite, zeve::Vector2 at, float scale) {
  // Position and scale go to the holder, not the image, while SetPicture sizes the image itself. A
  // null holder therefore still gets the picture, just without placement.
  SetPicture(target.image, sprite);
  if (target.front) target.front->gameObject().SetActive(false);
  if (target.holder) {
    target.holder->SetAnchoredPosition(at);
    PopupMotion::SetScale(target.holder->gameObject(), scale);
  }
}
}  // namespace

// A null sprite hides the image's object and leaves its size alone; the next real sprite activates
// it again and sets a new size.
void SetPicture(zeve::Image* image, const zeve::Sprite* sprite) {
  if (!image) return;
  image->SetSprite(sprite);
  image->gameObject().SetActive(sprite != nullptr);
  if (sprite)
    if (zeve::RectTransform* rt = zeve::RectTransform::Of(image->gameObject())) rt->SetSizeDelta({sprite->width(), sprite->height()});
}

bool IsOutfitPart(Kind kind) { return kind == Kind::Cloth || kind == Kind::Face || kind == Kind::Hair || kind == Kind::Hat; }

Kind KindOf(const IReward* reward) {
  // dynamic_cast on a null reward yields null, so a null reward falls through every test to None.
  if (const auto* part = dynamic_cast<const EmployeeAnimationPartData*>(reward)) return PartKind(*part);
  if (dynamic_cast<const FurnitureBaseSO*>(reward)) return Kind::Furniture;
  if (dynamic_cast<const MenuData*>(reward)) return Kind::Dish;
  // Wall and Floor are matched by name; any other tile type counts as Fence.
  if (const auto* tile = dynamic_cast<const TileBaseSO*>(reward))
    return tile->tileType == TileType::Wall ? Kind::Wall : tile->tileType == TileType::Floor ? Kind::Floor : Kind::Fence;
  return Kind::None;
}

Kind Show(IReward* reward, const Target& target, const Layout& layout) {
  const Kind kind = KindOf(reward);
  if (IsOutfitPart(kind)) {
    // The static cast holds because KindOf returns an outfit kind only after a successful
    // dynamic_cast to this class.
    const zeve::SpriteLibrary* library = static_cast<EmployeeAnimationPartData*>(reward)->partSprites();
    if (!library) return kind;  // a failed load shows nothing more
    const zeve::Vector2 at = kind == Kind::Cloth ? layout.dressUpClothPosition
                             : kind == Kind::Face ? layout.dressUpFacePosition
                             : kind == Kind::Hair ? layout.dressUpHairPosition
                                                  : layout.dressUpHatPosition;
    // Frames are filed under the body part as "<pose>_<frame>", a hair's back layer under
    // "BackHair" of the same library, as the world figures draw them: the first idle frame is shown.
    const bool hair = kind == Kind::Hair;
    // For a hair the main image takes the back layer and the front image takes the hair itself.
    // ShowSingle must run first: it switches the front object off, so calling it after the next
    // line would hide the hair just drawn.
    ShowSingle(target, library->GetSprite(hair ? "BackHair" : BodyPartName(kind), "Idle_0"), at, layout.dressUpScale);
    if (hair) SetPicture(target.front, library->GetSprite(BodyPartName(kind), "Idle_0"));
    return kind;
  }
  switch (kind) {
    case Kind::Furniture: {
      const auto* furniture = static_cast<FurnitureBaseSO*>(reward);
      // An empty colour list leaves the sprite null, which hides the picture instead of reading
      // the front of an empty vector.
      const zeve::Sprite* sprite = furniture->furnitureSpriteList.empty() ? nullptr : furniture->furnitureSpriteList.front();
      // Doors and floor decorations have their own place; other furniture stays at the holder's
      // origin.
      zeve::Vector2 at{0, 0};
      if (furniture->furnitureCategoryBase == FurnitureCategoryBase::Door) at = layout.doorPosition;
      if (furniture->furnitureCategoryBase == FurnitureCategoryBase::FloorDecoration) at = layout.floorDecPosition;
      ShowSingle(target, sprite, at, layout.furnitureScale);
      break;
    }
    case Kind::Dish:
      ShowSingle(target, static_cast<MenuData*>(reward)->foodSprite, {0, 0}, layout.menuScale);
      break;
    case Kind::Fence:
    case Kind::Floor:
    case Kind::Wall: {
      const auto* tile = static_cast<TileBaseSO*>(reward);
      const zeve::Sprite* sprite = tile->tileSpriteList.empty() ? nullptr : tile->tileSpriteList.front().previewSprite;
      ShowSingle(target, sprite, kind == Kind::Wall ? layout.wallPosition : zeve::Vector2{0, 0}, layout.levelScale);
      break;
    }
    default:
      break;
  }
  // The kind is returned even when no sprite was found, so it tells what the reward is, not that
  // something was drawn.
  return kind;
}

// Walks the lists of every entry in the catalogue, skipping null references. Nothing removes
// duplicates, so a part listed under two entries comes back twice; a caller that needs each part
// once filters them itself.
std::vector<EmployeeAnimationPartData*> QuestOutfitParts() {
  std::vector<EmployeeAnimationPartData*> parts;
  const EmployeeManager* staff = EmployeeManager::Instance;
  if (const auto* looks = staff ? staff->employeeAppearanceSo.get() : nullptr)
    for (const auto& entry : looks->appearanceList)
      for (const auto& ref : entry.value)
        if (EmployeeAnimationPartData* part = ref.get(); part && part->isQuest) parts.push_back(part);
  return parts;
}

}  // namespace RewardPicture

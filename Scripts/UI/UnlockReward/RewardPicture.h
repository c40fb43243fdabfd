#pragma once
// How a quest reward is drawn, shared by the unlock window and the quest app: an outfit part by
// its first idle frame (a hair with its back layer behind), a furniture kind by its first colour,
// a dish by its picture, a tile style by its first preview. Each kind has its own scale and place
// for the holder of the pictures; the picture takes its sprite's own size.
#include <vector>

#include "Engine/Core/Math.h"

namespace zeve {
class Image;
class RectTransform;
class Sprite;
}  // namespace zeve
class IReward;
namespace Tessarets::EmployeeData {
class EmployeeAnimationPartData;
}

namespace RewardPicture {

enum class Kind { None, Cloth, Face, Hair, Hat, Furniture, Dish, Fence, Floor, Wall };

// Scales and places by kind (designer values of the window that draws).
struct Layout {
  float dressUpScale = 1;
  zeve::Vector2 dressUpClothPosition, dressUpFacePosition, dressUpHairPosition, dressUpHatPosition;
  float furnitureScale = 1;
  zeve::Vector2 floorDecPosition, doorPosition;
  float menuScale = 1;
  float levelScale = 1;
  zeve::Vector2 wallPosition;
};

// What is drawn into; any may be null.
struct Target {
  zeve::RectTransform* holder = nullptr;
  zeve::Image* image = nullptr;
  zeve::Image* front = nullptr;  // a hair's front layer
};

// Outfit parts by the text of their id before the first "+"; None for anything unknown.
Kind KindOf(const IReward* reward);
bool IsOutfitPart(Kind kind);

// Draws the reward and returns its kind. An outfit part is drawn from its sprite library, which
// must be loaded already (a part without one changes nothing); None changes nothing.
Kind Show(IReward* reward, const Target& target, const Layout& layout);

// `sprite` on `image` at its own size, shown exactly when there is one.
void SetPicture(zeve::Image* image, const zeve::Sprite* sprite);

// Every quest outfit part of the staff's look catalogue (none without a staff manager): the parts
// whose pictures a window loads as one group before it shows any of them.
std::vector<Tessarets::EmployeeData::EmployeeAnimationPartData*> QuestOutfitParts();

}  // namespace RewardPicture

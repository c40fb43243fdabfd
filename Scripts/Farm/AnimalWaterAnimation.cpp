#include "Scripts/Farm/AnimalWaterAnimation.h"

#include "Scripts/Furniture/SingleInteract/AnimalStableFurniture.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"

namespace {
using Furniture::SingleInteract::AnimalState;
bool StateIs(const AnimalWaterAnimation& a, AnimalState state) {
  return a.animalStableFurniture && a.animalStableFurniture->animalState == state;
}
}  // namespace

bool AnimalWaterAnimation::IsGrowing() const { return StateIs(*this, AnimalState::Growing); }
bool AnimalWaterAnimation::IsHungry() const { return StateIs(*this, AnimalState::Hungry); }
bool AnimalWaterAnimation::IsReady() const { return StateIs(*this, AnimalState::Ready); }

bool AnimalWaterAnimation::IsHaveJumpAnimation() const {
  if (!animalStableFurniture) return false;
  auto* data = dynamic_cast<Tessarets::FurnitureData::AnimalDataSO*>(animalStableFurniture->GetFurnitureBaseSo());
  return data && data->isHaveJumpAnimation;
}

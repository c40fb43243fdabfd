/*
 * Opens a door on use and closes it again after a delay. OpenDoor starts the clip and the timer,
 * Update counts down and calls CloseDoor, and isOpen decides whether a clip has to play. Sounds
 * are heard only while the door is on screen.
 */
#include "Scripts/Furniture/NotInteract/DoorFurniture.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Time.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Tessarets/FurnitureData/DoorSO.h"

namespace Furniture::NotInteract {
ZEVE_REGISTER_COMPONENT(DoorFurniture);

void DoorFurniture::OpenDoor() {
  SonavoPlaySound* sound = IsOnScreen() ? SonavoPlaySound::Instance : nullptr;
  if (!isOpen) {
    if (DoorAnimation* animation = doorAnimation.Get(*this)) animation->PlayOpenAnimation();
    if (sound) sound->Play(SoundDiner::OpenDoor);
  }
  if (sound) sound->Play(SoundDiner::UseDoor);
  // Each use restarts the full delay, even when the door already stands open, so steady traffic
  // keeps it from closing.
  autoCloseTimer = autoCloseDuration;
  isAutoCloseTiming = true;
}

void DoorFurniture::CloseDoor() {
  // A closed door makes no sound.
  if (!isOpen) return;
  if (DoorAnimation* animation = doorAnimation.Get(*this)) animation->PlayCloseAnimation();
  if (SonavoPlaySound* sound = IsOnScreen() ? SonavoPlaySound::Instance : nullptr) sound->Play(SoundDiner::CloseDoor);
}

void DoorFurniture::Update() {
  if (!isAutoCloseTiming) return;
  if (autoCloseTimer > 0) {
    // The frame that uses up the time only subtracts: 0.01 left minus 0.02 gives -0.01, and the
    // door closes on the next Update.
    autoCloseTimer -= zeve::Time::deltaTime;
    return;
  }
  isAutoCloseTiming = false;
  CloseDoor();
}

zeve::Vector3 DoorFurniture::GetExitPosition() {
  if (zeve::Transform* exit = exitDoorTransform.Get(*this)) return exit->position();
  return transform().position();
}

void DoorFurniture::SetupFurnitureData(bool isSetFurnitureBaseSoData) {
  FurnitureBase::SetupFurnitureData(isSetFurnitureBaseSoData);
  UpdateSprite(GetFurnitureBaseSo(), colorIndex);
}

void DoorFurniture::UpdateSprite(FurnitureBaseSO* furnitureBaseSo, int colour) {
  FurnitureBase::UpdateSprite(furnitureBaseSo, colour);
  const auto* kind = dynamic_cast<const Tessarets::FurnitureData::DoorSO*>(furnitureBaseSo);
  DoorAnimation* animation = doorAnimation.Get(*this);
  if (!kind || !animation) return;
  const auto& libraries = kind->spriteLibraryList;
  // A colour outside the list passes null, which brings back the designer frames.
  const bool known = colour >= 0 && colour < static_cast<int>(libraries.size());
  animation->SetSpriteLibrary(known ? zeve::SpriteLibrary::Load(libraries[static_cast<size_t>(colour)]) : nullptr);
}

}  // namespace Furniture::NotInteract

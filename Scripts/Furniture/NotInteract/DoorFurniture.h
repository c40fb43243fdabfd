#pragma once
// A door: where characters enter and leave. Each use opens it (if closed) and restarts its
// auto-close countdown on game time, so a door used again and again stays open until
// autoCloseDuration after its last use. Whether it is open follows its clips' events.
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Scripts/Tessarets/FurnitureData/DoorSO.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"
#include "Scripts/Furniture/NotInteract/DoorAnimation.h"

namespace Furniture::NotInteract {

class DoorFurniture : public BaseClass::FurnitureBase {
 public:
  void ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) override {
    StoreAsset<Tessarets::FurnitureData::DoorSO>(furnitureBaseSo, false);
  }
  zeve::SceneRef<DoorAnimation> doorAnimation;
  zeve::SceneRef<zeve::Transform> exitDoorTransform;  // outside: where leaving characters walk to
  bool isOpen = false;
  float autoCloseDuration = 3;  // seconds after the last use
  float autoCloseTimer = 0;
  bool isAutoCloseTiming = false;
  ZEVE_FIELDS_WITH_BASE(FurnitureBase, doorAnimation, exitDoorTransform, autoCloseDuration)

  // A character passes: the open clip and sound when closed, the use sound always, and the
  // countdown starts again.
  void OpenDoor();
  // The close clip and sound, when open.
  void CloseDoor();
  // The clips' events report the state here.
  void SetIsOpen(bool value) { isOpen = value; }
  // Where leaving characters walk to; the door's own position without an exit point.
  zeve::Vector3 GetExitPosition();

  // The door's clips show its colour.
  void SetupFurnitureData(bool isSetFurnitureBaseSoData) override;
  void UpdateSprite(FurnitureBaseSO* furnitureBaseSo, int colour) override;
  void Update() override;
};

}  // namespace Furniture::NotInteract

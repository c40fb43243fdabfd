#pragma once
// The work side of an employee: the piece it is assigned to, whether it is inside a timed
// interaction there, the cell it walks to, and the interaction timer that lets the piece finish
// the work when it runs out (on scaled time).
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Scripts/Building/Grid/GridPosition.h"

namespace Furniture::BaseClass {
class InteractFurnitureBase;
}

class CharacterWorkBehavior : public zeve::Behaviour {
 public:
  zeve::Ref<Furniture::BaseClass::InteractFurnitureBase> reserveWork;  // the current job's piece
  bool isWorking = false;  // set by the piece's Interact, cleared when the work finishes
  Grid::GridPosition targetGridPosition;
  float interactDuration = 0;  // seconds of the current interaction
  float interactTimer = 0;     // seconds left
  bool isInteractTiming = false;

  // The piece's IsCanReserve for this employee.
  bool CheckFurnitureIsCanReserve(Furniture::BaseClass::InteractFurnitureBase& furniture);
  // The piece's ReserveCounter for this employee.
  void CharacterReserveCounter(Furniture::BaseClass::InteractFurnitureBase& furniture);
  // Starts work at reserveWork (its Interact); nothing without one.
  void InteractToFurniture();
  // Starts the interaction timer; the piece calls it from its Interact.
  void SetInteractTime(float duration);
  // Lets reserveWork finish the work (its FinishInteract); nothing without one.
  void FinishInteractTime();
  bool IsDontHaveReserveWork() const;
  // The piece is gone or dropped this employee: no job, no work, no timer.
  void ClearReserveWork();

  void Update() override;
};

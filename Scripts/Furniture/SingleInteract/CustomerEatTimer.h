#pragma once
// The eating timer of one seat: a ring over the table that fills while the customer eats, on
// game time. Set shows it paused; Start runs it; Stop and Reset pause it (Reset also hides it);
// when it runs out the table hears that the seat's customer has finished.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/UI/Image.h"

namespace Furniture::SingleInteract {

class TableFurniture;

class CustomerEatTimer : public zeve::Behaviour {
 public:
  zeve::Ref<TableFurniture> tableFurniture;      // unset: the table above the timer
  zeve::SceneRef<zeve::Image> interactDuration;  // the ring
  int timerIndex = 0;                            // the seat: 0 left, 1 right
  float duration = 0;
  float timer = 0;
  bool isTiming = false;
  ZEVE_FIELDS(interactDuration, timerIndex)

  void Awake() override;
  void Update() override;

  // Shows the timer, empty and paused, with the whole duration left.
  void SetTimer(float seconds);
  void StartTimer() { isTiming = true; }
  void StopTimer() { isTiming = false; }
  // The seat is reset: the timer pauses and the ring hides.
  void ResetTimer();
  // Tells the table the seat's customer has finished, and hides the timer.
  void FinishTimer();

 private:
  void SetFill(float amount);
};

}  // namespace Furniture::SingleInteract

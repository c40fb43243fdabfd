/*
 * Counts one seat's eating time down by the frame delta and shows the share spent as a ring fill;
 * once the time is used up, the next update reports the seat to its table. SetTimer has to come
 * before StartTimer, because it loads the time that Update spends.
 */
#include "Scripts/Furniture/SingleInteract/CustomerEatTimer.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"

namespace Furniture::SingleInteract {
ZEVE_REGISTER_COMPONENT(CustomerEatTimer);

void CustomerEatTimer::Awake() {
  // A table set beforehand is kept; otherwise the nearest ancestor that has one wins.
  if (!tableFurniture)
    for (zeve::Transform* up = transform().parent(); up && !tableFurniture; up = up->parent())
      tableFurniture = up->gameObject().GetComponent<TableFurniture>();
}

void CustomerEatTimer::SetFill(float amount) {
  if (zeve::Image* ring = interactDuration.Get(*this)) ring->SetFillAmount(amount);
}

void CustomerEatTimer::SetTimer(float seconds) {
  duration = timer = seconds;
  SetFill(0);
  gameObject().SetActive(true);
}

void CustomerEatTimer::ResetTimer() {
  isTiming = false;
  gameObject().SetActive(false);
}

void CustomerEatTimer::FinishTimer() {
  if (TableFurniture* table = tableFurniture.get()) table->FinishEat(timerIndex);
  gameObject().SetActive(false);
}

void CustomerEatTimer::Update() {
  if (!isTiming) return;
  if (timer > 0) {
    timer -= zeve::Time::deltaTime;
    // With 10 seconds set and 4 left the ring stands at 0.6.
    SetFill(duration > 0 ? (duration - timer) / duration : 1);
    return;
  }
  // Cleared before the table is told, so one run reports only once.
  isTiming = false;
  FinishTimer();
}

}  // namespace Furniture::SingleInteract

/*
 * Implements both slot types, the plain one and the table's with its customer group; resetting
 * either empties all its fields, so the next holder inherits nothing.
 */
#include "Scripts/Furniture/BaseClass/Worker.h"

#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/Furniture/BaseClass/WorkerWithCustomer.h"

namespace Furniture::BaseClass {

Worker::Worker(CharacterWorkBehavior* characterWorkBehavior) : characterWork(characterWorkBehavior) {}

void Worker::ResetValue() {
  characterWork = nullptr;
  working = false;
  reserveFood = nullptr;
}

bool Worker::IsHeldBy(const CharacterWorkBehavior& characterWorkBehavior) const {
  // Compares identity, not contents; an empty slot yields null, which cannot equal the address of
  // a real employee.
  return characterWork.get() == &characterWorkBehavior;
}

WorkerWithCustomer::WorkerWithCustomer(CharacterWorkBehavior* characterWorkBehavior)
    : characterWork(characterWorkBehavior) {}

void WorkerWithCustomer::ResetValue() {
  characterWork = nullptr;
  working = false;
  customerGroupID = 0;
  customerGroup.reset();
}

}  // namespace Furniture::BaseClass

/*
 * Links two employees by a pair of references, the host's employeeToTalk and the partner's
 * hostToTalk. FindEmployeeToTalk scans the work board's free list and sets both ends together;
 * CancelTalk clears the far end before its own, because its own reference is the only way it
 * reaches the other.
 */
#include "Scripts/Character/Employee/EmployeeTalkBehavior.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"

ZEVE_REGISTER_COMPONENT(EmployeeTalkBehavior);

void EmployeeTalkBehavior::Awake() {
  if (!characterWorkBehavior) characterWorkBehavior = gameObject().GetComponent<CharacterWorkBehavior>();
}

bool EmployeeTalkBehavior::FindEmployeeToTalk() {
  if (hostToTalk && employeeToTalk) return false;
  WorkManager* board = WorkManager::Instance;
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  CharacterWorkBehavior* self = characterWorkBehavior.get();
  if (!board || !grid || !self) return false;
  for (const WorkManager::Employee& ref : board->freeEmployeeList) {
    CharacterWorkBehavior* other = ref.get();
    // The free list can hold this employee too, so it must not pick itself.
    if (!other || other == self || other->isRandomWalk) continue;
    EmployeeTalkBehavior* talk = other->talkBehavior.get();
    if (!talk || talk->hostToTalk) continue;
    // The limit is inclusive: with gridDistance 5, a distance of 5 fits and 6 is passed over.
    if (grid->CheckDistance(self->transform().position(), other->transform().position()) > gridDistance) continue;
    employeeToTalk = other;
    talk->hostToTalk = self;
    talk->isWaitHost = true;
    return true;
  }
  return false;
}

void EmployeeTalkBehavior::CancelTalk() {
  if (CharacterWorkBehavior* host = hostToTalk.get()) {
    if (EmployeeTalkBehavior* talk = host->talkBehavior.get()) talk->employeeToTalk = nullptr;
  }
  hostToTalk = nullptr;
  if (CharacterWorkBehavior* partner = employeeToTalk.get()) {
    if (EmployeeTalkBehavior* talk = partner->talkBehavior.get()) talk->hostToTalk = nullptr;
  }
  employeeToTalk = nullptr;
}

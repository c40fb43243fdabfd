/*
 * Binds a farm job to its furniture and priority at creation; the employee stays empty until the
 * job is handed out.
 */
#include "Scripts/WorkInRestaurant/FarmWork.h"

#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"

FarmWork::FarmWork(Furniture::BaseClass::FarmInteractFurniture* furniture, FarmPriority priority)
    : farmFurniture(furniture), farmPriority(priority) {}

void FarmWork::SetEmployee(CharacterWorkBehavior* holder) { employee = holder; }

/*
 * Records who takes the fetch; an entry without an employee is open.
 */
#include "Scripts/WorkInRestaurant/SendIngredient.h"

#include "Scripts/Character/Employee/CharacterWorkBehavior.h"

void SendIngredient::SetEmployee(CharacterWorkBehavior* holder) { employee = holder; }

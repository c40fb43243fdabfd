/*
 * Registers CounterSection as a component, so scene data can name it.
 */
#include "tests/Scripts/Save/SaveTestWorld.h"

#include "Engine/Core/ComponentFactory.h"

namespace savetest {
ZEVE_REGISTER_COMPONENT(CounterSection);
}

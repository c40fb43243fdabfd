#include "Scripts/UI/Phone/Tutorial/UITutorial.h"

#include "Engine/Core/ComponentFactory.h"

namespace UI {
ZEVE_REGISTER_COMPONENT(UITutorial);
}

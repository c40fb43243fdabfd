#include "Scripts/UI/Phone/Review/ReviewUI.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(ReviewUI);

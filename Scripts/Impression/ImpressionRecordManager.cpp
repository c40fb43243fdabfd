#include "Scripts/Impression/ImpressionRecordManager.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(ImpressionRecordManager);

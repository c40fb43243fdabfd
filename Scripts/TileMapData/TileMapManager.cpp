#include "Scripts/TileMapData/TileMapManager.h"

#include "Engine/Core/ComponentFactory.h"

namespace TileMapData {
ZEVE_REGISTER_COMPONENT(TileMapManager);
}

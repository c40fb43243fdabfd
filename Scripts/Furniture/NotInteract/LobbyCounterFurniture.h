#pragma once
// A lobby counter.
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"

namespace Furniture::NotInteract {

class LobbyCounterFurniture : public BaseClass::FurnitureBase {};

}  // namespace Furniture::NotInteract

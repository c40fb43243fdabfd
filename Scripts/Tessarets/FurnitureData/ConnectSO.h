#pragma once
// A joining piece whose zones and number are set by hand: the editing tool leaves it alone.
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"

namespace Tessarets::FurnitureData {

class ConnectSO : public FurnitureBaseSO {
 public:

  void AddZoneCanPlace() override {}  // the designer's zones stay
  void OnValidate() override {}
};

}  // namespace Tessarets::FurnitureData

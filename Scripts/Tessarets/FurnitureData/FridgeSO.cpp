/*
 * Prices the next fridge from the number already placed, taking that number as 0 when there is no
 * furniture manager.
 */
#include "Scripts/Tessarets/FurnitureData/FridgeSO.h"

#include <cstdint>
#include <limits>

#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"

namespace Tessarets::FurnitureData {

ZEVE_REGISTER_ASSET(FridgeSO);

int FridgeSO::GetCurrentPrice() const {
  const Data::FurnitureDataManager* placed = Data::FurnitureDataManager::Instance;
  return GetPriceWithFridges(placed ? placed->GetFridgeCount() : 0);
}

int FridgeSO::GetPriceWithFridges(int placedFridges) const {
  if (placedFridges <= 0 || price <= 0) return 0;
  constexpr std::int64_t cap = std::numeric_limits<int>::max();
  const std::int64_t ratio = priceRatio < 0 ? 0 : priceRatio;
  std::int64_t value = price;
  for (int i = 0; i < placedFridges && value > 0; ++i) {
    // Dividing the cap tests for overflow before multiplying, and the zero test protects that
    // division. With price 100 and ratio 20, two placed fridges take the value from 100 to 2000 to
    // 40000.
    if (ratio != 0 && value > cap / ratio) return static_cast<int>(cap);
    value *= ratio;
  }
  return static_cast<int>(value);
}

void FridgeSO::AddMenuName() const { zeve::Log::Info(name()); }

}  // namespace Tessarets::FurnitureData

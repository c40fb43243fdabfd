#include "Scripts/Character/Customer/CustomerManager.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"

ZEVE_REGISTER_COMPONENT(CustomerManager);

void CustomerManager::SetCustomerPerGroup() {
  if (Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance)
    customerPerGroup = registry->GetLargestTableSeatAmount();
}

#pragma once
// A data asset that reads its own spreadsheet row; reference cells name assets of the package.
#include "Scripts/Tessarets/GoogleSheetData/SheetRow.h"

class IExtensionCookingData {
 public:
  virtual ~IExtensionCookingData() = default;
  virtual void InitData(const SheetRow& item, const PackageCookingDatalist& cookingDatalist) = 0;
};

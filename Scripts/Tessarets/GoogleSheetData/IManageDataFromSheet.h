#pragma once
// A catalogue asset that rebuilds its lists from the spreadsheet package.
#include "Scripts/Tessarets/GoogleSheetData/SheetRow.h"

class IManageDataFromSheet {
 public:
  virtual ~IManageDataFromSheet() = default;
  virtual void AddDataToManage(const PackageCookingDatalist& package) = 0;
};

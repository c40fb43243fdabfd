/*
 * Hands the import's package to the listed assets that can take it, by casting each to
 * IManageDataFromSheet.
 */
#include "Scripts/Tessarets/GoogleSheetData/AllManageSOUsingDataFromSheetSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Tessarets/GoogleSheetData/IManageDataFromSheet.h"
#include "Scripts/Tessarets/GoogleSheetData/PackageCookingDatalist.h"

ZEVE_REGISTER_ASSET(AllManageSOUsingDataFromSheetSO);

int AllManageSOUsingDataFromSheetSO::SetDataToAllManage(const PackageCookingDatalist& package) {
  int skipped = 0;
  for (const auto& ref : allManager) {
    // A reference that gives null also fails the cast, so it is reported and counted like an asset
    // of the wrong class.
    auto* receiver = dynamic_cast<IManageDataFromSheet*>(ref.get());
    if (!receiver) {
      zeve::Log::Error("Sheet: " + name() + ": allManager entry \"" + ref.name() + "\" takes no sheet data");
      ++skipped;
      continue;
    }
    PackageCookingDatalist copy = package;
    receiver->AddDataToManage(copy);
  }
  return skipped;
}

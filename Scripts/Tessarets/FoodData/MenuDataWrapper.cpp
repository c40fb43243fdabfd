/*
 * Fills the record from one sheet row by looking up cell texts in the lists of the cooking
 * package. The two sprites, the station and the sub-group come from fixed columns, while the
 * ingredients come from a scan over the column names.
 */
#include "Scripts/Tessarets/FoodData/MenuDataWrapper.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Tessarets/GoogleSheetData/PackageCookingDatalist.h"

ZEVE_REGISTER_ASSET(MenuDataWrapper);

void MenuDataWrapper::InitData(const SheetRow& item, const PackageCookingDatalist& cookingDatalist) {
  const auto& row = item.second;
  using P = PackageCookingDatalist;
  foodSprite = P::SpriteByName(cookingDatalist.FoodSprite, sheet::Text(row, "FoodSprite"));
  dishSprite = P::SpriteByName(cookingDatalist.DishSprite, sheet::Text(row, "DishSprite"));
  cookingStationDataSo = P::ByName(cookingDatalist.CookingStationDataList, sheet::Text(row, "CookingCounter"));
  foodSubGroupDataSo = P::ByName(cookingDatalist.FoodSubGroupDataList, sheet::Text(row, "FoodSupGroup"));
  // The scan below asks the iterator for column names, and key() works only while iterating an
  // object.
  if (!row.is_object()) return;
  for (auto it = row.begin(); it != row.end(); ++it)
    if (it.key().find("Ingredient") != std::string::npos)
      if (BaseIngredientData* entry = P::ByName(cookingDatalist.AllIngredientDataList, sheet::Text(row, it.key())))
        ingredients.emplace_back(entry);
}

#pragma once
// The new-dish window: one page per dish just unlocked. It keeps the dishes it shows and whether
// it is open; the management apps draw it.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"

class NewMenuUI : public zeve::Behaviour {
 public:
  std::vector<zeve::DataAssetRef<MenuData>> menuDataList;  // the dishes shown, one page each
  bool isOpen = false;

  // Open: appends the dishes to those shown. Closed: shows only these and opens.
  void SetMenuData(const std::vector<MenuData*>& menus);
  void CloseWindow() { isOpen = false; }
};

#pragma once
// The dishes the café can sell: a copy of the catalogue's dishes taken when each day is prepared, and
// which of them can be ordered right now.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Tessarets/FoodData/MenuCollection.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class MenuManager : public Singleton<MenuManager> {
 public:
  zeve::DataAssetRef<MenuCollection> menuForSell;  // designer: the catalogue every dish is in
  std::vector<zeve::DataAssetRef<MenuData>> allMenu;  // copy of its menuList
  ZEVE_FIELDS(menuForSell)

  // Takes the catalogue's dishes again (each day's preparation).
  void SetAllMenu();
  // The dishes of allMenu that can be ordered now, in order.
  std::vector<MenuData*> GetMenuAvailableList() const;
  // The same into `out` (cleared first), for callers that ask often and keep the list's room.
  void GetMenuAvailableList(std::vector<MenuData*>& out) const;
  bool HasMenuAvailable() const;
  // The dish a chat viewer named: the first available dish whose English name has the same
  // normal form as `menuName`; false (and null) when none does.
  bool TryGetMenuAvailable(const std::string& menuName, MenuData*& menu) const;
  // Name normal form: lower case, accents dropped, only a-z and 0-9 kept ("Crème Brûlée" ->
  // "cremebrulee"); a name in other scripts becomes "".
  static std::string SimplifyName(std::string_view input);
};

#pragma once
// The dishes for sale. For now only what the day cycle calls; the dish catalogue fills it in.
// Operations are virtual so tests can stand a recorder in its place.
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class MenuManager : public Singleton<MenuManager> {
 public:
  // Refreshes the list of dishes for sale at the start of a day. No dishes exist yet: nothing to do.
  virtual void SetAllMenu() {}
};

#pragma once
// A new game in a slot, the way the title screen's new-game page starts one once its screen
// transition covers the screen: the starting location with its land, every section and data
// asset reset, the café closed, the season Summer, the café named, and (without the tutorial)
// the starting package and layout, saved at once with a backup, then on into the first day.
#include <string>

class NewGameStart {
 public:
  // An empty name keeps the café name manager's default.
  static void Run(int slot, const std::string& restaurantName, bool skipTutorial);
};

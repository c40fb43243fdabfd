#pragma once
// Starting a new café, in the steps the new-game page takes: before the screen is covered the
// day cycle, the season, the phone's marks and the café's name are set for a new game; once it
// is covered the world is reset and closed down, and then either the skipped-tutorial start
// (starting package and layout, saved at once with a backup, on into the first day) or the
// tutorial takes over (nothing saved).
#include <string>

class NewGameStart {
 public:
  // The command line's and the tools' new game: the slot, the starting location, then every
  // step at once (there is no page and no transition). An empty name gives the default name.
  static void Run(int slot, const std::string& restaurantName, bool skipTutorial);

  // Before the transition: day cycle and backdrop of a new game, phone marks, the café's name.
  static void BeforeCover(const std::string& restaurantName);
  // Screen covered, tutorial skipped: new game, close-down, starting package and layout, a full
  // save of the current slot, Continue.
  static void SkipTutorialStart();
  // Screen covered, with the tutorial: new game, the location into the slot's data, close-down,
  // the tutorial starts. No save, no Continue.
  static void TutorialStart();
  // Sends everyone home and drops the café's jobs and reservations; the spawn stops.
  static void CloseDown();
};

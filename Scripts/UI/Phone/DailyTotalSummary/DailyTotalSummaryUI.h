#pragma once
// The end-of-day summary page of the phone. For now only the call the end of a day makes; the
// management apps fill it in. Virtual so tests can stand a recorder in its place.
#include "Engine/Core/Component.h"

class DailyTotalSummaryUI : public zeve::Behaviour {
 public:
  // Fills the page from the day's tallies and impressions. Neither exists yet: nothing to show.
  virtual void ShowSummary() {}
};

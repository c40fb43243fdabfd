#pragma once
// The end-of-day summary page of the phone: the call the end of a day makes. The page has no
// panel to fill, so showing it does nothing.
#include "Engine/Core/Component.h"

class DailyTotalSummaryUI : public zeve::Behaviour {
 public:
  // Shows the day's tallies and impressions on the page.
  void ShowSummary() {}
};

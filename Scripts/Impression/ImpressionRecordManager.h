#pragma once
// Impressions and reviews. So far only the step the new game without tutorial calls.
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class ImpressionRecordManager : public Singleton<ImpressionRecordManager> {
 public:
  // Recomputes the style points from the furniture in the café.
  void SetCurrentStylePoint() {}
};

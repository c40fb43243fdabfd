#pragma once
// The save-slot manager. Only the switches that start-up sets so far.
#include <string>

#include "Scripts/Utilities/SingletonFolder/Singleton.h"

namespace Save {

class SaveSystem : public Singleton<SaveSystem> {
 public:
  static inline bool IsLoad = false;       // load the last slot on the first frame
  static inline bool IsShowDebug = false;  // chatty log lines game-wide
  static inline std::string saveVersion;   // the version a save must carry to be offered
};

}  // namespace Save

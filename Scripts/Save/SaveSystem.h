#pragma once
// The save-slot manager. Only the switches that start-up sets and the calls the day cycle
// makes so far; the save system's own branch replaces this whole.
#include <string>
#include <vector>

#include "Scripts/Save/SaveName.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

namespace Save {

class SaveSystem : public Singleton<SaveSystem> {
 public:
  static inline bool IsLoad = false;       // load the last slot on the first frame
  static inline bool IsShowDebug = false;  // chatty log lines game-wide
  static inline std::string saveVersion;   // the version a save must carry to be offered

  void Save(const std::vector<SaveName>& /*saveNames*/, bool /*isAutoSave*/) {}
  void SaveWithCloud() {}
  template <class T>
  void SaveData(const std::string& /*key*/, const T& /*value*/) {}
  template <class T>
  void LoadData(const std::string& /*key*/, T& /*value*/) {}
};

}  // namespace Save

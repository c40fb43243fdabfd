#pragma once
// Stand-in for the save system until it lands: the debug switch and the calls the day cycle
// makes, with nothing written.
#include <string>
#include <vector>

#include "Scripts/Save/SaveName.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

namespace Save {

class SaveSystem : public Singleton<SaveSystem> {
 public:
  static inline bool IsShowDebug = false;

  void Save(const std::vector<SaveName>& /*saveNames*/, bool /*isAutoSave*/) {}
  void SaveWithCloud() {}
  template <class T>
  void SaveData(const std::string& /*key*/, const T& /*value*/) {}
  template <class T>
  void LoadData(const std::string& /*key*/, T& /*value*/) {}
};

}  // namespace Save

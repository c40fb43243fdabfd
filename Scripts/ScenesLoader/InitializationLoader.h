#pragma once
// The only object of the start-up scene: brings the world and interface scenes up together,
// opens the title screen and unloads the start-up scene.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/EngineState.h"
#include "Engine/Core/Fields.h"

namespace ScenesLoader {

class InitializationLoader : public zeve::Behaviour {
 public:
  std::string mainSceneReference = "Data/Scenes/MainScene.json";
  std::string uiSceneReference = "Data/Scenes/UIScene.json";
  bool isDebug = false;
  std::string saveVersion = "1.0";
  ZEVE_FIELDS(mainSceneReference, uiSceneReference, isDebug, saveVersion)

  static constexpr const char* kSceneName = "InitializationScene";

  void Start() override;

  // True once a start-up step failed (logged as an error); a headless run then exits non-zero.
  static bool Failed() { return failed_; }
  static bool Finished() { return finished_; }
  static void ResetStatus() { failed_ = finished_ = false; }
  // A scene reference is the scene file's path; the scene's name is the file's stem.
  static std::string SceneName(const std::string& reference);

 private:
  struct Status {
    bool failed = false, finished = false;
    void Reset() { failed = finished = false; }
  };
  static inline bool& failed_ = zeve::EngineState::Of<Status>().failed;
  static inline bool& finished_ = zeve::EngineState::Of<Status>().finished;
};

}  // namespace ScenesLoader

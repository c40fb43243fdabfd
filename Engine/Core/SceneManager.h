#pragma once
// SceneManager: additive, asynchronous scene loads and unloads. Several loads may run at once;
// each takes a few frames (read, build, wake) and reports through its AsyncOperation.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Scene.h"

namespace zeve {

struct AsyncOperation {
  std::string sceneName;
  bool isDone = false;
  bool failed = false;  // the scene file was missing or unreadable
  float progress = 0;
  Action<> completed;
};

class SceneManager {
 public:
  static constexpr const char* kDontDestroyOnLoad = "DontDestroyOnLoad";

  // Loads Data/Scenes/<name>.json additively. A failed load logs an error and reports failed.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
  // An empty, loaded scene (tests and code-built worlds).
  static Scene& CreateScene(const std::string& name);
  static Scene* GetSceneByName(const std::string& name);
  static std::vector<Scene*> LoadedScenes();
  // Moves a root object into the scene that is never unloaded.
  static void DontDestroyOnLoad(GameObject& go);
  // The scene new objects go to when none is named: the first loaded one.
  static Scene& ActiveScene();

  // Clones a template subtree (JSON in the scene-file object format) under parent, or as a root
  // of `scene` (default: the parent's scene, else the active scene). Returns null on bad data.
  static GameObject* Instantiate(const nlohmann::json& templ, GameObject* parent = nullptr, Scene* scene = nullptr);
  // Clones an object that was built from a scene file or template (its designer values).
  static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
  // Loads Data/Templates/<name>.json (cached).
  static const nlohmann::json* Template(const std::string& name);

  static void Tick();       // frame loop: advance loads and unloads
  static void UnloadAll();  // Runtime::Reset
  static size_t PendingOperations();
};

}  // namespace zeve

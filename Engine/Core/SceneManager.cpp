#include "Engine/Core/SceneManager.h"

#include <map>
#include <nlohmann/json.hpp>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Runtime.h"

namespace zeve {
using nlohmann::json;

// Builds objects from scene-file JSON without waking them, then wakes the finished tree,
// so Awake of any object sees every sibling and designer value in place.
class SceneBuilder {
 public:
  static GameObject* Build(Scene& scene, const json& obj, GameObject* parent) {
    GameObject& go = scene.NewObject(obj.value("name", std::string("GameObject")), parent, false);
    go.source_ = std::make_shared<const json>(obj);
    go.activeSelf_ = obj.value("active", true);
    go.tag = obj.value("tag", std::string());
    go.layer = obj.value("layer", 0);
    ReadVec(obj, "position", go.transform().localPosition);
    ReadVec(obj, "scale", go.transform().localScale);
    go.transform().localRotationZ = obj.value("rotation", 0.0f);
    if (auto it = obj.find("components"); it != obj.end() && it->is_array()) {
      for (const json& c : *it) {
        std::string type = c.value("type", std::string());
        Component* comp = ComponentFactory::Create(type, go);
        if (!comp) continue;
        json fields = c.contains("fields") ? c["fields"] : json::object();
        ComponentFactory::ApplyOverrides(type, fields);
        comp->Deserialize(fields);
        if (comp->IsBehaviour() && c.contains("enabled"))
          static_cast<Behaviour*>(comp)->enabled_ = c.value("enabled", true);
      }
    }
    if (auto it = obj.find("children"); it != obj.end() && it->is_array())
      for (const json& ch : *it) Build(scene, ch, &go);
    return &go;
  }

  static void SetLoaded(Scene& s, bool loaded) { s.loaded_ = loaded; }

  static void MakeLive(GameObject& go) {
    go.live_ = true;
    for (auto& c : go.children_) MakeLive(*c);
  }

  static void ReadVec(const json& obj, const char* key, Vector3& v) {
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_array()) return;
    if (it->size() > 0) v.x = (*it)[0].get<float>();
    if (it->size() > 1) v.y = (*it)[1].get<float>();
    if (it->size() > 2) v.z = (*it)[2].get<float>();
  }
};

namespace {

struct PendingOp {
  enum Kind { Load, Unload } kind;
  std::shared_ptr<AsyncOperation> op;
  int stage = 0;
  json document;
};

struct ManagerState {
  std::vector<std::unique_ptr<Scene>> scenes;
  std::vector<PendingOp> pending;
  std::map<std::string, std::unique_ptr<json>> templates;
};

ManagerState& M() {
  static ManagerState* m = new ManagerState();
  return *m;
}

void Finish(PendingOp& p, bool failed) {
  p.op->isDone = true;
  p.op->failed = failed;
  p.op->progress = 1;
  p.op->completed.Invoke();
}

void WakeRoots(Scene& scene) {
  // A root may move itself to another scene (DontDestroyOnLoad) or destroy one while waking,
  // so wake from a snapshot of the built roots.
  std::vector<Ref<GameObject>> built;
  built.reserve(scene.roots().size());
  for (const auto& r : scene.roots()) built.emplace_back(r.get());
  for (auto& r : built) SceneBuilder::MakeLive(*r);
  for (auto& r : built)
    if (GameObject* go = r.get()) Runtime::Activate(*go);
}

bool StepLoad(PendingOp& p) {
  const std::string& name = p.op->sceneName;
  if (p.stage == 0) {
    std::string bytes;
    auto path = Paths::DataPath("Scenes/" + name + ".json");
    if (!ReadFileBytes(path, bytes)) {
      Log::Error("Scene '" + name + "' not found at " + path.string());
      Finish(p, true);
      return true;
    }
    p.document = json::parse(bytes, nullptr, false);
    if (p.document.is_discarded() || !p.document.is_object()) {
      Log::Error("Scene '" + name + "' is not valid JSON: " + path.string());
      Finish(p, true);
      return true;
    }
    p.stage = 1;
    p.op->progress = 0.5f;
    return false;
  }
  auto scene = std::make_unique<Scene>(name);
  SceneBuilder::SetLoaded(*scene, false);
  Scene& ref = *scene;
  M().scenes.push_back(std::move(scene));
  if (auto it = p.document.find("objects"); it != p.document.end() && it->is_array())
    for (const json& obj : *it) SceneBuilder::Build(ref, obj, nullptr);
  SceneBuilder::SetLoaded(ref, true);
  WakeRoots(ref);
  Finish(p, false);
  return true;
}

bool StepUnload(PendingOp& p) {
  auto& scenes = M().scenes;
  for (auto it = scenes.begin(); it != scenes.end(); ++it) {
    if ((*it)->name() != p.op->sceneName) continue;
    Scene* s = it->get();
    for (auto& r : s->roots()) Object::Destroy(r.get());
    Runtime::FlushDestroyed();
    // Objects may have been added during OnDestroy; they go with the scene.
    for (auto jt = scenes.begin(); jt != scenes.end(); ++jt)
      if (jt->get() == s) {
        std::unique_ptr<Scene> dying = std::move(*jt);
        scenes.erase(jt);
        break;
      }
    Finish(p, false);
    return true;
  }
  Log::Warning("Cannot unload scene '" + p.op->sceneName + "': it is not loaded");
  Finish(p, true);
  return true;
}

}  // namespace

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName = name;
  M().pending.push_back({PendingOp::Load, op, 0, {}});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName = name;
  M().pending.push_back({PendingOp::Unload, op, 0, {}});
  return op;
}

Scene& SceneManager::CreateScene(const std::string& name) {
  M().scenes.push_back(std::make_unique<Scene>(name));
  return *M().scenes.back();
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
  for (auto& s : M().scenes)
    if (s->name() == name) return s.get();
  return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
  std::vector<Scene*> out;
  for (auto& s : M().scenes)
    if (s->isLoaded()) out.push_back(s.get());
  return out;
}

Scene& SceneManager::ActiveScene() {
  for (auto& s : M().scenes)
    if (s->isLoaded() && s->name() != kDontDestroyOnLoad) return *s;
  if (Scene* s = GetSceneByName("Untitled")) return *s;
  return CreateScene("Untitled");
}

void SceneManager::DontDestroyOnLoad(GameObject& go) {
  GameObject* root = &go;
  while (root->parent()) root = root->parent();
  if (root != &go) Log::Warning("DontDestroyOnLoad works on root objects; keeping " + root->Path() + " instead");
  Scene* keep = GetSceneByName(kDontDestroyOnLoad);
  if (!keep) keep = &CreateScene(kDontDestroyOnLoad);
  Scene* from = root->scene();
  if (from == keep) return;
  auto& roots = from->roots_;
  for (auto it = roots.begin(); it != roots.end(); ++it)
    if (it->get() == root) {
      std::unique_ptr<GameObject> moving = std::move(*it);
      roots.erase(it);
      moving->SetSceneRecursive(keep);
      keep->roots_.push_back(std::move(moving));
      return;
    }
}

GameObject* SceneManager::Instantiate(const json& templ, GameObject* parent, Scene* scene) {
  if (!templ.is_object()) {
    Log::Error("Instantiate: the template is not a JSON object");
    return nullptr;
  }
  Scene& target = parent ? *parent->scene() : (scene ? *scene : ActiveScene());
  GameObject* go = SceneBuilder::Build(target, templ, parent);
  if (parent && !parent->isLive()) return go;  // wakes with its parent
  SceneBuilder::MakeLive(*go);
  Runtime::Activate(*go);
  return go;
}

GameObject* SceneManager::Instantiate(const GameObject& original, GameObject* parent) {
  if (!original.source_) {
    Log::Error("Instantiate: " + original.Path() + " was not built from a template and cannot be cloned");
    return nullptr;
  }
  return Instantiate(*original.source_, parent, parent ? nullptr : original.scene());
}

const json* SceneManager::Template(const std::string& name) {
  auto& cache = M().templates;
  if (auto it = cache.find(name); it != cache.end()) return it->second.get();
  std::string bytes;
  auto path = Paths::DataPath("Templates/" + name + ".json");
  if (!ReadFileBytes(path, bytes)) {
    Log::Error("Template '" + name + "' not found at " + path.string());
    return nullptr;
  }
  auto doc = std::make_unique<json>(json::parse(bytes, nullptr, false));
  if (doc->is_discarded()) {
    Log::Error("Template '" + name + "' is not valid JSON");
    return nullptr;
  }
  return (cache[name] = std::move(doc)).get();
}

void SceneManager::Tick() {
  auto& pending = M().pending;
  if (pending.empty()) return;
  // Operations requested during this tick start next frame.
  std::vector<PendingOp> current;
  current.swap(pending);
  std::vector<PendingOp> keep;
  for (PendingOp& p : current) {
    bool done = p.kind == PendingOp::Load ? StepLoad(p) : StepUnload(p);
    if (!done) keep.push_back(std::move(p));
  }
  for (PendingOp& p : pending) keep.push_back(std::move(p));
  pending.swap(keep);
}

void SceneManager::UnloadAll() {
  auto& m = M();
  m.pending.clear();
  while (!m.scenes.empty()) {
    Scene* s = m.scenes.back().get();
    for (auto& r : s->roots()) Object::Destroy(r.get());
    Runtime::FlushDestroyed();
    m.scenes.pop_back();
  }
}

size_t SceneManager::PendingOperations() { return M().pending.size(); }

}  // namespace zeve

/*
 * Loads, unloads and clones trees of game objects described in JSON. Requests to load or unload
 * wait in a queue that Tick works through once per frame: a load reads and parses its file in one
 * tick and builds the scene in the next, while an unload takes a single tick. Scenes and clones
 * are both built while not live, then marked live and activated. Scenes, queue and cached
 * templates share one ManagerState, and each built object holds on to the document it came from,
 * which is what cloning reads.
 */
#include "Engine/Core/SceneManager.h"

#include "Engine/Core/EngineState.h"

#include <map>
#include <nlohmann/json.hpp>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/JsonRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/ShippedData.h"

namespace zeve {
using nlohmann::json;

// Builds objects from scene-file JSON without waking them, then wakes the finished tree,
// so Awake of any object sees every sibling and designer value in place.
// Scene files and templates are designer data: a value of the wrong type is logged with its
// file and JSON path and skipped (the field keeps its default, a broken entry is left out),
// and the tree is walked with a stack of its own rather than by recursion.
class SceneBuilder {
 public:
  // `file` names the document in error lines; `where` is the object's JSON path in it. `owner`
  // holds `root`: every object built keeps it alive and points into it for its clones, rather
  // than copying its own subtree (a deep tree's copies would cost more than the tree).
  static GameObject* Build(Scene& scene, const std::shared_ptr<const json>& owner, const json& root, GameObject* parent,
                           const std::string& file, const std::string& where) {
    struct Todo {
      const json* obj;
      GameObject* parent;
      std::string where;
    };
    GameObject* first = nullptr;
    std::vector<Todo> todo{{&root, parent, where}};
    while (!todo.empty()) {
      Todo t = std::move(todo.back());
      todo.pop_back();
      GameObject* go = BuildOne(scene, owner, *t.obj, t.parent, file, t.where);
      // The root is popped first, so this is the root's object. If the root is not a JSON object,
      // nothing was pushed after it and the result is null.
      if (!first) first = go;
      if (!go) continue;
      auto it = t.obj->find("children");
      if (it == t.obj->end()) continue;
      if (!it->is_array()) {
        Bad(file, t.where + "/children", "must be a list of objects");
        continue;
      }
      // Pushed in reverse because the stack hands back the last entry first. For children a and b,
      // b is pushed before a, so a and its whole subtree are built before b and siblings keep
      // their file order.
      for (size_t i = it->size(); i-- > 0;) todo.push_back({&(*it)[i], go, t.where + "/children/" + std::to_string(i)});
    }
    return first;
  }

  static void SetLoaded(Scene& s, bool loaded) { s.loaded_ = loaded; }

  static void MakeLive(GameObject& go) {
    go.live_ = true;
    for (auto& c : go.children_) MakeLive(*c);
  }

 private:
  static void Bad(const std::string& file, const std::string& where, const std::string& what) {
    const std::string line = "Scene data " + file + " at " + (where.empty() ? "/" : where) + ": " + what;
    Log::Error(line + "; skipped");
    ShippedData::ReportProblem(line);
  }

  // Reads obj[key] when it is there and passes `ok`; otherwise logs and leaves `out` alone.
  template <class T, class Ok>
  static void Read(const json& obj, const char* key, T& out, Ok ok, const char* kind, const std::string& file,
                   const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    // The check comes first because get throws on a wrong type and converts between number types
    // without complaint: 2.5 read as an int would become 2.
    if (!ok(*it)) return Bad(file, where + "/" + key, std::string("\"") + key + "\" must be " + kind);
    out = it->template get<T>();
  }

  static bool IsFloat(const json& v) { return v.is_number() && detail::NumberFits<float>(v); }

  static void ReadVec(const json& obj, const char* key, Vector3& v, const std::string& file, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    // Every entry is checked before the first is written, so a bad list leaves the vector as it
    // was. A short list sets only the leading parts: [5] changes x and keeps y and z.
    bool ok = it->is_array() && it->size() <= 3;
    if (ok)
      for (const json& n : *it) ok = ok && IsFloat(n);
    if (!ok) return Bad(file, where + "/" + key, std::string("\"") + key + "\" must be a list of up to three numbers");
    if (it->size() > 0) v.x = (*it)[0].get<float>();
    if (it->size() > 1) v.y = (*it)[1].get<float>();
    if (it->size() > 2) v.z = (*it)[2].get<float>();
  }

  static GameObject* BuildOne(Scene& scene, const std::shared_ptr<const json>& owner, const json& obj,
                              GameObject* parent, const std::string& file, const std::string& where) {
    if (!obj.is_object()) {
      Bad(file, where, "an object must be a JSON object");
      return nullptr;
    }
    auto isString = [](const json& v) { return v.is_string(); };
    std::string name = "GameObject";
    Read(obj, "name", name, isString, "a string", file, where);
    // Created as not live, so Runtime::Activate passes over it until MakeLive has run on the
    // finished tree.
    GameObject& go = scene.NewObject(name, parent, false);
    // This shared_ptr constructor shares ownership of the whole document but points at this
    // object's part of it, so a child can later be cloned without its parent.
    go.source_ = std::shared_ptr<const json>(owner, &obj);
    Read(obj, "active", go.activeSelf_, [](const json& v) { return v.is_boolean(); }, "true or false", file, where);
    Read(obj, "tag", go.tag, isString, "a string", file, where);
    Read(obj, "layer", go.layer, [](const json& v) { return v.is_number_integer() && detail::NumberFits<int>(v); },
         "a whole number", file, where);
    ReadVec(obj, "position", go.transform().localPosition, file, where);
    ReadVec(obj, "scale", go.transform().localScale, file, where);
    Read(obj, "rotation", go.transform().localRotationZ, IsFloat, "a number", file, where);
    auto it = obj.find("components");
    if (it == obj.end()) return &go;
    if (!it->is_array()) {
      Bad(file, where + "/components", "must be a list of components");
      return &go;
    }
    for (size_t i = 0; i < it->size(); ++i) AddComponent(go, (*it)[i], file, where + "/components/" + std::to_string(i));
    return &go;
  }

  static void AddComponent(GameObject& go, const json& c, const std::string& file, const std::string& where) {
    if (!c.is_object()) return Bad(file, where, "a component must be a JSON object");
    auto type = c.find("type");
    if (type == c.end() || !type->is_string()) return Bad(file, where + "/type", "\"type\" must name a component type");
    Component* comp = ComponentFactory::Create(type->get<std::string>(), go);
    if (!comp) return;
    // Starts as an empty object, so the overrides and Deserialize get an object even when "fields"
    // is absent or of the wrong type. It is a copy because the document is shared with other
    // objects and the overrides are applied in place.
    json fields = json::object();
    if (auto f = c.find("fields"); f != c.end()) {
      if (f->is_object())
        fields = *f;
      else
        Bad(file, where + "/fields", "\"fields\" must be an object");
    }
    ComponentFactory::ApplyOverrides(type->get<std::string>(), fields);
    {
      FieldSource source(file + " at " + where + "/fields");
      // A throw costs only the rest of this component's fields: the component stays on its object
      // and the build goes on.
      try {
        comp->Deserialize(fields);
      } catch (const std::exception& e) {
        Bad(file, where + "/fields", std::string("cannot be read (") + e.what() + ")");
      }
    }
    // Written straight to the member, which runs no callback. Waking the tree later reads it and
    // calls OnEnable only if it is true.
    if (comp->IsBehaviour())
      Read(c, "enabled", static_cast<Behaviour*>(comp)->enabled_, [](const json& v) { return v.is_boolean(); },
           "true or false", file, where);
  }
};

namespace {

struct PendingOp {
  enum Kind { Load, Unload } kind;
  std::shared_ptr<AsyncOperation> op;
  // Used by loads: at 0 the file is still to be read, at 1 the parsed document is kept here for
  // the next tick to build from.
  int stage = 0;
  std::shared_ptr<const json> document;
};

struct ManagerState {
  std::vector<std::unique_ptr<Scene>> scenes;
  std::vector<PendingOp> pending;
  std::map<std::string, std::shared_ptr<const json>> templates;
  // The frame loop's teardown has unloaded the scenes; what they were built from goes after them.
  void Reset() {
    pending.clear();
    templates.clear();
  }
};

ManagerState& M() { return EngineState::Of<ManagerState>(); }

// Every result is set before completed is invoked, so listeners see the final state. Progress
// reaches 1 for a failed operation too; only the failed flag tells the two apart.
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
  // All roots become live before the first one wakes. Activate returns early for an object that is
  // not live, so an Awake that activates something under a later root would otherwise have no
  // effect at that moment.
  for (auto& r : built) SceneBuilder::MakeLive(*r);
  for (auto& r : built)
    if (GameObject* go = r.get()) Runtime::Activate(*go);
}

// Returns true once the operation is over, whether it worked or failed, and false to be called
// again in the next tick.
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
    std::string why;
    auto document = std::make_shared<json>();
    if (!ParseJson(bytes, *document, &why) || !document->is_object()) {
      Log::Error("Scene '" + name + "' is not a valid scene file (" + (why.empty() ? "it must hold a JSON object" : why) +
                 "): " + path.string());
      Finish(p, true);
      return true;
    }
    p.document = std::move(document);
    p.stage = 1;
    p.op->progress = 0.5f;
    return false;
  }
  auto scene = std::make_unique<Scene>(name);
  // While this is off, LoadedScenes and ActiveScene pass over the half-built scene, though
  // GetSceneByName finds it.
  SceneBuilder::SetLoaded(*scene, false);
  // Stays valid if building adds scenes to the list, because the list holds pointers and the Scene
  // itself does not move.
  Scene& ref = *scene;
  M().scenes.push_back(std::move(scene));
  const std::string file = Paths::DataPath("Scenes/" + name + ".json").string();
  const json& document = *p.document;
  // A document without "objects" loads as an empty scene. A broken entry is logged by the builder
  // and the others are still built.
  if (auto it = document.find("objects"); it != document.end() && it->is_array())
    for (size_t i = 0; i < it->size(); ++i)
      SceneBuilder::Build(ref, p.document, (*it)[i], nullptr, file, "/objects/" + std::to_string(i));
  else if (it != document.end())
    Log::Error("Scene data " + file + " at /objects: must be a list of objects; skipped");
  // Set before waking, so that an Awake sees its scene as loaded and the root objects it creates
  // there are live at once.
  SceneBuilder::SetLoaded(ref, true);
  WakeRoots(ref);
  Finish(p, false);
  return true;
}

bool StepUnload(PendingOp& p) {
  auto& scenes = M().scenes;
  for (auto it = scenes.begin(); it != scenes.end(); ++it) {
    if ((*it)->name() != p.op->sceneName) continue;
    // OnDestroy may create scenes during the flush, which can invalidate the iterator. The plain
    // pointer survives that, and the inner loop uses it to find the scene's place again.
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

// Only queues the request. A missing or unreadable file shows up later, as failed on the returned
// operation.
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

// The scene is usable at once, since a Scene starts out loaded. Names are not checked for
// duplicates; lookups and unloads by name take the earliest match.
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

// The earliest loaded scene in the list counts as active, so loading a second one does not change
// the answer while the first remains.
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
      // Takes ownership before the erase, which then removes an empty pointer; erasing the filled
      // one would delete the object and its subtree.
      std::unique_ptr<GameObject> moving = std::move(*it);
      roots.erase(it);
      moving->SetSceneRecursive(keep);
      keep->roots_.push_back(std::move(moving));
      return;
    }
}

namespace {
GameObject* InstantiateFrom(const std::shared_ptr<const json>& owner, const json& templ, GameObject* parent,
                            Scene* scene, const std::string& file) {
  if (!templ.is_object()) {
    Log::Error("Instantiate: the template is not a JSON object");
    return nullptr;
  }
  // A parent decides the scene, and the scene argument counts only without one, so a child cannot
  // end up in a different scene from its parent.
  Scene& target = parent ? *parent->scene() : (scene ? *scene : SceneManager::ActiveScene());
  GameObject* go = SceneBuilder::Build(target, owner, templ, parent, file, "");
  if (!go) return nullptr;
  if (parent && !parent->isLive()) return go;  // wakes with its parent
  SceneBuilder::MakeLive(*go);
  Runtime::Activate(*go);
  return go;
}

}  // namespace

// The cache is matched by address, not by content. Passing the document that Template returned
// shares it, while passing an equal document or just a part of a cached one makes a copy.
GameObject* SceneManager::Instantiate(const json& templ, GameObject* parent, Scene* scene) {
  // A cached template is shared by its copies; any other document is copied once for them.
  for (const auto& [name, doc] : M().templates)
    if (doc.get() == &templ)
      return InstantiateFrom(doc, templ, parent, scene, Paths::DataPath("Templates/" + name + ".json").string());
  // Built objects keep pointing into their source, and the caller's JSON may change or go away
  // before they do.
  auto own = std::make_shared<const json>(templ);
  return InstantiateFrom(own, *own, parent, scene, "a template");
}

// Clones from the JSON the original was built from, not from its present state, so fields changed
// or children added since then are not carried over. Without a parent, the copy becomes a root in
// the original's scene.
GameObject* SceneManager::Instantiate(const GameObject& original, GameObject* parent) {
  if (!original.source_) {
    Log::Error("Instantiate: " + original.Path() + " was not built from a template and cannot be cloned");
    return nullptr;
  }
  return InstantiateFrom(original.source_, *original.source_, parent, parent ? nullptr : original.scene(),
                         "a copy of " + original.Path());
}

const json* SceneManager::Template(const std::string& name) {
  auto& cache = M().templates;
  // A cached document is returned without looking at the file again. Failures are not cached, so
  // the next call for that name tries the file once more.
  if (auto it = cache.find(name); it != cache.end()) return it->second.get();
  std::string bytes;
  auto path = Paths::DataPath("Templates/" + name + ".json");
  if (!ReadFileBytes(path, bytes)) {
    Log::Error("Template '" + name + "' not found at " + path.string());
    ShippedData::ReportProblem("template " + path.string() + " cannot be read");
    return nullptr;
  }
  auto doc = std::make_shared<json>();
  std::string why;
  if (!ParseJson(bytes, *doc, &why)) {
    Log::Error("Template '" + name + "' is not valid JSON (" + why + "): " + path.string());
    ShippedData::ReportProblem("template " + path.string() + " is not valid JSON");
    return nullptr;
  }
  return (cache[name] = std::move(doc)).get();
}

void SceneManager::Tick() {
  auto& pending = M().pending;
  if (pending.empty()) return;
  // Operations requested during this tick start next frame.
  std::vector<PendingOp> current;
  // Waking objects and completed listeners may request more operations, which would grow the list
  // during the walk; they go into the emptied pending list instead.
  current.swap(pending);
  std::vector<PendingOp> keep;
  for (PendingOp& p : current) {
    bool done = p.kind == PendingOp::Load ? StepLoad(p) : StepUnload(p);
    if (!done) keep.push_back(std::move(p));
  }
  // Unfinished operations go ahead of new ones, which keeps the order of the requests. If load A
  // has only been parsed and unload B, now finished, led to a request C, the next tick sees A,
  // then C.
  for (PendingOp& p : pending) keep.push_back(std::move(p));
  pending.swap(keep);
}

void SceneManager::UnloadAll() {
  auto& m = M();
  // Dropped operations do not pass through Finish, so their completed listeners are not invoked.
  m.pending.clear();
  // Looks at the end of the list afresh each round, because an OnDestroy may create another scene,
  // which has to go as well.
  while (!m.scenes.empty()) {
    Scene* s = m.scenes.back().get();
    for (auto& r : s->roots()) Object::Destroy(r.get());
    Runtime::FlushDestroyed();
    m.scenes.pop_back();
  }
}

// Read from a callback inside Tick, this leaves out the batch being worked on, which was swapped
// out of the list.
size_t SceneManager::PendingOperations() { return M().pending.size(); }

}  // namespace zeve

/*
 * Loads scenes and templates from JSON files written to a temporary folder and checks the objects
 * that come out. A load is only requested by LoadSceneAsync; it advances with Step, and these
 * small scenes are built and awake after two steps. Components report their Awake in a shared
 * list, which shows both the order and the field values at that moment. Later tests feed in wrong
 * types, deep nesting, outside paths and oversized numbers, and check what is skipped and what is
 * refused whole.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/SceneManager.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

using namespace zeve;
using zeve::test::TempDir;
using zeve::test::TestWorld;

namespace {

// Entries have the form "name:label" in wake order. Shared by the tests in this file, so SetUp
// empties it.
std::vector<std::string> g_awake;

// Stands in for a game component. Its defaults (1, "none", 0) differ from the values in the files,
// so a field that was not applied shows up.
class Marker : public Behaviour {
 public:
  float speed = 1;
  std::string label = "none";
  int count = 0;
  // Fields named here can be set from a scene's "fields" and by overrides. Awake writes the label,
  // so the list also proves that fields are filled in before waking.
  ZEVE_FIELDS(speed, label, count)
  void Awake() override { g_awake.push_back(gameObject().name() + ":" + label); }
};
// Makes the type name "Marker" known to the scene files; an unregistered name such as NoSuchThing
// is logged as unknown.
ZEVE_REGISTER_COMPONENT(Marker);

class SceneTest : public ::testing::Test, public TestWorld {
 protected:
  void SetUp() override {
    g_awake.clear();
    ResourceFolder();
    // Kid starts inactive and so must be found by path but must not wake.
    Write("Data/Scenes/A.json", R"({"objects":[{"name":"One","components":[{"type":"Marker","fields":{"label":"a1","speed":2}}],
      "children":[{"name":"Kid","active":false,"components":[{"type":"Marker"}]}]}]})");
    Write("Data/Scenes/B.json", R"({"objects":[{"name":"Two","position":[1,2,0],"components":[{"type":"Marker","fields":{"label":"b"}}]}]})");
    Write("Data/Scenes/Bad.json", R"({"objects":[{"name":"X","components":[{"type":"NoSuchThing"}]}]})");
    Write("Data/Templates/Coin.json", R"({"name":"Coin","components":[{"type":"Marker","fields":{"label":"coin","count":3}}]})");
  }
  void Write(const std::string& rel, const std::string& text) { WriteResource(rel, text); }
  const TempDir& dir = folder();
};

TEST_F(SceneTest, TwoLoadsRunTogetherAndWakeOnlyWhenBuilt) {
  auto a = SceneManager::LoadSceneAsync("A");
  auto b = SceneManager::LoadSceneAsync("B");
  Step();
  // One step starts both loads without finishing either; the second one builds them, in the order
  // in which they were requested.
  EXPECT_FALSE(a->isDone);
  EXPECT_FALSE(b->isDone);
  EXPECT_GT(a->progress, 0.0f);
  EXPECT_GT(b->progress, 0.0f) << "both loads are under way at the same time";
  EXPECT_TRUE(g_awake.empty());
  Step();
  EXPECT_TRUE(a->isDone && b->isDone);
  EXPECT_EQ(g_awake, (std::vector<std::string>{"One:a1", "Two:b"})) << "the inactive child does not wake";
  GameObject* one = GameObject::Find("One");
  ASSERT_NE(one, nullptr);
  EXPECT_FLOAT_EQ(one->GetComponent<Marker>()->speed, 2.0f);
  EXPECT_EQ(GameObject::Find("Two")->transform().position(), Vector3(1, 2, 0));
  EXPECT_NE(GameObject::Find("One/Kid"), nullptr);
}

TEST_F(SceneTest, UnloadDestroysTheSceneButNotWhatSurvivesLoads) {
  SceneManager::LoadSceneAsync("A");
  Step(2);
  GameObject* one = GameObject::Find("One");
  SceneManager::DontDestroyOnLoad(*one);
  // Made at run time and not in the file, yet it belongs to scene A and must go with it. One has
  // left the scene by then and stays the same object.
  auto& extra = SceneManager::GetSceneByName("A")->CreateGameObject("Extra");
  Ref<GameObject> extraRef(&extra);
  auto op = SceneManager::UnloadSceneAsync("A");
  Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(SceneManager::GetSceneByName("A"), nullptr);
  EXPECT_FALSE(extraRef);
  EXPECT_EQ(GameObject::Find("One"), one);
}

TEST_F(SceneTest, OverridesAndBadData) {
  ASSERT_TRUE(ComponentFactory::ParseOverride("Marker.speed=7.5"));
  ASSERT_TRUE(ComponentFactory::ParseOverride("Marker.label=hello"));
  // Well formed, so it parses although no such type exists; it turns up later among the unused
  // overrides. "Marker=3" names no field and is refused at once.
  ASSERT_TRUE(ComponentFactory::ParseOverride("Nobody.x=1"));
  EXPECT_FALSE(ComponentFactory::ParseOverride("Marker=3"));
  LogCapture log;
  // Overrides must be in place before this load, as they apply while components are built. Speed
  // replaces the default 1 and label replaces the "b" from the file.
  SceneManager::LoadSceneAsync("B");
  auto missing = SceneManager::LoadSceneAsync("Missing");
  SceneManager::LoadSceneAsync("Bad");
  Step(2);
  auto* m = GameObject::Find("Two")->GetComponent<Marker>();
  EXPECT_FLOAT_EQ(m->speed, 7.5f);
  EXPECT_EQ(m->label, "hello");
  EXPECT_TRUE(missing->isDone && missing->failed);
  EXPECT_TRUE(log.Contains("Scene 'Missing' not found"));
  EXPECT_TRUE(log.Contains("Unknown component type 'NoSuchThing'"));
  // Asked after the load, since the Marker entries count as used only once a Marker has been
  // built.
  EXPECT_EQ(ComponentFactory::UnusedOverrides(), (std::vector<std::string>{"Nobody.x"}));
}

TEST_F(SceneTest, InstantiateATemplateAndACloneOfIt) {
  auto& parent = Create("Pool");
  const nlohmann::json* coin = SceneManager::Template("Coin");
  ASSERT_NE(coin, nullptr);
  GameObject* first = SceneManager::Instantiate(*coin, &parent);
  ASSERT_NE(first, nullptr);
  first->GetComponent<Marker>()->count = 99;  // live state is not part of a clone
  // The clone is built again from the template's data, so its count is 3 and not the 99 set on the
  // live object.
  GameObject* second = SceneManager::Instantiate(*first, &parent);
  EXPECT_EQ(parent.children().size(), 2u);
  EXPECT_EQ(second->GetComponent<Marker>()->count, 3);
  EXPECT_EQ(g_awake, (std::vector<std::string>{"Coin:coin", "Coin:coin"}));
  EXPECT_EQ(SceneManager::Template("Nope"), nullptr);
}

}  // namespace

namespace {

// Moves its object to another scene from within Awake, which changes the scene's list of roots
// while that list is being woken.
class Mover : public Behaviour {
 public:
  void Awake() override { SceneManager::DontDestroyOnLoad(gameObject()); }
};
ZEVE_REGISTER_COMPONENT(Mover);

TEST_F(SceneTest, ARootThatMovesItselfWhileWakingDoesNotSkipTheNext) {
  // Keeper comes first on purpose. If its leaving shifted After into the place just visited, After
  // would never wake and the list would stay empty.
  Write("Data/Scenes/Moving.json", R"({"objects":[{"name":"Keeper","components":[{"type":"Mover"}]},
    {"name":"After","components":[{"type":"Marker","fields":{"label":"after"}}]}]})");
  SceneManager::LoadSceneAsync("Moving");
  Step(2);
  EXPECT_EQ(g_awake, (std::vector<std::string>{"After:after"}));
  EXPECT_EQ(GameObject::Find("Keeper")->scene()->name(), SceneManager::kDontDestroyOnLoad);
}

// Objects point into the document they were built from instead of each copying its subtree: a
// survivor of its scene keeps that document, so it can still be cloned once the scene is gone.
TEST_F(SceneTest, AnObjectThatOutlivesItsSceneCanStillBeCloned) {
  // The object to clone is Inner, in the middle of the tree, so the clone needs a part of the
  // document and not just its root. Deep's label then shows that components below it are rebuilt
  // with their fields.
  Write("Data/Scenes/Moving.json", R"({"objects":[{"name":"Keeper","components":[{"type":"Mover"}],
    "children":[{"name":"Inner","children":[{"name":"Deep","components":[{"type":"Marker","fields":{"label":"deep"}}]}]}]}]})");
  SceneManager::LoadSceneAsync("Moving");
  Step(2);
  SceneManager::UnloadSceneAsync("Moving");
  Step(2);
  GameObject* keeper = GameObject::Find("Keeper");
  ASSERT_NE(keeper, nullptr);
  GameObject* inner = keeper->FindChild("Inner");
  ASSERT_NE(inner, nullptr);
  GameObject* copy = SceneManager::Instantiate(*inner, keeper);
  ASSERT_NE(copy, nullptr);
  // Searched from the returned copy, because the original Inner under the same parent also has a
  // Deep.
  GameObject* deep = copy->FindChild("Deep");
  ASSERT_NE(deep, nullptr);
  EXPECT_EQ(deep->GetComponent<Marker>()->label, "deep");
}

}  // namespace

// Wrongly typed designer values: each is logged with the file and the JSON path, and only that
// field or entry is left out; the rest of the scene loads.
TEST_F(SceneTest, WronglyTypedValuesAreReportedAndSkipped) {
  // Each case is put in as the first root, so its errors carry the index 0.
  struct Case {
    const char* object;  // the first root object of the scene
    const char* where;   // expected in the error line
    std::string check;   // what the loaded object shows
  } cases[] = {
      {R"({"name":5,"components":[{"type":"Marker"}]})", "/objects/0/name", "GameObject"},
      {R"({"name":"A","active":"yes"})", "/objects/0/active", "A active"},
      {R"({"name":"A","position":[{}]})", "/objects/0/position", "A 0,0"},
      {R"({"name":"A","position":[1e300,2]})", "/objects/0/position", "A 0,0"},
      {R"({"name":"A","layer":1e300})", "/objects/0/layer", "A active"},
      {R"({"name":"A","components":5})", "/objects/0/components", "A active"},
      {R"({"name":"A","components":[5,{"type":7},{"type":"Marker","fields":3}]})", "/objects/0/components/0", "A marker"},
      {R"({"name":"A","components":[{"type":"Marker","fields":{"speed":"fast","count":1e300,"label":"ok"}}]})",
       "/objects/0/components/0/fields", "A marker ok"},
      {R"({"name":"A","children":[3,{"name":"Kid","scale":"big"}]})", "/objects/0/children/0", "A/Kid"},
      {R"(7)", "/objects/0", "Next"},
  };
  for (const Case& c : cases) {
    // A good object always follows the bad one; finding Next shows that the rest of the scene
    // still loads.
    Write("Data/Scenes/Typed.json", std::string(R"({"objects":[)") + c.object + R"(,{"name":"Next"}]})");
    Restart();  // each file in a run of its own
    LogCapture log;
    auto op = SceneManager::LoadSceneAsync("Typed");
    Step(2);
    // A wrongly typed value is no failed load: the operation ends as done, with the error only in
    // the log.
    ASSERT_TRUE(op->isDone && !op->failed) << c.object;
    EXPECT_TRUE(log.Contains("Typed.json at " + std::string(c.where))) << c.object << "\n" << log.Text();
    EXPECT_NE(GameObject::Find("Next"), nullptr) << c.object;
    // The text picks the extra check below. "Next" matches no branch, because the bad root 7
    // leaves no object of its own to look at.
    const std::string& want = c.check;
    if (want == "GameObject") {
      EXPECT_NE(GameObject::Find("GameObject"), nullptr) << c.object;
    } else if (want == "A active") {
      ASSERT_NE(GameObject::Find("A"), nullptr) << c.object;
      EXPECT_TRUE(GameObject::Find("A")->activeSelf()) << c.object;
    } else if (want == "A 0,0") {
      // One bad coordinate drops the whole position: [1e300,2] gives 0,0 and not 0,2.
      EXPECT_EQ(GameObject::Find("A")->transform().localPosition, Vector3(0, 0, 0)) << c.object;
    } else if (want == "A marker") {
      ASSERT_NE(GameObject::Find("A")->GetComponent<Marker>(), nullptr) << c.object;
    } else if (want == "A marker ok") {
      Marker* m = GameObject::Find("A")->GetComponent<Marker>();
      ASSERT_NE(m, nullptr);
      // Fields are read one by one: "fast" and 1e300 leave speed and count at their defaults,
      // while the label beside them is still taken.
      EXPECT_EQ(m->label, "ok");
      EXPECT_FLOAT_EQ(m->speed, 1);
      EXPECT_EQ(m->count, 0);
      EXPECT_TRUE(log.Contains("'count' is not readable: the number is out of range (" +
                               (dir / "Data/Scenes/Typed.json").string() + " at /objects/0/components/0/fields)"));
    } else if (want == "A/Kid") {
      EXPECT_NE(GameObject::Find("A/Kid"), nullptr) << c.object;
    }
  }
}

// A scene or template nested past the cap is refused whole, never walked.
TEST_F(SceneTest, DeepFilesAreRefused) {
  // 100000 levels that are never closed. The message about nesting shows that the cap stops the
  // reading before the missing end of the file is reached.
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += R"({"name":"n","children":[)";
  Write("Data/Scenes/Deep.json", R"({"objects":[)" + deep);
  Write("Data/Templates/Deep.json", deep);
  LogCapture log;
  auto op = SceneManager::LoadSceneAsync("Deep");
  Step(2);
  EXPECT_TRUE(op->isDone && op->failed);
  EXPECT_TRUE(log.Contains("nested deeper than"));
  EXPECT_EQ(SceneManager::Template("Deep"), nullptr);
}

// Names that would leave Data/ or Assets/ are refused before any file is touched.
TEST_F(SceneTest, DesignerPathsStayInsideTheirFolders) {
  // The file is really there, two levels above Data/Templates, so a null template means refused
  // and not absent.
  std::filesystem::create_directories(dir / "Outside");
  Write("Outside/Secret.json", R"({"name":"Secret"})");
  LogCapture log;
  for (const char* name : {"../../Outside/Secret", "/etc/passwd", "..\\Secret", "a//b"})
    EXPECT_EQ(SceneManager::Template(name), nullptr) << name;
  // Four names, so at least four refusals; counted before the Paths calls below, which could add
  // their own.
  EXPECT_GE(log.Count("Refused the path"), 4);
  EXPECT_TRUE(Paths::DataPath("../Outside/Secret.json").empty());
  EXPECT_TRUE(Paths::AssetPath("/etc/passwd").empty());
  // An ordinary relative name still gets a path, so the refusals above are not simply the answer
  // to everything.
  EXPECT_FALSE(Paths::AssetPath("Sprites/Cup.svg").empty());
}

// A number no double holds makes the document unreadable as JSON: the scene is refused, with
// its file and the place of the number.
TEST_F(SceneTest, ANumberPastDoubleRangeRefusesTheFile) {
  // A double ends near 1.8e308, so 1e400 already fails in the parser. The 1e300 of the typed cases
  // does fit a double, which is why only its field is skipped there.
  Write("Data/Scenes/Huge.json", R"({"objects":[{"name":"A","rotation":1e400}]})");
  LogCapture log;
  auto op = SceneManager::LoadSceneAsync("Huge");
  Step(2);
  EXPECT_TRUE(op->isDone && op->failed);
  EXPECT_TRUE(log.Contains("number overflow")) << log.Text();
  EXPECT_TRUE(log.Contains((dir / "Data/Scenes/Huge.json").string()));
  // Nothing is built from a file that fails to parse, not even the object whose name came before
  // the number.
  EXPECT_EQ(GameObject::Find("A"), nullptr);
}

/*
 * Tests the effect pools from their filling to the return of played effects. A fixture builds the
 * manager from scene JSON, and the tests then take effects by key, let world time run and look at
 * how many lie free in the pool. Effects go back either by an explicit return or by themselves
 * when their clip or particles end, and both ways must leave one free entry per effect. A second
 * fixture writes its own templates to a temporary resource root, so they have to be on disk before
 * the manager is made. World time moves in steps of 0.1 seconds, which the step counts in the
 * timing tests rely on.
 */
#include "Scripts/Effect/EffectPoolingManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Render/Graphics.h"
#include "Scripts/Effect/AnimationTextPoolingObject.h"
#include "Scripts/Effect/ParticleCloseWhenFinish.h"
#include "Scripts/Effect/ParticleEffectPoolingObject.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace zeve {
namespace {

const char* const kKeys[] = {"GetMoney", "GetHeart", "LevelUpKitchen", "FeedAnimal", "HarvestFarm", "WateringPlant"};

// The position is away from the origin on purpose: a pool node that sits at the manager's place
// can then be told from one left at zero.
nlohmann::json ManagerWith(const nlohmann::json& settings) {
  return {{"name", "EffectPoolingManager"},
          {"position", {1, 2, 0}},
          {"components", {{{"type", "EffectPoolingManager"}, {"fields", {{"templateSetting", settings}}}}}}};
}

// Each key doubles as the template's name under Effect/, so "GetHeart" loads "Effect/GetHeart". A
// key added to kKeys needs a template of the same name.
nlohmann::json ShippedPools(int spawnAmount) {
  nlohmann::json settings = nlohmann::json::array();
  for (const char* key : kKeys)
    settings.push_back({{"key", key}, {"value", {{"template", std::string("Effect/") + key}, {"spawnAmount", spawnAmount}}}});
  return settings;
}

class EffectPoolTest : public ::testing::Test, public test::TestWorld {
 protected:
  EffectPoolTest() : TestWorld(0.1f) { Screen(); }
  // Instance is dereferenced right after Instantiate, without a step between, so the manager has
  // to register itself and fill its pools while it is being instantiated.
  EffectPoolingManager& Make(const nlohmann::json& settings) {
    SceneManager::Instantiate(ManagerWith(settings));
    return *EffectPoolingManager::Instance;
  }
  // Gives 0 for an unknown key as well as for a pool whose effects are all out, so an expected 0
  // does not prove that the pool exists.
  size_t Free(const char* key) {
    EffectPool* pool = EffectPoolingManager::Instance->effectPooling.Find(key);
    return pool ? pool->effects.size() : 0;
  }
};

TEST_F(EffectPoolTest, FillsEveryPoolAsleepUnderItsKeyNode) {
  EffectPoolingManager& m = Make(ShippedPools(2));
  EXPECT_NE(world.scene().Find("EffectParent"), nullptr);
  ASSERT_EQ(m.effectPooling.size(), 6u);
  for (const char* key : kKeys) {
    EffectPool* pool = m.effectPooling.Find(key);
    ASSERT_NE(pool, nullptr) << key;
    ASSERT_EQ(pool->effects.size(), 2u) << key;
    GameObject* parent = pool->parent.get();
    EXPECT_EQ(parent->name(), key);
    EXPECT_EQ(parent->parent(), &m.gameObject());
    // (1, 2, 0) is the manager's own position from ManagerWith, so the key node has no offset of
    // its own.
    EXPECT_EQ(parent->transform().position(), (Vector3{1, 2, 0}));
    for (auto& e : pool->effects) {
      EXPECT_FALSE(e->gameObject().activeSelf()) << key;
      EXPECT_EQ(e->gameObject().parent(), parent);
      EXPECT_EQ(e->key, key);
    }
  }
}

TEST_F(EffectPoolTest, DryPoolsGrowByOneAndReturnsQueueFirstInFirstOut) {
  EffectPoolingManager& m = Make(ShippedPools(1));
  // The pool holds one effect: a empties it, and b and c are each made on demand. The free count
  // therefore stays 0 until something is returned.
  EffectPoolingObject* a = m.GetEffectFromPool("GetHeart", Vector2{1, 1});
  EffectPoolingObject* b = m.GetEffectFromPool("GetHeart", 2.0f, 2.0f);
  EffectPoolingObject* c = m.GetEffectFromPool("GetHeart", Vector2{3, 3});
  ASSERT_TRUE(a && b && c);
  EXPECT_NE(a, b);
  EXPECT_NE(b, c);
  EXPECT_EQ(Free("GetHeart"), 0u);
  EXPECT_TRUE(b->gameObject().activeSelf());
  EXPECT_EQ(b->transform().position(), (Vector3{2, 2, 0}));
  c->gameObject().SetParent(nullptr);  // a caller moved it away; it comes home
  // The order of return, b, c, a, differs from the order of taking, so the two draws at the end
  // can tell a queue (b, then c) from a stack (a, then c).
  m.ReturnToPool("GetHeart", b);
  m.ReturnToPool("GetHeart", c);
  m.ReturnToPool("GetHeart", a);
  EXPECT_EQ(Free("GetHeart"), 3u);
  EXPECT_EQ(c->gameObject().parent(), m.effectPooling.Find("GetHeart")->parent.get());
  EXPECT_FALSE(a->gameObject().activeSelf());
  EXPECT_EQ(m.GetEffectFromPool("GetHeart", Vector2{}), b);
  EXPECT_EQ(m.GetEffectFromPool("GetHeart", Vector2{}), c);
}

TEST_F(EffectPoolTest, ADoubleReturnKeepsTheEffectOnce) {
  EffectPoolingManager& m = Make(ShippedPools(1));
  EffectPoolingObject* a = m.GetEffectFromPool("FeedAnimal", Vector2{});
  m.ReturnToPool("FeedAnimal", a);
  m.ReturnToPool("FeedAnimal", a);
  // The effect's own return has to meet the same duplicate check as the manager's. With a second
  // entry in the queue, two later callers would be handed one and the same object.
  a->ReturnToPool();
  EXPECT_EQ(Free("FeedAnimal"), 1u);
  EffectPoolingObject* first = m.GetEffectFromPool("FeedAnimal", Vector2{});
  EffectPoolingObject* second = m.GetEffectFromPool("FeedAnimal", Vector2{});
  EXPECT_NE(first, second);
}

TEST_F(EffectPoolTest, MoneyTextIsSetBeforeShowingAndClearedOnReturn) {
  EffectPoolingManager& m = Make(ShippedPools(1));
  auto* money = dynamic_cast<AnimationTextPoolingObject*>(m.GetEffectFromPool("GetMoney", Vector2{}, "+120"));
  ASSERT_NE(money, nullptr);
  EXPECT_EQ(money->GetText(), "+120");
  Vector3 offset = money->gameObject().FindChild("Holder")->transform().localPosition;
  // The holder is shifted at random to either side of zero, so the bound is on the absolute
  // offset: with a randomPosition.x of 0.5, anything from -0.5 to 0.5 passes.
  EXPECT_LE(std::fabs(offset.x), money->randomPosition.x);
  EXPECT_LE(std::fabs(offset.y), money->randomPosition.y);
  money->ReturnToPool();
  EXPECT_EQ(money->GetText(), "");
  auto* again = dynamic_cast<AnimationTextPoolingObject*>(m.GetEffectFromPool("GetMoney", Vector2{}, "+8"));
  // The pool was filled with one effect, so the second draw must give the same object; an old
  // "+120" would show here if the text were kept.
  EXPECT_EQ(again, money);
  EXPECT_EQ(again->GetText(), "+8");
  EXPECT_NE(m.GetEffectFromPool("GetHeart", Vector2{}, "ignored"), nullptr);  // not a text effect
}

TEST_F(EffectPoolTest, EveryShippedEffectGoesBackWhenItsClipEnds) {
  EffectPoolingManager& m = Make(ShippedPools(1));
  for (const char* key : kKeys) {
    EffectPoolingObject* e = m.GetEffectFromPool(key, Vector2{0, 0}, "+5");
    ASSERT_NE(e, nullptr) << key;
    // One step of 0.1 seconds is too short for a clip to end, so the effect must still be out; the
    // 2 seconds after it are longer than each of the six clips.
    world.Step();
    EXPECT_EQ(Free(key), 0u) << key;
    world.StepSeconds(2.0f);
    EXPECT_EQ(Free(key), 1u) << key;
    EXPECT_FALSE(e->gameObject().activeSelf()) << key;
  }
}

// Pooled effects listen to their clip from the pool's making; being shown again and again must
// not add listeners (each would give the effect back once more).
TEST_F(EffectPoolTest, AnEffectListensToItsClipOnceHoweverOftenItIsShown) {
  EffectPoolingManager& m = Make(ShippedPools(1));
  for (const char* key : {"GetMoney", "GetHeart"}) {
    EffectPool* pool = m.effectPooling.Find(key);
    ASSERT_TRUE(pool && !pool->effects.empty()) << key;
    // Taken from the front of the queue before the effect was ever shown, so the listener count
    // below is that of a sleeping object.
    ClipPlayer* player = pool->effects.front()->gameObject().GetComponent<ClipPlayer>();
    ASSERT_NE(player, nullptr) << key;
    EXPECT_EQ(player->onEvent.Count(), 1u) << key << ": made asleep, already listening";
    for (int round = 0; round < 3; ++round) {
      EffectPoolingObject* e = m.GetEffectFromPool(key, Vector2{0, 0}, "+5");
      ASSERT_NE(e, nullptr) << key;
      EXPECT_EQ(e->gameObject().GetComponent<ClipPlayer>(), player) << key << ": the one effect comes round again";
      world.StepSeconds(2.0f);
      EXPECT_EQ(Free(key), 1u) << key << " round " << round;
    }
    // The count is checked directly because the free count would hide an extra listener: a double
    // return keeps the effect once.
    EXPECT_EQ(player->onEvent.Count(), 1u) << key;
  }
}

TEST_F(EffectPoolTest, UnknownKeysAreLoggedAndChangeNothing) {
  EffectPoolingManager& m = Make(ShippedPools(1));
  LogCapture log;
  EXPECT_EQ(m.GetEffectFromPool("Confetti", Vector2{}), nullptr);
  m.SpawnEffect("Confetti", 2);
  EffectPoolingObject* heart = m.GetEffectFromPool("GetHeart", Vector2{});
  m.ReturnToPool("Confetti", heart);
  // A return under an unknown key must leave the effect as it was, neither hidden nor queued.
  EXPECT_TRUE(heart->gameObject().activeSelf());
  EXPECT_EQ(log.Count("Confetti isn't in effectPooling"), 2);
  EXPECT_EQ(log.Count("Confetti isn't in templateSetting"), 1);
  m.SpawnEffect("GetHeart", 2);
  // The one heart made at the start is still out, since its return failed, so the two spawned here
  // are the whole free count: 0 + 2.
  EXPECT_EQ(Free("GetHeart"), 2u);
}

class EffectPoolFilesTest : public EffectPoolTest {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(root / "Data/Templates/Test");
    // From here templates are looked up in the temporary folder, so the shipped ones are out of
    // reach and a test has to write what it names.
    Paths::SetResourceRoot(root.path());
  }
  void Write(const char* name, const char* json) {
    ASSERT_TRUE(WriteFileAtomic(root / (std::string("Data/Templates/Test/") + name + ".json"), json));
  }
  test::TempDir root;
};

TEST_F(EffectPoolFilesTest, PoolsWithoutAUsableTemplateAreLoggedAndSkipped) {
  Write("NoPool", R"({"name": "Plain", "components": [{"type": "SpriteRenderer"}]})");
  Write("Fine", R"({"name": "Fine", "components": [{"type": "EffectPoolingObject", "fields": {"key": "Fine"}}]})");
  // Capturing starts before Make because the pools are filled, and skipped, during that call.
  LogCapture log;
  EffectPoolingManager& m = Make(nlohmann::json::parse(R"([
    {"key": "Missing", "value": {"template": "Test/Absent", "spawnAmount": 1}},
    {"key": "Plain", "value": {"template": "Test/NoPool", "spawnAmount": 2}},
    {"key": "Fine", "value": {"template": "Test/Fine", "spawnAmount": 1}}])"));
  world.Step();
  EXPECT_TRUE(log.Contains("pool 'Missing' skipped"));
  EXPECT_TRUE(log.Contains("pool 'Plain' skipped"));
  EXPECT_EQ(m.effectPooling.size(), 1u);
  EXPECT_EQ(m.GetEffectFromPool("Plain", Vector2{}), nullptr);
  EXPECT_NE(m.GetEffectFromPool("Fine", Vector2{}), nullptr);
  // A skipped pool must not leave its empty key node under the manager either.
  EXPECT_EQ(m.gameObject().FindChild("Plain"), nullptr);
}

TEST_F(EffectPoolFilesTest, ParticleEffectsGoBackWhenTheirParticlesStop) {
  Write("Puff", R"({"name": "Puff", "components": [
      {"type": "ParticleEffectPoolingObject", "fields": {"key": "Puff"}},
      {"type": "ParticleSystem", "fields": {"duration": 0.2, "burstCount": 3, "emissionRate": 0,
                                            "startLifetime": 0.3}}]})");
  EffectPoolingManager& m = Make(nlohmann::json::parse(R"([{"key": "Puff", "value": {"template": "Test/Puff"}}])"));
  EffectPoolingObject* puff = m.GetEffectFromPool("Puff", Vector2{});
  ASSERT_NE(puff, nullptr);
  // Emission lasts 0.2 seconds and a particle lives 0.3, so the effect is over at about 0.5. Two
  // steps (0.2) are too early, and seven in all (0.7) are past the end.
  world.Step(2);
  EXPECT_TRUE(puff->gameObject().activeSelf());
  world.Step(5);
  EXPECT_FALSE(puff->gameObject().activeSelf());
  EXPECT_EQ(Free("Puff"), 1u);
  EXPECT_EQ(m.GetEffectFromPool("Puff", Vector2{}), puff);  // and plays again
  EXPECT_TRUE(puff->gameObject().GetComponent<ParticleSystem>()->isPlaying());
}

TEST(ParticleCloseWhenFinishTest, HidesItsObjectAfterDurationPlusLifetime) {
  test::TestWorld world(0.1f);
  GameObject& go = world.Create("Sparks");
  // The object sleeps while it is put together, so the duration and lifetime are already set when
  // the components first wake.
  go.SetActive(false);
  auto& ps = go.AddComponent<ParticleSystem>();
  ps.duration = 0.5f;
  ps.startLifetime = {0.2f, 0.4f};
  go.AddComponent<ParticleCloseWhenFinish>();
  go.SetActive(true);
  // The wait is 0.5 plus the longest lifetime, 0.4, so 0.9 seconds: still shown after 8 steps
  // (0.8), hidden after 10 (1.0). Counting with the shortest lifetime, 0.2, would hide it at 0.7
  // and fail the first check.
  world.Step(8);
  EXPECT_TRUE(go.activeSelf());
  world.Step(2);
  EXPECT_FALSE(go.activeSelf());
  go.SetActive(true);  // shown again: the wait starts over
  // Five steps are 0.5 seconds, well inside a fresh wait of 0.9; a wait carried over from the
  // first showing would already be over.
  world.Step(5);
  EXPECT_TRUE(go.activeSelf());
}

}  // namespace
}  // namespace zeve

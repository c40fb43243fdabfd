// The click keys the scenes hand to the achievements (the Open button's, the tip jar's) each
// reach their achievement in the shipped data, and only that one.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "Engine/Core/Paths.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Tessarets/Achievement/AchievementDataSO.h"
#include "Scripts/Tessarets/Achievement/AchievementManager.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"
#include "support/TestWorld.h"

namespace {

// Parsing is told not to throw: a missing or malformed file yields a discarded value, in which
// FieldsOf finds nothing, so the test stops at a null check.
nlohmann::json ReadScene(const std::string& scene) {
  std::ifstream in(zeve::Paths::DataPath("Scenes/" + scene + ".json"));
  return nlohmann::json::parse(in, nullptr, false);
}

// The fields of the first component of that type anywhere in the scene.
const nlohmann::json* FieldsOf(const nlohmann::json& node, const std::string& type) {
  // Static, because list returns it by reference and the loops iterate over it after the lambda
  // has returned.
  static const nlohmann::json kNone = nlohmann::json::array();
  auto list = [&node](const char* key) -> const nlohmann::json& {
    auto it = node.find(key);
    return it != node.end() && it->is_array() ? *it : kNone;
  };
  // A node's own components are searched before its children, depth first. The result points into
  // the given document, which must outlive it.
  for (const nlohmann::json& c : list("components"))
    if (c.value("type", "") == type && c.contains("fields")) return &c["fields"];
  for (const char* key : {"children", "objects"})
    for (const nlohmann::json& child : list(key))
      if (const nlohmann::json* f = FieldsOf(child, type)) return f;
  return nullptr;
}

TEST(ShippedClickKeys, EachKeyReachesItsOwnAchievement) {
  zeve::test::TestWorld world;
  ASSERT_EQ(zeve::AssetDatabase::LoadFrom(zeve::Paths::DataPath("Assets")), 0);
  const nlohmann::json main = ReadScene("MainScene"), ui = ReadScene("UIScene");
  const nlohmann::json* table = FieldsOf(main, "AchievementManager");
  ASSERT_NE(table, nullptr);
  // Only the manager's fields are taken from the scene, so it runs with the shipped achievement
  // table but without the scene's other objects.
  nlohmann::json managerObject = {{"name", "Achievements"},
                                  {"components", {{{"type", "AchievementManager"}, {"fields", *table}}}}};
  zeve::GameObject* go = zeve::SceneManager::Instantiate(managerObject);
  ASSERT_NE(go, nullptr);
  auto* manager = go->GetComponent<AchievementManager>();
  struct Case {
    const char* scene;
    const nlohmann::json* fields;
    const char* field;
    const char* achievement;
  };
  const Case cases[] = {{"UIScene", FieldsOf(ui, "OpenAndCloseRestaurantButtonUI"), "openZeve", "Achievement_OpenCafe"},
                        {"MainScene", FieldsOf(main, "InventoryManager"), "clickJarSO", "Achievement_TipJarClick"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.achievement);
    // Null means no component of that type with fields was found in the scene; it has to be caught
    // before fields is read.
    ASSERT_NE(c.fields, nullptr) << c.scene;
    const std::string key = c.fields->value(c.field, "");
    const auto* kind = zeve::AssetDatabase::Get<Tessarets::FurnitureData::FurnitureBaseSO>(key);
    ASSERT_NE(kind, nullptr) << c.field << " names no furniture kind: '" << key << "'";
    // Without this the first case's achievement would still be unlocked during the second, and the
    // comparison below would fail.
    for (auto* a : manager->AllAchievements()) a->isUnlocked = false;
    manager->updateAchievement.Invoke(AchievementManager::AchievementType::Click, {kind, nullptr});
    // Tests both directions: the named achievement must be unlocked and the others must not, so a
    // key that reaches two fails.
    for (auto* a : manager->AllAchievements())
      EXPECT_EQ(a->isUnlocked, a->name() == c.achievement) << a->name();
  }
}

}  // namespace

/*
 * Checks two singleton bases through creation, replacement and destruction. One has an Instance
 * pointer that follows the newest component; the other makes its own object on request and keeps
 * it against later ones. Destroyed objects are looked at only after a Step.
 */
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

#include <gtest/gtest.h>

#include "Scripts/Utilities/SingletonFolder/SingletonDontDestroyOnLoad.h"
#include "support/TestWorld.h"

namespace {

class Manager : public Singleton<Manager> {};

TEST(SingletonTest, LastCreatedWinsAndDestroyingAReplacedOneKeepsTheNewOne) {
  zeve::test::TestWorld w;
  EXPECT_EQ(Manager::Instance, nullptr);
  auto& first = w.Create("first").AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance, &first);
  auto& second = w.Create("second").AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance, &second);
  zeve::Object::Destroy(&first.gameObject());
  w.Step();
  EXPECT_EQ(Manager::Instance, &second) << "the replaced manager must not clear the live one";
  zeve::Object::Destroy(&second.gameObject());
  w.Step();
  EXPECT_EQ(Manager::Instance, nullptr);
}

namespace Shop {
class Keeper : public SingletonDontDestroyOnLoad<Keeper> {};
}  // namespace Shop

TEST(SingletonTest, SelfCreatingBaseMakesOneSurvivingObject) {
  zeve::test::TestWorld w;
  Shop::Keeper* k = Shop::Keeper::Instance();
  ASSERT_NE(k, nullptr);
  // The type's full name, namespaces included, becomes the object name, with dots between its
  // parts.
  EXPECT_EQ(k->gameObject().name(), "(anonymous namespace).Shop.Keeper(Instance)");
  EXPECT_EQ(k->gameObject().scene()->name(), zeve::SceneManager::kDontDestroyOnLoad);
  EXPECT_TRUE(Shop::Keeper::HasInstance());
  // A later duplicate destroys itself.
  auto& dup = w.Create("dup");
  dup.AddComponent<Shop::Keeper>();
  // The Ref turns false once the object is gone, while the plain reference would dangle after the
  // Step.
  zeve::Ref<zeve::GameObject> dupRef(&dup);
  w.Step();
  EXPECT_FALSE(dupRef);
  EXPECT_EQ(Shop::Keeper::Instance(), k);
}

}  // namespace

/*
 * Checks the two kinds of EnabledRegistry on plain members first, then the engine lists of
 * cameras, lights, renderers and colliders through real components. The unordered kind trades
 * order for a removal that moves one member, and relies on each member's slot to know its place;
 * the ordered kind keeps join order or a sort by key.
 */
#include "Engine/Core/EnabledRegistry.h"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light2D.h"
#include "Engine/Render/SpriteRenderer.h"
#include "support/TestWorld.h"

using namespace zeve;
using zeve::test::TestWorld;

namespace {

// The unordered list records the member's position in slot, which must therefore live as long as
// the member is listed. The ordered list is never handed the slot.
struct Member {
  int key = 0;
  RegistrySlot slot;
};
using Unordered = EnabledRegistry<Member, RegistryOrder::Unordered>;
using InOrder = EnabledRegistry<Member, RegistryOrder::InOrder>;

TEST(EnabledRegistryTest, UnorderedFillsTheHoleWithTheLastAndKeepsEverySlotTrue) {
  Unordered list;
  Member a, b, c, d;
  for (Member* m : {&a, &b, &c, &d}) EXPECT_TRUE(list.Add(m, m->slot));
  EXPECT_FALSE(list.Add(&b, b.slot));
  EXPECT_TRUE(list.Remove(a.slot));
  // Removing a from [a, b, c, d] leaves a hole at index 0, which d, the last, fills.
  EXPECT_EQ(list.items(), (std::vector<Member*>{&d, &b, &c}));
  EXPECT_FALSE(list.Remove(a.slot));
  EXPECT_TRUE(list.Remove(c.slot));  // the moved member's slot still finds it
  EXPECT_TRUE(list.Remove(d.slot));
  EXPECT_EQ(list.items(), (std::vector<Member*>{&b}));
  // Removing d from [d, b] moved b from index 1 to 0, and its slot must have followed.
  EXPECT_EQ(b.slot.index, 0);
  EXPECT_FALSE(a.slot.listed());
}

TEST(EnabledRegistryTest, InOrderKeepsTheJoinOrderAndSortsStably) {
  InOrder list;
  Member a, b, c, d;
  a.key = c.key = 2;
  b.key = d.key = 1;
  auto less = [](const Member* x, const Member* y) { return x->key < y->key; };
  for (Member* m : {&a, &b, &c, &d}) EXPECT_TRUE(list.AddSorted(m, less));
  EXPECT_FALSE(list.Add(&c));
  // Keys are a2, b1, c2, d1: an equal key goes behind those already there, so d lands after b and
  // c after a.
  EXPECT_EQ(list.items(), (std::vector<Member*>{&b, &d, &a, &c}));
  // Changing a key does not move the member by itself; KeepSorted puts b, now 3, behind the two
  // 2s, while a stays ahead of c.
  b.key = 3;
  list.KeepSorted(less);
  EXPECT_EQ(list.items(), (std::vector<Member*>{&d, &a, &c, &b}));
  EXPECT_TRUE(list.Remove(&a));
  EXPECT_FALSE(list.Remove(&a));
  EXPECT_EQ(list.items(), (std::vector<Member*>{&d, &c, &b}));
}

// The engine's lists follow their members: enabled on an active object is listed, disabled,
// deactivated or destroyed is not.
TEST(EnabledRegistryTest, ComponentsLeaveTheirListWhenDisabledOrDestroyed) {
  TestWorld w;
  auto& cams = w.Create("Cams");
  auto& far = cams.AddComponent<Camera>();
  auto& near = w.Create("Near").AddComponent<Camera>();
  // The camera that joined first gets the greater depth, so join order alone would give the wrong
  // answer.
  far.depth = 2;
  near.depth = 1;
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&near, &far})) << "a changed depth reorders";

  auto& lit = w.Create("Lit");
  auto& first = lit.AddComponent<Light2D>();
  auto& second = w.Create("Second").AddComponent<Light2D>();
  auto& sprite = w.Create("Sprite").AddComponent<SpriteRenderer>();
  auto& box = w.Create("Box").AddComponent<BoxCollider2D>();
  EXPECT_EQ(Light2D::All(), (std::vector<Light2D*>{&first, &second}));
  EXPECT_EQ(Renderer::All(), (std::vector<Renderer*>{&sprite}));
  EXPECT_EQ(Physics2D::ColliderCount(), 1u);

  first.SetEnabled(false);
  first.SetEnabled(true);
  EXPECT_EQ(Light2D::All(), (std::vector<Light2D*>{&second, &first})) << "re-enabled joins at the end";
  sprite.gameObject().SetActive(false);
  box.SetEnabled(false);
  // Destroying the object must take its camera out of the list too, but only the Step that follows
  // carries the destruction out.
  Object::Destroy(&cams);
  w.Step();
  EXPECT_TRUE(Renderer::All().empty());
  EXPECT_EQ(Physics2D::ColliderCount(), 0u);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&near}));
}

}  // namespace

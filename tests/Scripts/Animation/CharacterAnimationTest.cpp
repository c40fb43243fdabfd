// A character's facing, its layers' sorting, its sit state and the looks it wears.
#include <gtest/gtest.h>

#include "Engine/Render/Clip.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Scripts/AI/AIMove.h"
#include "Scripts/Animation/CharacterAnimation.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Character/Customer/CharacterDataSO.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "support/TestWorld.h"
#include "tests/Scripts/Assetry/AssetryFixture.h"

namespace {
using namespace zeve;
using zeve::test::TestWorld;

// The position in layers is the link between the helper and the tests, which read 1 as the body, 5
// as the hat and 6 as the dish. The world owns what the pointers lead to.
struct Figure {
  GameObject* root;
  CharacterAnimation* animation;
  AIMove* move;
  SpriteRenderer* layers[7];  // back hair, body, cloth, face, front hair, hat, dish
};

// A character with a clip player and, for an employee, the six extra layers.
Figure MakeFigure(TestWorld& world, bool employee, const char* name = "Figure") {
  // Value initialisation leaves the layers a customer does not have as null, so tests on a
  // customer may only touch index 1.
  Figure f{};
  f.root = &world.Create(name);
  f.root->AddComponent<ClipPlayer>();
  f.move = &f.root->AddComponent<AIMove>();
  f.animation = &f.root->AddComponent<CharacterAnimation>();
  CharacterAnimation& a = *f.animation;
  a.clipPlayer = f.root->GetComponent<ClipPlayer>();
  a.aiMove = f.move;
  const char* names[] = {"BackHair", "Body", "Cloth", "Face", "FrontHair", "Hat", "Dish"};
  // Listed in the same order as the names above and as Figure::layers. One loop index runs through
  // all three, so a change of order in one has to be made in the others.
  SceneRef<SpriteRenderer>* refs[] = {&a.backHairSpriteRenderer, &a.characterSpriteRenderer, &a.clothSpriteRenderer,
                                      &a.faceSpriteRenderer,     &a.frontHairSpriteRenderer, &a.hatSpriteRenderer,
                                      &a.dishSpriteRenderer};
  for (int i = 0; i < 7; ++i) {
    // A customer gets the body layer alone; the other six references on its animation stay unset.
    if (!employee && i != 1) continue;
    f.layers[i] = &world.Create(names[i], f.root).AddComponent<SpriteRenderer>();
    *refs[i] = f.layers[i];
  }
  if (employee) f.move->characterWorkBehavior = &f.root->AddComponent<CharacterWorkBehavior>();
  return f;
}

// The velocity is scaled to length 1 before it is judged, so speed hardly matters: (0.0005,
// -0.0005) still gives (0.7071, -0.7071), while 1e-7 counts as standing. In (3, 0.002) the scaled
// y is about 0.00067, under 0.001, and becomes 0. The layers flip when the facing points to
// negative x.
TEST(CharacterFacing, FromVelocity) {
  struct Case {
    Vector3 velocity;
    Vector2 facing;
    bool flipped;
  };
  const Case cases[] = {
      {{0.0005f, -0.0005f, 0}, {0.707107f, -0.707107f}, false},  // slow, but a direction still
      {{1e-7f, 0, 0}, {0, -1}, false},                           // standing: faces down
      {{0, 0, 0}, {0, -1}, false},
      {{-1, 0, 0}, {-1, 0}, true},
      {{0, 2, 0}, {0, 1}, false},
      {{3, 0.002f, 0}, {1, 0}, false},  // a y component under 0.001 of the unit counts as 0
      {{-1, -1, 0}, {-0.707107f, -0.707107f}, true},
  };
  for (const Case& c : cases) {
    Vector2 got = CharacterAnimation::FacingFromVelocity(c.velocity);
    EXPECT_NEAR(got.x, c.facing.x, 1e-4f) << c.velocity.x << "," << c.velocity.y;
    EXPECT_NEAR(got.y, c.facing.y, 1e-4f) << c.velocity.x << "," << c.velocity.y;
  }
  // The same rule on a walking figure, layers flipped together.
  TestWorld world;
  Figure f = MakeFigure(world, true);
  // One figure walks the cases in turn, so (0, 2, 0) straight after (-1, 0, 0) also shows the flip
  // being taken back.
  for (const Case& c : cases) {
    // The target lies a hundred times the velocity away and the speed equals its length, so the
    // figure moves with the velocity of the case and does not arrive within the single step.
    f.move->SetDestination(f.root->transform().position() + c.velocity * 100.0f);
    f.move->speed = c.velocity.Length();
    world.Step();
    if (c.velocity.Length() < 0.01f) continue;  // too slow to leave a mark in one frame
    EXPECT_EQ(f.layers[1]->flipX, c.flipped) << c.velocity.x;
    EXPECT_EQ(f.layers[5]->flipX, c.flipped) << "the hat turns with the body";
  }
}

// The figure stands on cell 2. A target on cell 1 turns it right, one on cell 3 turns it left, and
// one on its own cell gives right as well.
TEST(CharacterFacing, LookAtCharacterAndFixedDirections) {
  TestWorld world;
  auto& grid = world.Create("Grid").AddComponent<Grid::GridSystem>();
  for (int x = 0; x < 4; ++x) {
    Grid::GridCellData& cell = grid.gridCellDataDictionary[{x, 0}];
    cell.gridPosition = {x, 0};
    cell.centerPosition = Grid::GridSystem::GetWorldPosition({x, 0});
  }
  Figure f = MakeFigure(world, false);
  f.root->transform().localPosition = Grid::GridSystem::GetWorldPosition({2, 0});
  struct Case {
    int targetX;
    Directions want;
  } cases[] = {{2, Directions::Right}, {1, Directions::Right}, {3, Directions::Left}};
  for (auto c : cases) {
    // No step follows, so the direction and the flip are set within the call. The call also leaves
    // isCanFacing false.
    f.animation->LookAtCharacter({c.targetX, 0});
    EXPECT_EQ(f.animation->directions, c.want) << c.targetX;
    EXPECT_FALSE(f.animation->isCanFacing);
    EXPECT_EQ(f.layers[1]->flipX, c.want == Directions::Left);
  }
}

// An employee's layers start from 100 * (index + 1), so the body with offset 10 is at 110 for
// index 0 and at 410 for index 3. The offsets end at 40, so the layers of neighbouring indexes do
// not mix. A customer's body runs the other way, at -100 - index.
TEST(CharacterSorting, OrdersByIndexAndKind) {
  TestWorld world;
  Figure customer = MakeFigure(world, false, "Customer");
  Figure employee = MakeFigure(world, true, "Employee");
  struct Case {
    int index;
    int customerBody;
    int employee[7];
  } cases[] = {{0, -100, {105, 110, 115, 120, 125, 130, 140}}, {3, -103, {405, 410, 415, 420, 425, 430, 440}}};
  for (const Case& c : cases) {
    customer.animation->SetSortingOrderIndex(c.index);
    employee.animation->SetSortingOrderIndex(c.index);
    EXPECT_EQ(customer.layers[1]->sortingOrder, c.customerBody);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(employee.layers[i]->sortingOrder, c.employee[i]) << c.index << " " << i;
  }
}

// From behind the dish is held on the far side of the body; in profile it is held out in front,
// towards where the figure looks.
TEST(CharacterSorting, TheDishGoesBehindTheBodyOnlyWhileFacingAwayAndForwardInProfile) {
  TestWorld world;
  Figure f = MakeFigure(world, true);
  f.layers[6]->transform().localPosition = {0.02f, 0.47f, 0};
  // Index 2 gives a base of 300: the body sits at 310 and the dish normally at 340. Facing away
  // the dish drops to 300, below the back hair at 305 too.
  f.animation->SetSortingOrderIndex(2);
  // The larger part of the velocity decides: (-1, 2) counts as facing away, (-2, 1) as profile. In
  // profile the dish moves 0.09 towards the facing, from 0.02 to 0.11 or to -0.07. Standing still
  // puts it back at 340 and 0.02.
  struct Case {
    Vector3 velocity;
    int dish;
    float dishX;
  } cases[] = {{{0, 1, 0}, 300, 0.02f},  {{0, -1, 0}, 340, 0.02f}, {{1, 0, 0}, 340, 0.11f},
               {{-1, 2, 0}, 300, 0.02f}, {{-2, 1, 0}, 340, -0.07f}, {{0, 0, 0}, 340, 0.02f}};
  for (const Case& c : cases) {
    f.move->SetDestination(f.root->transform().position() + c.velocity * 100.0f);
    f.move->speed = c.velocity.Length();
    world.Step();
    EXPECT_EQ(f.layers[6]->sortingOrder, c.dish) << c.velocity.x << "," << c.velocity.y;
    // The same figure runs through the cases, so the shift must be taken from the resting 0.02
    // each time. Added to the last position, it would pile up from case to case.
    EXPECT_NEAR(f.layers[6]->transform().localPosition.x, c.dishX, 1e-4) << c.velocity.x << "," << c.velocity.y;
    EXPECT_FLOAT_EQ(f.layers[6]->transform().localPosition.y, 0.47f);
    EXPECT_EQ(f.layers[1]->sortingOrder, 310) << "the body keeps its order";
  }
}

TEST(CharacterStates, SitRefusesToLeaveUntilItsEndClipHasPlayed) {
  TestWorld world;
  Figure f = MakeFigure(world, false);
  // Hands ownership of the clip to Clip::Add and passes on what it returns for use in a clip list.
  auto clip = [](const char* name, float length) {
    auto c = std::make_unique<Clip>();
    c->name = name;
    c->length = length;
    return Clip::Add(std::move(c));
  };
  f.animation->sit.starSit.clips = {clip("TestSitDown", 0.1f)};
  f.animation->sit.endSit.clips = {clip("TestStandUp", 0.2f)};
  world.Step();
  CharacterAnimation& a = *f.animation;
  ASSERT_TRUE(a.stateMachine.TrySetState(&a.sit));
  // The refused request is also what starts the stand-up, so TrySetState changes the sit state
  // even though it returns false.
  EXPECT_FALSE(a.stateMachine.TrySetState(&a.move)) << "asked to go, it stands up first";
  EXPECT_TRUE(a.sit.isLeaving());
  EXPECT_FALSE(a.stateMachine.TrySetState(&a.move)) << "still standing up";
  // The stand-up lasts 0.2 seconds. After 0.1 the figure is still in sit; after 0.25 in all the
  // clip is over.
  world.StepSeconds(0.1f);
  EXPECT_EQ(a.stateMachine.current(), &a.sit);
  world.StepSeconds(0.15f);
  // The move asked for earlier is not remembered: the figure ends in idle, and move has to be
  // requested again.
  EXPECT_EQ(a.stateMachine.current(), &a.idle) << "the stand-up's end forces the default state";
  EXPECT_TRUE(a.stateMachine.TrySetState(&a.move));
}

// A value past either end is pulled to the nearest valid one, so 9 ends in interactState and -2 in
// idleWithFood. Values in range, such as 1 and 3, pass without a warning.
TEST(CharacterStates, AMoveValueOutOfRangeIsClampedWithAWarning) {
  TestWorld world;
  Figure f = MakeFigure(world, false);
  world.Step();
  CharacterAnimation& a = *f.animation;
  struct Case {
    int value;
    MachineState* want;
    bool warns;
  } cases[] = {{1, &a.move, false}, {9, &a.interactState, true}, {-2, &a.idleWithFood, true}, {3, &a.blankState, false}};
  for (const Case& c : cases) {
    // A new capture for each case keeps the warning of one case from counting in the next.
    LogCapture log;
    a.PlayMoveAnimation(static_cast<MoveAnimation>(c.value));
    EXPECT_EQ(a.stateMachine.current(), c.want) << c.value;
    EXPECT_EQ(log.Contains("out of range"), c.warns) << c.value;
  }
}

// Two customers and two looks. Both looks name the same picture, so the body's sprite shows that a
// figure is dressed but not in which look; tests tell the looks apart by characterDataSo, users
// and holds.
class CustomerLookTest : public zeve::test::AssetryFixture {
 protected:
  void SetUp() override {
    AssetryFixture::SetUp();
    Write("Assets/Customer/A/Idle_0.svg", R"(<svg width="48" height="96"></svg>)");
    Write("Assets/Customer/A.json", R"({"Idle": {"0": "Customer/A/Idle_0.svg"}, "Body": {"Idle_0": "Customer/A/Idle_0.svg"}})");
    Write("Assets/Customer/B.json", R"({"Idle": {"0": "Customer/A/Idle_0.svg"}})");
    lookA.spriteSetAssetReference = AssetKey("Assets/Customer/A.json");
    lookB.spriteSetAssetReference = AssetKey("Assets/Customer/B.json");
    MakeReady();
    for (int i = 0; i < 2; ++i) figures[i] = MakeFigure(world, false, i ? "Two" : "One");
    world.Step();
  }
  // Counts the loader's holds on the look's own JSON file, which is separate from the number of
  // figures using the look.
  int Holds(const CharacterDataSO& look) const {
    return manager->assetLoader()->HoldCount(look.spriteSetAssetReference.key());
  }
  // Reads layer 1, the only one a customer has.
  const Sprite* BodyOf(int i) const { return figures[i].layers[1]->sprite; }

  CharacterDataSO lookA, lookB;
  Figure figures[2];
};

TEST_F(CustomerLookTest, UsersAreCountedAndALookReleasedBeforeItsLoadDressesNobody) {
  CharacterAnimation& one = *figures[0].animation;
  CharacterAnimation& two = *figures[1].animation;
  // Two customers share look A: one load; the first release keeps it, the second unloads.
  one.SetupCharacterDataSo(&lookA);
  // The second request adds a user but no second hold: after settling there are two users and one
  // hold.
  two.SetupCharacterDataSo(&lookA);
  Settle();
  EXPECT_EQ(lookA.ObjectUseAsset().size(), 2u);
  EXPECT_EQ(Holds(lookA), 1);
  EXPECT_NE(BodyOf(0), nullptr) << "dressed in the look's Idle/0";
  one.UnloadCharacterDataSo();
  EXPECT_TRUE(lookA.CheckAssetReference());
  two.UnloadCharacterDataSo();
  EXPECT_FALSE(lookA.CheckAssetReference());
  EXPECT_EQ(Holds(lookA), 0);

  // Released before the load answers: no user count stays, the pooled body is not dressed.
  figures[0].layers[1]->sprite = nullptr;
  // The body was emptied just before, so a sprite found on it later could only come from the load
  // withdrawn here.
  one.SetupCharacterDataSo(&lookA);
  one.UnloadCharacterDataSo();
  Settle();
  // The extra step gives a late answer a frame in which it could still dress the body.
  world.Step();
  EXPECT_EQ(BodyOf(0), nullptr);
  EXPECT_FALSE(lookA.CheckAssetReference());
  EXPECT_EQ(Holds(lookA), 0);

  // Dressed again before the first look answered: only the second look sticks and A is let go.
  one.SetupCharacterDataSo(&lookA);
  // Nobody calls UnloadCharacterDataSo for look A here, so setting up look B has to give up A's
  // pending request by itself.
  one.SetupCharacterDataSo(&lookB);
  Settle();
  world.Step();
  EXPECT_EQ(one.characterDataSo, &lookB);
  EXPECT_FALSE(lookA.CheckAssetReference()) << "the replaced look holds no user";
  EXPECT_EQ(Holds(lookA), 0);
  EXPECT_EQ(lookB.ObjectUseAsset().size(), 1u);
}

}  // namespace

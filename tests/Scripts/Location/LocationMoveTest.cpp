// Moving the café: the backdrop takes the new location's pictures, and its extra land changes
// only once the screen transition has covered the world.
#include <gtest/gtest.h>

#include "Engine/Core/Paths.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Background/BackgroundManager.h"
#include "Scripts/Location/LocationManager.h"
#include "Scripts/UI/Transition/TransitionUI.h"
#include "support/TestWorld.h"
#include "tests/Scripts/Background/BackdropRig.h"

namespace zeve {
namespace {

// Builds the café from the backdrop rig's scene objects and watches two of its sprites: the extra
// land on the right and the front picture.
class LocationMoveTest : public ::testing::Test, public test::TestWorld {
 protected:
  void SetUp() override {
    Screen();
    // The assets come before the rig, whose objects refer to them, and one step lets the new
    // components start before Instance is read.
    AssetDatabase::LoadFrom(Paths::DataPath("Assets/Location"));
    for (const auto& obj : test::BackdropRig()) SceneManager::Instantiate(obj);
    transition = &world.Create("Transition").AddComponent<TransitionUI>();
    world.Step();
    locations = LocationManager::Instance;
    ASSERT_NE(locations, nullptr);
    GameObject* background = GameObject::Find("Background");
    land = background->FindChild("RightMoreLand1")->GetComponent<SpriteRenderer>();
    front = background->FindChild("Front")->GetComponent<SpriteRenderer>();
    hillside = AssetDatabase::Find<LocationDataSO>("Hillside");
    seaside = AssetDatabase::Find<LocationDataSO>("Seaside");
    ASSERT_TRUE(hillside && seaside);
    // Puts Hillside's land in place first, so the test knows which picture must survive until the
    // screen is covered.
    BackgroundManager::Instance->SetLocationMoreLand(hillside);
  }

  TransitionUI* transition = nullptr;
  LocationManager* locations = nullptr;
  SpriteRenderer *land = nullptr, *front = nullptr;
  LocationDataSO *hillside = nullptr, *seaside = nullptr;
};

TEST_F(LocationMoveTest, TheNewLandWaitsForTheCoveredScreen) {
  // The current location changes within the call; only the land waits for the transition.
  locations->SetCurrentLocation(seaside);
  EXPECT_EQ(locations->currentLocation.get(), seaside);
  EXPECT_TRUE(transition->IsCovering());
  EXPECT_EQ(land->sprite, hillside->moreLand1) << "still in view: the old land stays";
  // A tenth of a second past the covering animation, so the land has been swapped by now.
  world.StepSeconds(transition->inAnimationDuration + 0.1f);
  EXPECT_EQ(land->sprite, seaside->moreLand1);
  world.StepSeconds(2.0f);
  EXPECT_EQ(front->sprite, locations->GetBackgroundSprite(Season::Summer, TimePeriod::Day)->frontSprite);
  // Summer's daytime picture is entry 2 of the location's day backgrounds.
  EXPECT_EQ(front->sprite, seaside->dayBackgrounds[2].frontSprite);

  locations->SetCurrentLocationNoTransition(hillside);
  EXPECT_EQ(land->sprite, hillside->moreLand1) << "without a transition the land changes at once";
  // Fails only if a transition is both running and covering, so one that is merely finishing is
  // allowed.
  EXPECT_FALSE(transition->IsRunning() && transition->IsCovering());
}

}  // namespace
}  // namespace zeve

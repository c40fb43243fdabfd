// The farm templates bind the pieces' harvest colliders: off until the product is ready.
#include <gtest/gtest.h>

#include "tests/Scripts/Farm/FarmWorld.h"

namespace farmtest {
namespace {

// One world holds all five pieces, and the collect setter is called on each directly, so no
// watering or growing is needed to reach the ready state.
TEST(FarmTemplateTest, EveryFarmPiecesHarvestColliderIsOnOnlyWhileItsProductIsReady) {
  FarmWorld w;
  struct Case {
    const char* kind;
    int column, row;
  };
  const Case cases[] = {{"801_Plant_Wheat", 0, 1}, {"807_Animal_Hen", 2, 1}, {"808_Animal_Cow", 4, 1},
                        {"809_Animal_Oyster", 0, 3}, {"810_Animal_FishPond", 4, 3}};
  for (const auto& [kind, column, row] : cases) {
    SCOPED_TRACE(kind);
    // The kind's name picks the spawn helper, and Spawn casts to that concrete class:
    // "801_Plant_Wheat" must go through Plot, the "Animal" kinds through Stable.
    const bool plot = std::string(kind).find("Plant") != std::string::npos;
    Furniture::BaseClass::FarmInteractFurniture* piece = nullptr;
    zeve::BoxCollider2D* collider = nullptr;
    if (plot) {
      PlantPlotFurniture& p = w.Plot(kind, column, row);
      collider = p.collider2D.Get(p);
      piece = &p;
    } else {
      AnimalStableFurniture& s = w.Stable(kind, column, row);
      collider = s.collider2D.Get(s);
      piece = &s;
    }
    // The collider is read after a full step, so it must still be off once a frame has run.
    w.world.Step();
    ASSERT_NE(collider, nullptr) << "the template binds it";
    EXPECT_FALSE(collider->enabled());
    // The casts hold because the same flag chose the concrete type above.
    if (plot)
      static_cast<PlantPlotFurniture*>(piece)->SetCanCollectPlantProduct();
    else
      static_cast<AnimalStableFurniture*>(piece)->SetCanCollectAnimalProduct();
    EXPECT_TRUE(collider->enabled());
  }
}

}  // namespace
}  // namespace farmtest

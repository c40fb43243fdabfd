// A chair's armrest and marker: the armrest shows the colour's picture and is drawn in front of
// the row's characters (a seated customer sits behind the arm, in front of the seat), follows a
// repaint, a turn and the see-through preview; the marker is drawn over the row's characters.
#include <gtest/gtest.h>

#include "Engine/Render/SortingLayers.h"
#include "Scripts/Furniture/NotInteract/ChairFurniture.h"
#include "Scripts/Utilities/Helper/SortingOrderByGird.h"
#include "tests/Scripts/Building/System/BuildingWorld.h"

namespace {
using Furniture::NotInteract::ChairFurniture;
using Tessarets::FurnitureData::ChairSO;
using Utilities::SortingOrderByGird;

const char* kChairs = R"({"assets": [
  {"type": "ChairSO", "name": "112_Chair_Arm_Test", "fields": {"furnitureCategoryBase": "Chair", "zoneCanPlace": ["Diner"],
    "furnitureSpriteList": ["Furniture/Chair/112_Chair_Arm_0.svg", "Furniture/Chair/112_Chair_Arm_1.svg", "Furniture/Chair/112_Chair_Arm_2.svg"],
    "armrestSpriteList": ["Furniture/Chair/112_Chair_Arm_0_Armrest.svg", "Furniture/Chair/112_Chair_Arm_1_Armrest.svg",
      "Furniture/Chair/112_Chair_Arm_2_Armrest.svg"]}}
]})";

TEST(ChairArmrestTest, TheArmrestShowsItsColourInFrontOfTheSitterAndFollowsRepaintsTurnsAndThePreview) {
  buildingtest::BuildingWorld w{kChairs};
  ChairSO* kind = buildingtest::A<ChairSO>("112_Chair_Arm_Test");
  kind->furnitureColorIndex = 1;
  auto& chair = *dynamic_cast<ChairFurniture*>(w.Spawn("Chair", "112_Chair_Arm_Test", 3, 1));
  zeve::SpriteRenderer* arm = chair.armrestSpriteRenderer.Get(chair);
  InteractCounterEffect* marker = chair.interactCounterEffect.Get(chair);
  ASSERT_TRUE(arm && marker) << "the template wires the armrest and the marker";
  EXPECT_EQ(arm->sprite, kind->armrestSpriteList[1]);
  EXPECT_TRUE(arm->enabled());

  // Row 1's layers: the seat below the sitter, the arm above, the marker above the sitter.
  const Grid::GridPosition row{3, 1};
  const std::string& sitter = SortingOrderByGird::GetSortingLayerNameCharacter(row);
  EXPECT_EQ(arm->sortingLayerName(), SortingOrderByGird::GetSortingLayerNameFrontFurniture(row));
  EXPECT_EQ(arm->sortingOrder, 0);
  EXPECT_LT(zeve::SortingLayers::IndexOf(chair.MainSprite()->sortingLayerName()), zeve::SortingLayers::IndexOf(sitter));
  EXPECT_GT(zeve::SortingLayers::IndexOf(arm->sortingLayerName()), zeve::SortingLayers::IndexOf(sitter));
  zeve::SpriteRenderer* markerPicture = marker->spriteRenderer.Get(*marker);
  ASSERT_NE(markerPicture, nullptr);
  EXPECT_EQ(markerPicture->sortingLayerName(), sitter);
  EXPECT_EQ(markerPicture->sortingOrder, SortingOrderByGird::effectOnCharacter);

  // A palette colour paints seat and arm.
  chair.UpdateSprite(kind, 2);
  EXPECT_EQ(chair.MainSprite()->sprite, kind->furnitureSpriteList[2]);
  EXPECT_EQ(arm->sprite, kind->armrestSpriteList[2]);
  // A chair turned to the right mirrors its arm with it.
  chair.RotateChair(Directions::Right);
  EXPECT_TRUE(arm->flipX);
  chair.RotateChair(Directions::Left);
  EXPECT_FALSE(arm->flipX);
  // The see-through preview hides the arm.
  chair.SetFurnitureColorOpacity();
  EXPECT_FALSE(arm->enabled());
  chair.ResetSetFurnitureColor();
  EXPECT_TRUE(arm->enabled());
  chair.SetIncreaseSortingOrderSprite();
  EXPECT_EQ(arm->sortingOrder, 1);
  // Moved to the front row, the arm and the marker go with it.
  chair.SetSortingOrderAndPosition(*w.Cell(3, 0));
  EXPECT_EQ(arm->sortingLayerName(), SortingOrderByGird::GetSortingLayerNameFrontFurniture({3, 0}));
  EXPECT_EQ(arm->sortingOrder, 0);
  EXPECT_EQ(markerPicture->sortingLayerName(), SortingOrderByGird::GetSortingLayerNameCharacter({3, 0}));
}

TEST(ChairArmrestTest, AChairWithoutArmrestsShowsNone) {
  buildingtest::BuildingWorld w;
  auto& chair = *dynamic_cast<ChairFurniture*>(w.Spawn("Chair", "111_Chair_Test", 3, 1));
  zeve::SpriteRenderer* arm = chair.armrestSpriteRenderer.Get(chair);
  ASSERT_NE(arm, nullptr);
  EXPECT_EQ(arm->sprite, nullptr);
  chair.UpdateSprite(chair.GetFurnitureBaseSo(), 0);
  EXPECT_EQ(arm->sprite, nullptr);
}

}  // namespace

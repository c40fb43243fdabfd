/*
 * Checks how the row of a grid position picks a sorting layer name for furniture, front furniture
 * and characters, how the layer enums turn into text, and which numbers the drawing orders hold. A
 * larger row gets a lower-numbered layer until the named rows run out. The tests share no state
 * and call only static members and free functions.
 */
#include "Scripts/Utilities/Helper/SortingOrderByGird.h"

#include <gtest/gtest.h>

using Utilities::SortingOrderByGird;

// Inside the named rows the layer number is 4 - y, so row 0 gives layer 4 and row 3 gives layer 1.
// A negative row has no name at all, and from row 4 upward only furniture still has one.
TEST(SortingOrderByGirdTest, LayerNamesByRow) {
  struct Row {
    int y;
    const char* furniture;
    const char* front;
    const char* character;
  } rows[] = {
      {-5, "", "", ""},
      {-1, "", "", ""},
      {0, "Funiture4", "FrontFurniture4", "Character4"},
      {1, "Funiture3", "FrontFurniture3", "Character3"},
      {2, "Funiture2", "FrontFurniture2", "Character2"},
      {3, "Funiture1", "FrontFurniture1", "Character1"},
      {4, "FunitureWall", "", ""},
      {7, "FunitureWall", "", ""},
      {100, "FunitureWall", "", ""},
  };
  for (const Row& r : rows) {
    Grid::GridPosition p(6, r.y);  // the column never matters
    EXPECT_EQ(SortingOrderByGird::GetSortingLayerNameFurniture(p), r.furniture) << "row " << r.y;
    EXPECT_EQ(SortingOrderByGird::GetSortingLayerNameFrontFurniture(p), r.front) << "row " << r.y;
    EXPECT_EQ(SortingOrderByGird::GetSortingLayerNameCharacter(p), r.character) << "row " << r.y;
  }
}

TEST(SortingOrderByGirdTest, LayerEnumsNameTheirValues) {
  using namespace Utilities;
  EXPECT_EQ(ToString(SortingLayerNameFurniture::FunitureWall), "FunitureWall");
  EXPECT_EQ(ToString(SortingLayerNameFurniture::Funiture4), "Funiture4");
  EXPECT_EQ(ToString(SortingLayerNameFrontFurniture::FrontFurniture1), "FrontFurniture1");
  EXPECT_EQ(ToString(SortingLayerNameCharter::Character4), "Character4");
  // A number without an enumerator must turn into empty text.
  EXPECT_EQ(ToString(static_cast<SortingLayerNameCharter>(9)), "");
}

// The relations matter as much as the values: backHair 5, character 10, cloth 15, face 20,
// frontHair 25 and hat 30 must keep rising in that order.
TEST(SortingOrderByGirdTest, DrawingOrders) {
  struct Order {
    const char* name;
    int value;
    int expected;
  } orders[] = {
      {"furnitureShadow", SortingOrderByGird::furnitureShadow, -20},
      {"furniture", SortingOrderByGird::furniture, 0},
      {"table", SortingOrderByGird::table, 10},
      {"foodOnFurniture", SortingOrderByGird::foodOnFurniture, 20},
      {"effectOnFurniture", SortingOrderByGird::effectOnFurniture, 30},
      {"bubbleChat", SortingOrderByGird::bubbleChat, 50},
      {"foodInHead", SortingOrderByGird::foodInHead, 40},
      {"effectOnCharacter", SortingOrderByGird::effectOnCharacter, 999999},
      {"character", SortingOrderByGird::character, 10},
      {"employee", SortingOrderByGird::employee, 10},
      {"shadowCharater", SortingOrderByGird::shadowCharater, 0},
      {"backHair", SortingOrderByGird::backHair, 5},
      {"cloth", SortingOrderByGird::cloth, 15},
      {"face", SortingOrderByGird::face, 20},
      {"frontHair", SortingOrderByGird::frontHair, 25},
      {"hat", SortingOrderByGird::hat, 30},
  };
  for (const Order& o : orders) EXPECT_EQ(o.value, o.expected) << o.name;
}

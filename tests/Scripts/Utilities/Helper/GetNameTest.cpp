#include "Scripts/Utilities/Helper/GetName.h"

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"
#include "Scripts/Furniture/MultiInteract/FridgeFurniture.h"
#include "Scripts/Furniture/NotInteract/CarpetFurniture.h"
#include "Scripts/Furniture/NotInteract/ChairFurniture.h"
#include "Scripts/Furniture/NotInteract/DoorFurniture.h"
#include "Scripts/Furniture/NotInteract/FloorDecorationFurniture.h"
#include "Scripts/Furniture/NotInteract/LobbyCounterFurniture.h"
#include "Scripts/Furniture/NotInteract/WallDecorationFurniture.h"
#include "Scripts/Furniture/NotInteract/WindowFurniture.h"
#include "Scripts/Furniture/SingleInteract/DishDeliverFurniture.h"
#include "Scripts/Furniture/SingleInteract/FoodDeliverFurniture.h"
#include "Scripts/Furniture/SingleInteract/PreparationCounterFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "support/TestWorld.h"

using Furniture::BaseClass::FurnitureType;
using Tessarets::FurnitureData::FurnitureCategoryBase;
using Utilities::Helper::GetName;

TEST(GetNameTest, CategoryNames) {
  struct Case {
    FurnitureCategoryBase category;
    const char* name;
  } cases[] = {
      {FurnitureCategoryBase::Carpet, "Carpet"},
      {FurnitureCategoryBase::Chair, "Chair"},
      {FurnitureCategoryBase::CookingCounter, "Cooking Counter"},
      {FurnitureCategoryBase::DishDeliver, "Dish Deliver"},
      {FurnitureCategoryBase::Door, "Door"},
      {FurnitureCategoryBase::FloorDecoration, "Floor Decoration"},
      {FurnitureCategoryBase::FoodDeliver, "Food Deliver"},
      {FurnitureCategoryBase::Fridge, "Fridge"},
      {FurnitureCategoryBase::LobbyCounter, "Lobby Counter"},
      {FurnitureCategoryBase::PreparationCounter, "Preparation Counter"},
      {FurnitureCategoryBase::Table, "Table"},
      {FurnitureCategoryBase::WallDecoration, "Wall Decoration"},
      {FurnitureCategoryBase::Window, "Window"},
      {FurnitureCategoryBase::PlantCrop, ""},
      {FurnitureCategoryBase::LandAnimals, ""},
      {FurnitureCategoryBase::WaterAnimals, ""},
      {static_cast<FurnitureCategoryBase>(99), ""},
  };
  zeve::LogCapture log;
  for (const Case& c : cases) EXPECT_EQ(GetName::GetFurnitureDataName(c.category), c.name) << static_cast<int>(c.category);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(GetNameTest, KindNamesAndKindsWithoutName) {
  struct Case {
    FurnitureType type;
    const char* name;
  } named[] = {
      {FurnitureType::Carpet, "Carpet"},
      {FurnitureType::Chair, "Chair"},
      {FurnitureType::DishDeliver, "Dish Deliver"},
      {FurnitureType::Door, "Door"},
      {FurnitureType::FloorDecoration, "Floor Decoration"},
      {FurnitureType::FoodDeliver, "Food Deliver"},
      {FurnitureType::Fridge, "Fridge"},
      {FurnitureType::LobbyCounter, "Lobby Counter"},
      {FurnitureType::PreparationCounter, "Preparation Counter"},
      {FurnitureType::Table, "Table"},
      {FurnitureType::WallDecoration, "Wall Decoration"},
      {FurnitureType::Window, "Window"},
      {FurnitureType::CookingCounter, "Cooking Counter"},
  };
  for (const Case& c : named) EXPECT_EQ(GetName::GetFurnitureName(c.type), c.name) << static_cast<int>(c.type);

  for (FurnitureType unnamed : {FurnitureType::DishWasher, FurnitureType::PlantCrop, static_cast<FurnitureType>(-1)}) {
    zeve::LogCapture log;
    EXPECT_EQ(GetName::GetFurnitureName(unnamed), "");
    EXPECT_TRUE(log.Contains("furnitureDataType")) << static_cast<int>(unnamed);
    EXPECT_EQ(log.Lines().at(0).level, zeve::LogLevel::Error);
  }
}

namespace {
class StrayFurniture : public Furniture::BaseClass::FurnitureBase {};
}  // namespace

TEST(GetNameTest, PieceNamesByKind) {
  zeve::test::TestWorld world;
  zeve::GameObject& go = world.Create("Pieces");
  using namespace Furniture;
  struct Case {
    const BaseClass::FurnitureBase* piece;
    const char* name;
  } cases[] = {
      {&go.AddComponent<MultiInteract::CookingCounterFurniture>(), "Cooking Counter"},
      {&go.AddComponent<MultiInteract::FridgeFurniture>(), "Fridge"},
      {&go.AddComponent<SingleInteract::DishDeliverFurniture>(), "Dish Deliver"},
      {&go.AddComponent<SingleInteract::FoodDeliverFurniture>(), "Food Deliver"},
      {&go.AddComponent<SingleInteract::PreparationCounterFurniture>(), "Preparation Counter"},
      {&go.AddComponent<SingleInteract::TableFurniture>(), "Table"},
      {&go.AddComponent<NotInteract::CarpetFurniture>(), "Carpet"},
      {&go.AddComponent<NotInteract::ChairFurniture>(), "Chair"},
      {&go.AddComponent<NotInteract::DoorFurniture>(), "Door"},
      {&go.AddComponent<NotInteract::FloorDecorationFurniture>(), "Floor Decoration"},
      {&go.AddComponent<NotInteract::LobbyCounterFurniture>(), "Lobby Counter"},
      {&go.AddComponent<NotInteract::WallDecorationFurniture>(), "Wall Decoration"},
      {&go.AddComponent<NotInteract::WindowFurniture>(), "Window"},
      {&go.AddComponent<StrayFurniture>(), ""},
      {nullptr, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GetName::GetFurnitureBaseName(c.piece), c.name);
}

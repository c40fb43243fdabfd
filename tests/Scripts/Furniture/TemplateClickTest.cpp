// The furniture templates as the game places them, clicked through the real world-click
// dispatcher: each clickable part is found by its collider, tag and layer.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Furniture/MultiInteract/DishOnTable.h"
#include "Scripts/UI/FurniturePopupManager/ClickWaterFeedFarm.h"
#include "Scripts/Furniture/NotInteract/FloorDecorationFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/UI/Phone/Radio/JunkOpenRadio.h"
#include "support/ClickWorld.h"

namespace {

const char* kKinds = R"({"assets": [
  {"type": "FloorDecorationSO", "name": "311_Floor_Radio", "fields": {"isRadio": true, "radioOffset": [0, 0.2],
    "radioSize": [0.4, 0.6]}},
  {"type": "FloorDecorationSO", "name": "312_Floor_Vase"}
]})";

class TemplateClickTest : public ::testing::Test {
 protected:
  TemplateClickTest() {
    EXPECT_EQ(zeve::AssetDatabase::LoadDocuments({{"kinds", nlohmann::json::parse(kKinds)}}), 0);
    w.clicks->interactableLayers = zeve::LayerMask::Of({13});  // as the main scene has it
  }
  ~TemplateClickTest() override { zeve::AssetDatabase::Clear(); }

  // A piece cloned from its template, standing at the origin of the world.
  Furniture::BaseClass::FurnitureBase& Piece(const std::string& templ, const char* kind = nullptr) {
    Furniture::BaseClass::FurnitureBase* piece =
        w.building->InstantiateFurniture(*w.building->GetFurnitureTemplate("Furniture/" + templ));
    EXPECT_NE(piece, nullptr) << templ;
    piece->transform().SetPosition({0, 0, 0});
    if (kind) {
      piece->ChangeFurnitureBaseSo(zeve::AssetDatabase::Get<Tessarets::FurnitureData::FurnitureBaseSO>(kind));
      piece->SetupFurnitureData(true);
    }
    return *piece;
  }
  // What a press at a point left behind, and whether the camera may still pan: the fridge's
  // storage or the radio's radio-app request (this phone has no apps and says so), the station
  // pop-up opened, and whether the open pop-ups were closed.
  std::string Press(zeve::Vector2 at, bool* panning) {
    w.MarkClickPopupOpen();
    zeve::LogCapture log;
    w.PointAt(at);
    w.Press();
    w.world.Step();
    *panning = w.cameraController->canMoveCam;
    w.Release();
    w.world.Step();
    std::string seen;
    auto add = [&seen](const std::string& word) { seen += (seen.empty() ? "" : " ") + word; };
    if (log.Contains("[UIPhone]The app asked for is not on this phone"))
      add(current_->gameObject().GetComponent<JunkOpenRadio>() ? "radio" : "fridge");
    if (w.popups->currentMode == PopupMode::CookingCounter)
      add(w.popups->GetCookingCounterShown() ? "cooking" : "cooking(closed)");
    if (w.popups->currentMode == PopupMode::ProcessedCounter)
      add(w.popups->GetPreparationCounterShown() ? "preparation" : "preparation(closed)");
    if (!w.ClickPopupOpen()) add("closeClick");
    return seen;
  }

  zeve::test::ClickWorld w;
  Furniture::BaseClass::FurnitureBase* current_ = nullptr;  // the piece being pressed
};

TEST_F(TemplateClickTest, EveryClickableTemplateIsFoundByTheDispatcher) {
  struct Case {
    const char* templ;
    const char* kind;
    zeve::Vector2 at;
    const char* expected;
    bool panning;
  };
  // A found fridge, radio, dish or farm marker holds the camera; a counter opens its pop-up and
  // keeps the camera free (an idle preparation counter's pop-up closes again in the same frame:
  // it shows work in progress). An empty press closes the pop-ups and lets the camera pan.
  const Case cases[] = {
      {"Fridge", nullptr, {0, 0.1f}, "fridge closeClick", false},
      {"FloorDecoration", "311_Floor_Radio", {0, 0.3f}, "radio closeClick", false},
      {"CookingCounter", nullptr, {0, 0.1f}, "cooking", true},
      {"PreparationCounter", nullptr, {0, 0.1f}, "preparation(closed) closeClick", true},
      {"FloorDecoration", "312_Floor_Vase", {0, 0.1f}, "closeClick", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.templ) + (c.kind ? std::string(" ") + c.kind : ""));
    Furniture::BaseClass::FurnitureBase& piece = Piece(c.templ, c.kind);
    current_ = &piece;
    w.world.Step();
    bool panning = true;
    EXPECT_EQ(Press(c.at, &panning), c.expected);
    EXPECT_EQ(panning, c.panning);
    zeve::Object::Destroy(&piece.gameObject());
    w.world.Step();
  }
}

TEST_F(TemplateClickTest, ATablesDishesAndAFarmPiecesMarkerAndHoverAreClickable) {
  auto& table = static_cast<Furniture::SingleInteract::TableFurniture&>(Piece("Table"));
  w.world.Step();
  DishOnTable* left = table.leftFoodOnTable.dishOnTable.get();
  ASSERT_NE(left, nullptr);
  ASSERT_NE(table.rightFoodOnTable.dishOnTable.get(), nullptr);
  EXPECT_EQ(left->table.get(), &table);
  EXPECT_FALSE(left->gameObject().activeSelf());  // hidden until served
  zeve::GameObject& dishPopup = w.world.Create("DishPopup");
  dishPopup.AddComponent<PopupMenu>().panel = &w.world.Create("Panel", &dishPopup);
  MenuData pancake;
  left->ServeFood(&pancake);
  zeve::LogCapture log;
  bool panning = true;
  EXPECT_EQ(Press(left->transform().position().xy(), &panning), "");
  EXPECT_FALSE(panning);
  EXPECT_TRUE(log.Contains("isCollectDish FALSE"));
  EXPECT_EQ(w.popups->GetMenuShown(), &pancake);
  zeve::Object::Destroy(&table.gameObject());
  w.world.Step();

  for (const char* templ : {"PlantCrop", "StableWalk2"}) {
    SCOPED_TRACE(templ);
    auto& farm = static_cast<Furniture::BaseClass::FarmInteractFurniture&>(Piece(templ));
    w.world.Step();
    const std::string name = farm.gameObject().name();
    // Hovering opens the piece's farm popup; moving off closes it.
    w.PointAt({0.1f, 0.05f});
    w.world.Step();
    EXPECT_EQ(w.FarmPopupFor(), name);
    w.PointAt({3, 3});
    w.world.Step();
    EXPECT_EQ(w.FarmPopupFor(), "none");
    // A press on the shown water/feed marker holds the camera for the sweep.
    ClickWaterFeedFarm* marker = farm.clickWaterFeedFarmObject.get();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->farmInteractFurniture.get(), &farm);
    marker->gameObject().SetActive(true);
    EXPECT_EQ(Press({0, 0}, &panning), "closeClick");
    EXPECT_FALSE(panning);
    EXPECT_EQ(w.FarmPopupFor(), name);
    w.PointAt({3, 3});
    w.world.Step();
    zeve::Object::Destroy(&farm.gameObject());
    w.world.Step();
  }
}

}  // namespace

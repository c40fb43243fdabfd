// The furniture templates as the game places them, clicked through the real world-click
// dispatcher: each clickable part is found by its collider, tag and layer.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"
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
  {"type": "FloorDecorationSO", "name": "312_Floor_Vase"},
  {"type": "CarpetFurnitureSO", "name": "c32", "fields": {"furnitureSize": "X3Y2"}},
  {"type": "WindowSO", "name": "n22", "fields": {"furnitureSize": "X2Y2"}},
  {"type": "CookingCounterSO", "name": "k21", "fields": {"furnitureSize": "X2Y1"}},
  {"type": "CookingCounterSO", "name": "k11", "fields": {"furnitureSize": "X1Y1"}}
]})";

class TemplateClickTest : public ::testing::Test, public zeve::test::ClickWorld {
 protected:
  TemplateClickTest() {
    EXPECT_EQ(zeve::AssetDatabase::LoadDocuments({{"kinds", nlohmann::json::parse(kKinds)}}), 0);
    w.clicks->interactableLayers = zeve::LayerMask::Of({13});  // as the main scene has it
  }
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

  zeve::test::ClickWorld& w = *this;  // the world this fixture is, by its old name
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

namespace {
// Whether a point cast hits a collider of the piece's object tree.
bool HitsPiece(Furniture::BaseClass::FurnitureBase& piece, zeve::Vector2 at) {
  std::vector<zeve::RaycastHit2D> hits;
  zeve::Physics2D::RaycastAll(at, {0, 0}, 0, zeve::LayerMask::All(), hits);
  for (const zeve::RaycastHit2D& hit : hits)
    for (const zeve::Transform* t = &hit.collider->transform(); t; t = t->parent())
      if (&t->gameObject() == &piece.gameObject()) return true;
  return false;
}
}  // namespace

// A carpet's and a window's box cover their whole footprint, where the dispatcher passes over them
// (they answer no click) to the radio standing on the carpet; a wide cooking counter's pop-up is
// clickable over both its cells, a one-cell counter's over its own only.
TEST_F(TemplateClickTest, TheSizeSaysWhereACarpetAWindowAndACounterAreFound) {
  const float cw = 0.48f, ch = 0.34f;
  Furniture::BaseClass::FurnitureBase& carpet = Piece("Carpet", "c32");
  w.world.Step();
  EXPECT_TRUE(HitsPiece(carpet, {2.4f * cw, 1.4f * ch})) << "the far corner of a 3 x 2 carpet";
  EXPECT_FALSE(HitsPiece(carpet, {-0.6f * cw, 0})) << "left of the anchor";
  EXPECT_FALSE(HitsPiece(carpet, {cw, 1.6f * ch})) << "above its two rows";
  bool panning = false;
  current_ = &carpet;
  EXPECT_EQ(Press({2 * cw, ch}, &panning), "closeClick");
  EXPECT_TRUE(panning);
  Furniture::BaseClass::FurnitureBase& radio = Piece("FloorDecoration", "311_Floor_Radio");
  current_ = &radio;
  w.world.Step();
  EXPECT_EQ(Press({0, 0.3f}, &panning), "radio closeClick") << "the carpet under it takes no click";
  zeve::Object::Destroy(&radio.gameObject());
  zeve::Object::Destroy(&carpet.gameObject());

  Furniture::BaseClass::FurnitureBase& window = Piece("Window", "n22");
  current_ = &window;
  w.world.Step();
  EXPECT_TRUE(HitsPiece(window, {1.4f * cw, 1.4f * ch}));
  EXPECT_FALSE(HitsPiece(window, {1.6f * cw, 0}));
  EXPECT_EQ(Press({cw, ch}, &panning), "closeClick");
  EXPECT_TRUE(panning);
  zeve::Object::Destroy(&window.gameObject());
  w.world.Step();

  struct Case {
    const char* kind;
    const char* atTheRightCell;
  };
  for (const Case& c : {Case{"k21", "cooking"}, Case{"k11", "closeClick"}}) {
    SCOPED_TRACE(c.kind);
    auto& counter = static_cast<Furniture::MultiInteract::CookingCounterFurniture&>(Piece("CookingCounter", c.kind));
    current_ = &counter;
    counter.SetFreeCookingOrderIndexList(1);  // bound to an order: the pop-up's click area shows
    w.world.Step();
    EXPECT_EQ(Press({0.9f * cw, 0.1f}, &panning), c.atTheRightCell);
    w.popups->CloseAllClickPopup();  // a second press on the counter shown would close it
    EXPECT_EQ(Press({-0.4f * cw, 0.1f}, &panning), "cooking") << "its own cell";
    zeve::Object::Destroy(&counter.gameObject());
    w.world.Step();
  }
}

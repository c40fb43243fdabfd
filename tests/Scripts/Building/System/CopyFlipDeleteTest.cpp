// The copy, flip and delete tools driven by the scripted pointer: the highlight, the refunds, the
// refusals and the hand-over of a copy to the placing tools.
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Core/Log.h"
#include "Engine/Prefs/Prefs.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Building/CookingStation/UIStation.h"
#include "Scripts/Building/UI/Farm/UIBuildingFarm.h"
#include "Scripts/Building/UI/UIBuilding.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"
#include "Scripts/Furniture/NotInteract/CarpetFurniture.h"
#include "Scripts/Furniture/NotInteract/ChairFurniture.h"
#include "Scripts/Furniture/SingleInteract/PlantPlotFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "tests/Scripts/Building/System/BuildingWorld.h"

namespace {
using Furniture::BaseClass::FurnitureBase;
using Furniture::NotInteract::ChairFurniture;
using Furniture::SingleInteract::TableFurniture;
using System::BuildingMode;
using Tessarets::FurnitureData::FurnitureBaseSO;
using buildingtest::A;

// A star-priced carpet, a food pass, the carrot's product and the catalogue the apps pick from.
const char* kMoreAssets = R"({"assets": [
  {"type": "CarpetFurnitureSO", "name": "201_Carpet_Test", "fields": {"price": 30, "starPrice": 2, "furnitureSize": "X2Y1",
    "zoneCanPlace": ["Diner"], "furnitureCategoryBase": "Carpet"}},
  {"type": "FoodDeliverSO", "name": "131_FoodDeliver_Test", "fields": {"price": 25, "isKitchen": true, "zoneCanPlace": ["Kitchen"],
    "furnitureCategoryBase": "FoodDeliver"}},
  {"type": "IngredientData", "name": "CarrotRoot", "fields": {"isUnlock": true}},
  {"type": "FurnitureManageSo", "name": "FurnitureManageSo", "fields": {"allFurnitureDictionary": [
    {"key": "Table", "value": {"furnitureList": ["Furniture/Table"], "furnitureSoList": ["101_Table_Test"]}},
    {"key": "Chair", "value": {"furnitureList": ["Furniture/Chair"], "furnitureSoList": ["111_Chair_Test"]}},
    {"key": "FloorDecoration", "value": {"furnitureList": ["Furniture/FloorDecoration"],
      "furnitureSoList": ["301_Floor_Lamp", "302_Floor_Fern"]}},
    {"key": "CookingCounter", "value": {"furnitureList": ["Furniture/CookingCounter"], "furnitureSoList": ["201_Cooking_Stove"]}},
    {"key": "Fridge", "value": {"furnitureList": ["Furniture/Fridge"], "furnitureSoList": ["151_Fridge_Test"]}},
    {"key": "PlantCrop", "value": {"furnitureList": ["Furniture/PlantCrop"], "furnitureSoList": ["601_Carrot", "602_Clover"]}}
  ]}}
]})";


// Each test gets its own café with recorded sound and with the building, station, farm and
// tutorial screens under the phone. The tests work through the tool helpers below and then read
// the registry, the purse, the cells, the log and the recorded sounds.
class CopyFlipDeleteTest : public ::testing::Test, public buildingtest::BuildingWorld {
 protected:
  // Recorded sound is asked for because a refused action is told by its deny sound, which Denies
  // reads back from the recorder.
  CopyFlipDeleteTest() : BuildingWorld(kMoreAssets, buildingtest::Sound::Recorded) {
    zeve::GameObject& phoneObject = w.phone->gameObject();
    uiBuilding = &phoneObject.scene()->CreateGameObject("UIBuilding", &phoneObject).AddComponent<UI::UIBuilding>();
    uiStation = &phoneObject.scene()->CreateGameObject("UIStation", &phoneObject).AddComponent<UI::UIStation>();
    uiFarm = &phoneObject.scene()->CreateGameObject("UIBuildingFarm", &phoneObject).AddComponent<UI::UIBuildingFarm>();
    tutorial = &phoneObject.scene()->CreateGameObject("Tutorial", &phoneObject).AddComponent<UI::UITutorial>();
    // These paths name the children created above, relative to the phone's object. A path and its
    // child's name have to stay equal, or the phone has no screen to hand a copy to or to ask
    // about the tutorial.
    w.phone->uiBuildingPath = "UIBuilding";
    w.phone->uiStationPath = "UIStation";
    w.phone->uiBuildingFarmPath = "UIBuildingFarm";
    w.phone->tutorialUIPath = "Tutorial";
    sound = soundPlayer;
    // One step after the screens are added and their paths set, so that they have started before a
    // test uses them.
    w.world.Step();
  }

  // The frame around a piece: shown, and its colour.
  zeve::SpriteRenderer* Frame(FurnitureBase* piece) { return piece->selectSpriteRenderer.Get(*piece); }
  // Reads the frame without a null check, so it is for pieces that are still standing and have a
  // frame.
  bool Shown(FurnitureBase* piece) { return Frame(piece)->enabled(); }
  zeve::Color Colour(FurnitureBase* piece) { return Frame(piece)->color; }
  // Counts from the start of the world, not from the last call. A test that runs several cases
  // takes the count before each one and compares the difference.
  int Denies() const { return w.recorder().Count(zeve::AudioCall::Kind::Post, "Play_UI_Deny"); }
  void Tool(BuildingMode mode) { w.building->ChangeMode(mode); }
  // A whole click: the pointer moves first, so the tool has highlighted what is on the cell before
  // the button goes down and up.
  void ReleaseAt(int x, int y) { w.ClickAt(x, y); }
  // Compares addresses and doesn't read through the piece, so it can be asked about one that has
  // just been sold. The piece must not be null, since an emptied registry entry would match it.
  bool Placed(FurnitureBase* piece) const {
    for (const auto& r : w.registry->allFurniture)
      if (r.get() == piece) return true;
    return false;
  }
  // The carpet is two cells wide and covers (x, y) and (x - 1, y). It carries both prices, 30
  // money and 2 stars, which lets a test see which of them comes back.
  FurnitureBase* Carpet(int x, int y) { return w.Spawn("Carpet", "201_Carpet_Test", x, y); }

  buildingtest::BuildingWorld& w = *this;  // the world this fixture is, by its old name
  zeve::LogCapture log;
  UI::UIBuilding* uiBuilding = nullptr;
  UI::UIStation* uiStation = nullptr;
  UI::UIBuildingFarm* uiFarm = nullptr;
  UI::UITutorial* tutorial = nullptr;
  SonavoPlaySound* sound = nullptr;
};

// Blue marks a copy and orange a flip. Red marks a sale and also a flip that will be refused, and
// grey a farm piece that can't be sold while someone works at it.
constexpr zeve::Color kBlue{0.106f, 0.914f, 1.f, 1.f};
constexpr zeve::Color kRed{1.f, 0.076f, 0.145f, 1.f};
constexpr zeve::Color kOrange{1.f, 0.509f, 0.106f, 1.f};
constexpr zeve::Color kGrey{0.5f, 0.5f, 0.5f, 1.f};

// Compares to within 1e-4 per channel and leaves alpha out.
bool Same(zeve::Color a, zeve::Color b) {
  return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
}

// One table serves all three tools, since hovering changes nothing but its frame.
TEST_F(CopyFlipDeleteTest, TheHighlightFollowsThePieceAcrossItsCellsAndTheToolsZone) {
  FurnitureBase* table = w.Spawn("Table", "101_Table_Test", 5, 1);  // cells (5,1) and (4,1)
  struct Step {
    int x, y;
    bool shown;
    const char* why;
  };
  struct Case {
    BuildingMode mode;
    zeve::Color colour;
    bool keepsOverKitchen;  // copy and delete leave the highlight be over another zone; flip forgets it
  };
  const Case cases[] = {{BuildingMode::Copy, kBlue, true}, {BuildingMode::Flip, kOrange, false}, {BuildingMode::Delete, kRed, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Tool(c.mode);
    // The order matters: the empty cell comes between two visits to the table, so the last step
    // proves that the highlight returns after being hidden. It also leaves the frame shown for the
    // colour check and for the move into the kitchen.
    const Step steps[] = {
        {5, 1, true, "over the table"},
        {4, 1, true, "over its other cell"},
        {7, 2, false, "an empty diner cell hides it"},
        {4, 1, true, "back on the table"},
    };
    for (const Step& s : steps) {
      w.PointAt(s.x, s.y);
      EXPECT_EQ(Shown(table), s.shown) << s.why;
    }
    EXPECT_TRUE(Same(Colour(table), c.colour));
    // Columns 10-15 are the kitchen, outside the zone of these three diner tools. Unlike the empty
    // diner cell at (7,2), which hides the frame for each of them, this cell separates copy and
    // delete from flip.
    w.PointAt(12, 0);  // a kitchen cell
    EXPECT_EQ(Shown(table), c.keepsOverKitchen);
    // For copy and delete the frame is still on at this point, so closing the tool is what has to
    // switch it off. Otherwise an outline would stay on the floor with no tool open.
    w.building->CloseCurrentModule();
    EXPECT_FALSE(Shown(table)) << "closing the tool lets go of the piece";
  }
}

TEST_F(CopyFlipDeleteTest, HoverColoursTellWhatAReleaseWillDo) {
  auto* table = static_cast<TableFurniture*>(w.Spawn("Table", "101_Table_Test", 5, 1));
  FurnitureBase* chair = w.Spawn("Chair", "111_Chair_Test", 6, 1);
  // Called once both pieces stand, because it ties the table to the chairs already beside it.
  table->SetupChair();
  FurnitureBase* pass = w.Spawn("FoodDeliver", "131_FoodDeliver_Test", 12, 1);
  FurnitureBase* stove = w.Spawn("CookingCounter", "201_Cooking_Stove", 14, 0);
  FurnitureBase* plot = w.Spawn("PlantCrop", "601_Carrot", 18, 0);
  struct Case {
    BuildingMode mode;
    FurnitureBase* piece;
    int x, y;
    bool worked;
    zeve::Color colour;
  };
  // The cases only hover and don't click, so nothing is flipped or sold and the same stove and
  // plot can serve several tools.
  const Case cases[] = {
      {BuildingMode::Flip, chair, 6, 1, false, kRed},     // a chair is not flipped
      {BuildingMode::FlipKitchen, pass, 12, 1, false, kRed},  // nor a food pass
      {BuildingMode::FlipKitchen, stove, 14, 0, false, kOrange},
      {BuildingMode::DeleteKitchen, stove, 14, 0, false, kRed},
      {BuildingMode::CopyKitchen, stove, 14, 0, false, kBlue},
      {BuildingMode::DeleteFarm, plot, 18, 0, false, kRed},
      {BuildingMode::DeleteFarm, plot, 18, 0, true, kGrey},  // someone works at it
      {BuildingMode::CopyFarm, plot, 18, 0, false, kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // Set before the tool opens and the pointer arrives, as the colour is chosen on hover. Writing
    // it in every round also takes the worked state back to false for the copy case that follows
    // the grey one.
    static_cast<Furniture::BaseClass::FarmInteractFurniture*>(plot)->worker.working = c.worked;
    Tool(c.mode);
    w.PointAt(c.x, c.y);
    EXPECT_TRUE(Shown(c.piece));
    EXPECT_TRUE(Same(Colour(c.piece), c.colour));
    w.building->CloseCurrentModule();
  }
}

TEST_F(CopyFlipDeleteTest, ATableOnACarpetGoesOnTheFirstReleaseWithItsChairAndTheCarpetOnTheSecond) {
  Zone::Data::ZoneData* diner = w.zones->GetZoneData(Zone::ShopZone::Diner);
  // Cleared by hand so that the assertion after the spawns proves that setting up a table ticks
  // the checklist. Without that, the later check that the sale unticks it would show little.
  diner->requireFurnitureDictionary[Furniture::BaseClass::FurnitureType::Table] = false;
  FurnitureBase* carpet = Carpet(5, 1);
  auto* table = static_cast<TableFurniture*>(w.Spawn("Table", "101_Table_Test", 5, 1));
  w.Spawn("Chair", "111_Chair_Test", 6, 1);
  table->SetupChair();
  ASSERT_TRUE(*diner->requireFurnitureDictionary.Find(Furniture::BaseClass::FurnitureType::Table));
  const int money = w.Money(), stars = w.Stars();
  const size_t pieces = w.Pieces();

  Tool(BuildingMode::Delete);
  w.PointAt(5, 1);
  // Copied by value before the click, because the table is sold by it. The width of 3 is the
  // table's cells 4 and 5 plus the chair's cell 6.
  const zeve::Vector3 frame = Frame(table)->transform().localScale;
  EXPECT_EQ(frame.x, 3.f) << "the frame spans the table and its chair";
  EXPECT_EQ(frame.y, 2.f);
  ReleaseAt(5, 1);
  // From 1000 the purse goes to 1180: 120 for the table and 60 for the chair. The carpet lies
  // under the same cell but must not be part of this sale, so the stars stay and the piece count
  // drops by two.
  EXPECT_EQ(w.Money(), money + 120 + 60) << "the table and its chair are sold at their price";
  EXPECT_EQ(w.Stars(), stars);
  EXPECT_EQ(w.Pieces(), pieces - 2);
  EXPECT_FALSE(w.Cell(5, 1)->isHaveBuilding);
  EXPECT_FALSE(w.Cell(6, 1)->isHaveBuilding);
  EXPECT_EQ(static_cast<FurnitureBase*>(w.Cell(5, 1)->carpetFurniture.get()), carpet);
  EXPECT_FALSE(*diner->requireFurnitureDictionary.Find(Furniture::BaseClass::FurnitureType::Table))
      << "the diner's checklist misses its last table at once";

  w.Press();
  w.Release();  // the same cell: the carpet is highlighted now
  // The carpet also has a price of 30, yet the money stays at the 180 gained before: a kind with a
  // star price is refunded in stars alone.
  EXPECT_EQ(w.Stars(), stars + 2) << "a kind bought with stars gives its stars back";
  EXPECT_EQ(w.Money(), money + 180);
  // Both of the carpet's cells must let go of it, not just the one clicked.
  EXPECT_EQ(w.Cell(5, 1)->carpetFurniture.get(), nullptr);
  EXPECT_EQ(w.Cell(4, 1)->carpetFurniture.get(), nullptr);
  EXPECT_TRUE(w.building->currentModule->enabled()) << "the delete tool stays open";
}

TEST_F(CopyFlipDeleteTest, FlipsMirrorPiecesAndRefuseChairsAndFoodPasses) {
  auto* table = static_cast<TableFurniture*>(w.Spawn("Table", "101_Table_Test", 5, 1));
  FurnitureBase* chair = w.Spawn("Chair", "111_Chair_Test", 6, 1);
  table->SetupChair();
  // Read after seating, so the case below asks only that the refused flip changes nothing,
  // whichever way the chair faces.
  const bool chairMirrored = chair->IsMirrored();
  FurnitureBase* lamp = w.Spawn("FloorDecoration", "301_Floor_Lamp", 8, 0);
  FurnitureBase* carpet = Carpet(8, 2);
  FurnitureBase* pass = w.Spawn("FoodDeliver", "131_FoodDeliver_Test", 12, 1);
  FurnitureBase* stove = w.Spawn("CookingCounter", "201_Cooking_Stove", 14, 0);
  FurnitureBase* fern = w.Spawn("FloorDecoration", "302_Floor_Fern", 13, 3);
  struct Case {
    BuildingMode mode;
    FurnitureBase* piece;
    int x, y;
    bool mirrored;
    int denies;
  };
  // A refusal leaves the mirror state alone and plays one deny sound. The fern differs from a
  // refusal: it isn't highlighted at all, so its click changes nothing and is silent too.
  const Case cases[] = {
      {BuildingMode::Flip, chair, 6, 1, chairMirrored, 1},
      {BuildingMode::Flip, lamp, 8, 0, true, 0},
      {BuildingMode::Flip, carpet, 8, 2, true, 0},
      {BuildingMode::FlipKitchen, pass, 12, 1, false, 1},
      {BuildingMode::FlipKitchen, stove, 14, 0, true, 0},
      {BuildingMode::FlipKitchen, fern, 13, 3, false, 0},  // a kitchen floor decoration is not picked
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.piece->GetFurnitureBaseSo()->name());
    // The recorder keeps adding up over the cases, so each one is measured from here.
    const int before = Denies();
    Tool(c.mode);
    ReleaseAt(c.x, c.y);
    EXPECT_EQ(c.piece->IsMirrored(), c.mirrored);
    EXPECT_EQ(Denies() - before, c.denies);
    if (c.piece == fern) {
      EXPECT_FALSE(Shown(fern));
    }
  }
  // The loop ended on the kitchen's flip tool, so the diner's has to be opened again to reach the
  // lamp. The lamp was mirrored once in the cases above.
  Tool(BuildingMode::Flip);
  ReleaseAt(8, 0);
  EXPECT_FALSE(lamp->IsMirrored()) << "a second flip turns it back";
}

TEST_F(CopyFlipDeleteTest, AWorkedFarmItemIsDeniedWhereverTheReleaseFalls) {
  auto* plot = static_cast<Furniture::BaseClass::FarmInteractFurniture*>(w.Spawn("PlantCrop", "601_Carrot", 18, 0));
  int amountButtons = 0;
  // Counts how often the farm's amount buttons are told to refresh. Two refused clicks and one
  // sale must give exactly one call, so a refusal may not raise the event.
  w.building->updateFarmAmountButton.Add([&] { ++amountButtons; });
  plot->worker.working = true;
  const int money = w.Money();
  Tool(BuildingMode::DeleteFarm);
  ReleaseAt(18, 0);
  // The tool still holds the plot as its last highlighted item, so a click on bare ground is
  // refused like one on the plot and adds the second deny sound.
  ReleaseAt(20, 1);  // an empty farm cell: the item last highlighted is still worked
  EXPECT_EQ(Denies(), 2);
  EXPECT_TRUE(Placed(plot));
  EXPECT_EQ(w.Money(), money);

  plot->worker.working = false;
  // The tool was not reopened: clearing the flag is enough for the next click to sell. The plot is
  // then looked up by address only, and the carrot's price of 5 comes back.
  ReleaseAt(18, 0);
  EXPECT_FALSE(Placed(plot));
  EXPECT_FALSE(w.Cell(18, 0)->isHaveBuilding);
  EXPECT_EQ(w.Money(), money + 5);
  EXPECT_EQ(amountButtons, 1);
  EXPECT_EQ(Denies(), 2);
}

TEST_F(CopyFlipDeleteTest, DuringTheTutorialTheKitchenSellsOnlyItsOwnPieces) {
  BaseStationInCookingZone* stove = A<BaseStationInCookingZone>("Stove");
  // The station asset is linked to its placed kind, and the screen is told which station and which
  // food pass belong to the tutorial. These two kinds are what may be sold while it runs; the
  // fridge is neither.
  stove->furnitureBaseSo = A<FurnitureBaseSO>("201_Cooking_Stove");
  uiStation->cookingStationDataSOForTutorial = stove;
  uiStation->foodDeliverBaseSO = A<FurnitureBaseSO>("131_FoodDeliver_Test");
  struct Case {
    bool tutorial;
    const char* templ;
    const char* kind;
    int x, y;
    bool spawn;  // false: the piece the case before left standing
    bool removed;
    int refund;
  };
  // The refunds follow what the piece cost, not its listed price. The stove is the first copy, so
  // it returns 50 from its price list of 50 and 80. The pass is listed at 25 and the fridge at 70,
  // but the first of each was free, so both return 0.
  const Case cases[] = {
      {true, "CookingCounter", "201_Cooking_Stove", 14, 0, true, true, 50},  // the first copy's price
      {true, "FoodDeliver", "131_FoodDeliver_Test", 12, 1, true, true, 0},  // the only kitchen pass was free
      {true, "Fridge", "151_Fridge_Test", 13, 0, true, false, 0},
      {false, "Fridge", "151_Fridge_Test", 13, 0, false, true, 0},  // the only fridge cost nothing
      {false, "FloorDecoration", "302_Floor_Fern", 11, 3, true, false, 0},  // never picked
  };
  // Lives outside the loop because the fourth case reuses the third one's piece: the fridge
  // refused during the tutorial still stands and is sold once the tutorial is off.
  FurnitureBase* piece = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    tutorial->IsTutorial = c.tutorial;
    if (c.spawn) piece = w.Spawn(c.templ, c.kind, c.x, c.y);
    int stationButtons = 0;
    // The token is needed to unhook the listener at the end of the round. The lambda refers to a
    // counter that ends with the round, so a listener left behind would write to a dead variable
    // at the next sale.
    auto token = w.building->updateKitchenStationButton.Add([&] { ++stationButtons; });
    const size_t warnings = log.Count("[UIPhone]Warning: CantDoNow");
    const int money = w.Money();
    Tool(BuildingMode::DeleteKitchen);
    ReleaseAt(c.x, c.y);
    EXPECT_EQ(!Placed(piece), c.removed);
    EXPECT_EQ(w.Money(), money + c.refund);
    EXPECT_EQ(stationButtons, c.removed ? 1 : 0);
    // A piece left standing is not always a refusal. Outside the tutorial the fern is simply not
    // picked, and that must give no warning.
    const bool refused = c.tutorial && !c.removed;
    EXPECT_EQ(log.Count("[UIPhone]Warning: CantDoNow") - warnings, refused ? 1u : 0u);
    w.building->updateKitchenStationButton.Remove(token);
    w.building->CloseCurrentModule();
  }
}

TEST_F(CopyFlipDeleteTest, TheDeleteToolsSellNothingWhileTheCafeIsOpen) {
  // The other tests have no time circle in their world and their tools sell freely. This one adds
  // it so that the café can be open or closed, and steps once so that it has started.
  auto& circle = w.world.Create("TimeCircle").AddComponent<TimeCircleManager>();
  w.world.Step();
  FurnitureBase* table = w.Spawn("Table", "101_Table_Test", 5, 1);
  FurnitureBase* stove = w.Spawn("CookingCounter", "201_Cooking_Stove", 14, 0);
  FurnitureBase* plot = w.Spawn("PlantCrop", "601_Carrot", 18, 0);
  struct Case {
    BuildingMode mode;
    FurnitureBase* piece;
    int x, y;
  };
  const Case cases[] = {{BuildingMode::Delete, table, 5, 1}, {BuildingMode::DeleteKitchen, stove, 14, 0},
                        {BuildingMode::DeleteFarm, plot, 18, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    const int money = w.Money();
    // The café is opened before the tool is chosen and closed while the tool is still active over
    // the piece. The second click sells without a new choice of tool, so the state is looked up at
    // the click and not remembered from when the tool opened.
    circle.isRealClose = false;
    Tool(c.mode);
    ReleaseAt(c.x, c.y);
    EXPECT_TRUE(Placed(c.piece));
    EXPECT_EQ(w.Money(), money);
    circle.isRealClose = true;
    // No move is needed: the pointer still rests on the piece from the refused click.
    w.Press();
    w.Release();
    EXPECT_FALSE(Placed(c.piece));
  }
}

TEST_F(CopyFlipDeleteTest, ACopyPicksTheKindInThePiecesColourAndPlacingGoesOn) {
  // A copy takes its kind from the app's own list, as a player's choice would, so the kinds to be
  // copied are unlocked first. The stove is unlocked through its station asset further down.
  for (const char* kind : {"101_Table_Test", "301_Floor_Lamp", "111_Chair_Test"}) A<FurnitureBaseSO>(kind)->isUnlock = true;
  // The apps find a kind under its catalogue category.
  using Tessarets::FurnitureData::FurnitureCategoryBase;
  A<FurnitureBaseSO>("301_Floor_Lamp")->furnitureCategoryBase = FurnitureCategoryBase::FloorDecoration;
  A<FurnitureBaseSO>("111_Chair_Test")->furnitureCategoryBase = FurnitureCategoryBase::Chair;
  A<FurnitureBaseSO>("201_Cooking_Stove")->furnitureCategoryBase = FurnitureCategoryBase::CookingCounter;
  for (const char* kind : {"601_Carrot", "602_Clover"})
    A<FurnitureBaseSO>(kind)->furnitureCategoryBase = FurnitureCategoryBase::PlantCrop;
  A<BaseStationInCookingZone>("Stove")->isUnlock = true;
  // Only the carrot is given a product. The clover is left without one on purpose, for the case in
  // which the farm app has nothing to pick.
  static_cast<Tessarets::FurnitureData::PlantDataSO*>(A<FurnitureBaseSO>("601_Carrot"))->productIngredient =
      A<IngredientData>("CarrotRoot");
  w.Spawn("Door", "121_Door_Test", 0, 3);  // a table is offered only once the café has a door
  FurnitureBase* lamp = w.Spawn("FloorDecoration", "301_Floor_Lamp", 8, 0);
  // Set on the piece, not on its kind. The copy has to carry it over to the kind, which is where
  // the placing tool's next piece gets its colour.
  lamp->colorIndex = 1;
  w.Spawn("Table", "101_Table_Test", 5, 1);
  auto* chairTable = static_cast<TableFurniture*>(w.Spawn("Table", "101_Table_Test", 5, 3));
  w.Spawn("Chair", "111_Chair_Test", 6, 3);
  chairTable->SetupChair();
  w.Spawn("CookingCounter", "201_Cooking_Stove", 14, 0);
  w.Spawn("PlantCrop", "601_Carrot", 18, 0);
  w.Spawn("PlantCrop", "602_Clover", 19, 0);  // its product is not known: the farm app lists no entry

  struct Case {
    BuildingMode mode;
    int x, y;
    const char* kind;  // null: nothing is picked
    System::BuildingModule::BuildingModuleBase* tool;
  };
  // The table is clicked on (4,1), its second cell, to show that either cell finds it. The last
  // column is the placing tool that must take over: the chair has its own, while the lamp and the
  // table share one.
  const Case cases[] = {
      {BuildingMode::Copy, 8, 0, "301_Floor_Lamp", w.normal},
      {BuildingMode::Copy, 4, 1, "101_Table_Test", w.normal},
      {BuildingMode::Copy, 6, 3, "111_Chair_Test", w.chair},
      {BuildingMode::CopyKitchen, 14, 0, "201_Cooking_Stove", w.kitchen},
      {BuildingMode::CopyFarm, 18, 0, "601_Carrot", w.farm},
      {BuildingMode::CopyFarm, 19, 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind ? c.kind : "not listed");
    // Closing drops the kind picked in the round before. The last case depends on it: it expects
    // no picked kind, and the carrot's would otherwise still be there.
    w.building->CloseCurrentModule();
    Tool(c.mode);
    ReleaseAt(c.x, c.y);
    if (!c.kind) {
      EXPECT_EQ(w.building->previewFurnitureBaseSo.get(), nullptr);
      continue;
    }
    EXPECT_EQ(w.building->previewFurnitureBaseSo.get(), A<FurnitureBaseSO>(c.kind));
    EXPECT_TRUE(c.tool->enabled());
  }
  EXPECT_EQ(A<FurnitureBaseSO>("301_Floor_Lamp")->furnitureColorIndex, 1) << "the copy keeps the colour";

  // Placing goes on as with a new piece, paid at its price.
  w.building->CloseCurrentModule();
  // Spawned pieces cost nothing, so the stars are still 10 here and the placed copy takes them to
  // 7.
  const int stars = w.Stars();
  Tool(BuildingMode::Copy);
  ReleaseAt(8, 0);
  // Counted after the pick, so the one new piece comes from the second click, which the placing
  // tool already handles.
  const size_t before = w.Pieces();
  ReleaseAt(8, 2);
  EXPECT_EQ(w.Pieces(), before + 1);
  EXPECT_EQ(w.Cell(8, 2)->building->colorIndex, 1);
  EXPECT_EQ(w.Stars(), stars - 3);
}

TEST_F(CopyFlipDeleteTest, SellingAJoinedTablesChairOrTheTableLeavesTheHostsSeatsRight) {
  w.Spawn("Door", "121_Door_Test", 0, 3);
  auto* lower = static_cast<TableFurniture*>(w.Spawn("Table", "101_Table_Test", 5, 1));
  auto* upper = static_cast<TableFurniture*>(w.Spawn("Table", "101_Table_Test", 5, 2));
  FurnitureBase* lowerChair = w.Spawn("Chair", "111_Chair_Test", 6, 1);
  w.Spawn("Chair", "111_Chair_Test", 3, 1);
  w.Spawn("Chair", "111_Chair_Test", 6, 2);
  // Each table first collects its own chairs, then the tables are joined and the host adds up the
  // seats. The lower table has chairs at (6,1) and (3,1) and the upper one at (6,2), which makes
  // the 3 asserted below.
  lower->SetupChair();
  upper->SetupChair();
  w.registry->SetupTableHost();
  TableFurniture* host = lower->tableParent ? lower->tableParent.get() : upper;
  TableFurniture* child = host == upper ? lower : upper;
  ASSERT_EQ(child->tableParent.get(), host);
  ASSERT_EQ(host->availableSeatAmount, 3);

  Tool(BuildingMode::Delete);
  FurnitureBase* childChair = child == lower ? lowerChair : w.Cell(6, 2)->building.get();
  // Copied by value, because the click sells the chair that holds the original.
  const Grid::GridPosition at = *childChair->currentGridPosition;
  ReleaseAt(at.x, at.y);
  // With the lower table as the child, its seats go from 2 to 1 and the host's from 3 to 2. A sale
  // that updated only the table beside the chair would leave the host at 3.
  EXPECT_EQ(child->availableSeatAmount, child == lower ? 1 : 0);
  EXPECT_EQ(host->availableSeatAmount, 2) << "the host counted the sold chair too";

  // Selling the child takes its last chair at (3,1) along, so the upper host is left with its own
  // single seat at (6,2).
  ReleaseAt(child->currentGridPosition->x, child->currentGridPosition->y);
  w.world.Step();  // the sold table is gone now
  // Either form is accepted: the entry may be taken out of the list, or stay in it and read as
  // null once the table is destroyed.
  EXPECT_TRUE(host->tableChilds.empty() || !host->tableChilds.front());
  EXPECT_EQ(host->availableSeatAmount, host == lower ? 2 : 1);
}

// Pieces are bought through Place here, not spawned, so each purchase and refund goes through the
// purse.
TEST_F(CopyFlipDeleteTest, ASessionCopiesFlipsAndSellsAndTheMoneyMatches) {
  A<FurnitureBaseSO>("101_Table_Test")->isUnlock = true;
  w.Spawn("Door", "121_Door_Test", 0, 3);
  ASSERT_TRUE(w.Place("Table", "101_Table_Test", 5, 1));
  ASSERT_TRUE(w.Place("Chair", "111_Chair_Test", 6, 1));
  Tool(BuildingMode::Copy);
  ReleaseAt(5, 1);
  // The copy covers (8,1) and (7,1), which leaves the chair at (6,1) between the two tables.
  ReleaseAt(8, 1);  // the copy is placed and paid like a new table
  auto* copy = dynamic_cast<TableFurniture*>(w.Cell(8, 1)->building.get());
  ASSERT_NE(copy, nullptr);
  Tool(BuildingMode::Flip);
  ReleaseAt(8, 1);
  Tool(BuildingMode::Delete);
  // The chair goes first, so the table's own sale must return 120 and not pay for the chair a
  // second time.
  ReleaseAt(6, 1);  // the chair
  ReleaseAt(5, 1);  // and the first table
  w.world.Step();
  // The sum is 880: the first table and its chair cancel out, and the copy's 120 is what stays
  // spent. The flip costs nothing, and the door was spawned and not bought.
  EXPECT_EQ(w.Money(), 1000 - 120 - 60 - 120 + 60 + 120);
  EXPECT_TRUE(copy->IsMirrored());
  EXPECT_EQ(w.registry->allTableList.size(), 1u);
  EXPECT_EQ(w.Pieces(), 2u);  // the door and the copy
  // The cells at 5 and 4 were the first table's and the one at 6 the chair's; all three must be
  // free to build on again.
  for (auto [x, y] : {std::pair{5, 1}, {4, 1}, {6, 1}}) EXPECT_FALSE(w.Cell(x, y)->isHaveBuilding) << x << "," << y;
}

}  // namespace

namespace {

// A table's sale takes its chairs with it, and the chairs are also in the registry on their own,
// so clearing everything could pay for them twice. The right purse is 1240; chairs counted twice
// would make it 1360.
TEST(ClearDinerTest, ATableAndItsChairAreSoldOnceEach) {
  buildingtest::BuildingWorld w;
  auto* table = static_cast<Furniture::SingleInteract::TableFurniture*>(w.Spawn("Table", "101_Table_Test", 5, 1));
  w.Spawn("Chair", "111_Chair_Test", 6, 1);
  w.Spawn("Chair", "111_Chair_Test", 3, 1);
  // Without this the chairs would not belong to the table, and the test would miss the case it is
  // about.
  table->SetupChair();
  w.registry->DeleteAllFurniture();  // the diner app's "clear"
  EXPECT_EQ(w.Money(), 1000 + 120 + 2 * 60);
  EXPECT_EQ(w.Pieces(), 0u);
}

}  // namespace

// The tutorial overlay headless on the fixed test clock: pages that wait for their event, the
// instruction lines, the page change with its delay, fades and celebrations, the panel's places,
// the phone's locks and the world arrow's cells.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIFixture.h"
#include "Engine/UI/UITemplate.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/Furniture/ClickInteractManager.h"
#include "Scripts/TileMapData/TileMapManager.h"
#include "Scripts/UI/CustomUI/AppSlot.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/HeaderUI/OpenAndCloseRestaurantButtonUI.h"
#include "Scripts/UI/Phone/TestApps.h"
#include "Scripts/UI/Phone/Tutorial/PointArrowWorldSpace.h"
#include "Scripts/UI/Phone/Tutorial/TutorialHooks.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "Scripts/UI/Phone/Tutorial/UITutorialPage.h"
#include "Scripts/UI/Phone/Tutorial/UITutorialTranslation.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "support/CafeFloor.h"
#include "support/ShippedZones.h"

namespace zeve::test {
namespace {

using Furniture::BaseClass::FurnitureType;
using UI::UITutorial;
using UI::UITutorialPage;

// A phone with three slots (farm, kitchen, diner) and the tutorial under it.
const char* kPhone = R"({
  "name": "Phone",
  "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [600, 340]}},
    {"type": "UIPhone", "fields": {
      "panel": "./Body", "closePosition": "./Close", "openPosition": "./Open", "appPanel": "./Body/Grid",
      "mainCanvasGroup": "./Body", "openButton": "./Hud/Open", "closeButton": "./Body/CloseButton",
      "storageCustomButton": "./Hud/Storage", "backgroundButton": "./Hud/Background", "settingCustomButton": "./Hud/Setting",
      "allUI": ["./Body/Apps/Farm", "./Body/Apps/Kitchen", "./Body/Apps/Diner"],
      "appSlot": "UI/AppSlot", "appSlotSpawn": "./Body/Grid", "tutorialUIPath": "Tutorial"}}
  ],
  "children": [
    {"name": "Close", "components": [{"type": "RectTransform"}]},
    {"name": "Open", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [-584, 0]}}]},
    {"name": "Body", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [600, 340]}}, {"type": "CanvasGroup"}],
     "children": [
       {"name": "Grid", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [500, 300]}}]},
       {"name": "CloseButton", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "CustomButton"}]},
       {"name": "Apps", "components": [{"type": "RectTransform"}], "children": [
         {"name": "Farm", "components": [{"type": "RectTransform"}, {"type": "TestApp", "fields": {"panel": "./Page"}}],
          "children": [{"name": "Page", "active": false, "components": [{"type": "RectTransform"}]}]},
         {"name": "Kitchen", "components": [{"type": "RectTransform"}, {"type": "TestApp", "fields": {"panel": "./Page"}}],
          "children": [{"name": "Page", "active": false, "components": [{"type": "RectTransform"}]}]},
         {"name": "Diner", "components": [{"type": "RectTransform"}, {"type": "TestApp", "fields": {"panel": "./Page"}}],
          "children": [{"name": "Page", "active": false, "components": [{"type": "RectTransform"}]}]}
       ]}
     ]},
    {"name": "Hud", "components": [{"type": "RectTransform"}], "children": [
      {"name": "Open", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "CustomButton"}]},
      {"name": "Storage", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "CustomButton"}]},
      {"name": "Background", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "CustomButton"}]},
      {"name": "Setting", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "CustomButton"}]}
    ]},
    {"name": "Tutorial", "components": [{"type": "RectTransform"}]}
  ]
})";

// Builds the managers, the phone and an overlay with an empty page list. Each test adds its pages
// in the order they should run, calls OpenUI and then fires the events by hand. Time moves only
// when a test steps it.
class TutorialTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    DataFolder();
    Create("Input").AddComponent<Controller::PlayerInputManager>();
    grid = &Manager<Grid::GridSystem>();
    camera = &Manager<CameraController>();
    building = &Manager<BuildingSystem>();
    clicks = &Manager<ClickInteractManager>();
    tiles = &Add<TileMapData::TileMapManager>("Tiles");
    // The farm page is driven through tiles and the placements through grid, so both must belong
    // to the same world.
    grid->tileMapManager = tiles;
    phoneObject = UITemplate::Instantiate(nlohmann::json::parse(kPhone), root);
    phone = phoneObject->GetComponent<UIPhone>();
    // Gives the phone a frame before its slots are indexed below.
    Frame();
    // The phone finds these slots by the apps' kinds; the test apps stand in for them.
    phone->farmButton = phone->allAppSlots[0].get();
    phone->stationButton = phone->allAppSlots[1].get();
    phone->buildingButton = phone->allAppSlots[2].get();
    tutorialObject = phoneObject->FindChild("Tutorial");
    // The panel's docked place differs from the mark's in both position and pivot, so a switch to
    // fullscreen and back can be told apart.
    GameObject& panel = Node("Panel", tutorialObject, {10, 20});
    panelGroup = &panel.AddComponent<CanvasGroup>();
    panel.SetActive(false);
    GameObject& mark = Node("FullscreenMark", tutorialObject, {-300, 200});
    // The panel takes over this pivot as well as the position in fullscreen mode.
    RectTransform::Of(mark)->SetPivot({0, 1});
    content = &Node("Content", &panel);
    tutorial = &tutorialObject->AddComponent<UITutorial>();
    tutorial->panel = &panel;
    tutorial->panelRect = RectTransform::Of(panel);
    tutorial->fullscreenReferencePosition = RectTransform::Of(mark);
    fade = &tutorialObject->AddComponent<UI::UITotorialFadeTranslation>();
    fade->uiTutorial = tutorial;
    // The fade works on the content area that holds the pictures, while the panel has a
    // CanvasGroup of its own.
    fade->canvasGroup = &content->AddComponent<CanvasGroup>();
    // The timed tests count on this second. After it come a fade-out and a fade-in of about half a
    // second each, so a page change swaps the picture at about 1.5 s and is over at about 2 s.
    fade->fadeDelayAfterCompleteDuration = 1;
    tutorial->translation = fade;
    tutorial->celebrateTutorial = &tutorialObject->AddComponent<UI::CelebrateTutorialAnimation>();
  }

  // A page of kind T with a goal label and a picture in the content area.
  template <class T>
  T& AddPage(const std::string& name) {
    // Pages start inactive, so none is open until the tutorial opens it.
    GameObject& go = Node(name, tutorialObject);
    go.SetActive(false);
    T& page = go.AddComponent<T>();
    page.mainText = &Node("Goal", &go).AddComponent<Text>();
    page.mainText.get()->SetText(name);
    // The picture hangs under the content area and not under its page. It can therefore stay
    // visible after its page has closed, until the fade swaps it.
    GameObject& picture = Node("Picture " + name, content);
    picture.SetActive(false);
    page.virtualPage = &picture;
    // The order of the AddPage calls is the order of the tutorial, and the index here is what
    // currentPage counts.
    tutorial->pageList.emplace_back(&page);
    return page;
  }
  UI::UITutorialBuliding& TableAndChairPage() {
    auto& page = AddPage<UI::UITutorialBuliding>("Diner");
    // Index 0 is the table's label and index 1 the chair's; the tests address them by these
    // positions.
    for (FurnitureType type : {FurnitureType::Table, FurnitureType::Chair})
      page.textMatchingDic.push_back({type, &Node("Label", &page.gameObject()).AddComponent<Text>()});
    page.textMatchingDic[0].label.get()->SetText("Table");
    page.textMatchingDic[1].label.get()->SetText("Chair");
    return page;
  }
  bool Struck(zeve::SceneRef<Text>& label) { return UITutorialPage::IsStruck(label.get()); }
  // Looks at the picture, not at the page: during a page change the current page and the visible
  // picture differ.
  bool Showing(UITutorialPage& page) { return page.virtualPage.get()->activeSelf(); }
  // Moves the clock in steps of 0.05 s, so the timed checks keep at least that far from the moment
  // a delay or fade ends.
  void Seconds(float s) {
    StepSeconds(s, 0.05f);
    UISystem::Update();
  }
  // The page's goal met by hand, as its event would.
  static void Done(UITutorialPage& page) { page.ClosePage(); }

  // None of these is owned here. They are set in SetUp, and gtest builds a new fixture for each
  // test, so nothing carries over.
  Grid::GridSystem* grid = nullptr;
  CameraController* camera = nullptr;
  BuildingSystem* building = nullptr;
  ClickInteractManager* clicks = nullptr;
  TileMapData::TileMapManager* tiles = nullptr;
  GameObject* phoneObject = nullptr;
  UIPhone* phone = nullptr;
  GameObject* tutorialObject = nullptr;
  GameObject* content = nullptr;
  CanvasGroup* panelGroup = nullptr;
  UITutorial* tutorial = nullptr;
  UI::UITotorialFadeTranslation* fade = nullptr;
};

// ---- pages ----

TEST_F(TutorialTest, EachKindClosesOnlyOnItsOwnEvent) {
  auto& diner = TableAndChairPage();
  auto& drag = AddPage<UI::UITutorialDrag>("Drag");
  auto& farm = AddPage<UI::UITutorialFarm>("Farm");
  // With both flags set, either a watering or a product would do; the test uses the watering.
  farm.isOnWater = farm.isOnProduct = true;
  auto& kitchen = AddPage<UI::UITutorialKitchen>("Kitchen");
  // Two separate assets, of which the page waits for the first, so reporting the other must leave
  // it open.
  Tessarets::FurnitureData::FurnitureBaseSO stove, mill;
  kitchen.baseStationInCookingZone = &stove;
  // A page after the kitchen one makes its closing visible as a change of the current page.
  auto& last = AddPage<UI::UITutorialDrag>("Last");
  (void)last;
  tutorial->OpenUI();
  ASSERT_EQ(tutorial->CurrentPage(), &diner);

  // A placement strikes its kind, a removal un-strikes it; the page needs both kinds at once.
  grid->onUpdateBuilding.Invoke(FurnitureType::Table, true);
  EXPECT_TRUE(Struck(diner.textMatchingDic[0].label));
  grid->onUpdateBuilding.Invoke(FurnitureType::Table, false);
  EXPECT_FALSE(Struck(diner.textMatchingDic[0].label));
  // The table was just removed, so the chair alone isn't enough. The door is a kind the page
  // doesn't list and changes nothing.
  grid->onUpdateBuilding.Invoke(FurnitureType::Chair, true);
  grid->onUpdateBuilding.Invoke(FurnitureType::Door, true);
  EXPECT_EQ(tutorial->CurrentPage(), &diner);
  camera->onCameraMove.Invoke();  // not this page's event
  EXPECT_EQ(tutorial->CurrentPage(), &diner);
  // The chair still counts from before, so placing the table again completes the pair and closes
  // the page.
  grid->onUpdateBuilding.Invoke(FurnitureType::Table, true);
  ASSERT_EQ(tutorial->CurrentPage(), &drag);
  EXPECT_TRUE(Struck(diner.mainText));
  // Striking wraps the label's text in tags and keeps the words, which is why un-striking can
  // bring the plain label back.
  EXPECT_EQ(diner.textMatchingDic[0].label.get()->text(), "<s>Table</s>");
  grid->onUpdateBuilding.Invoke(FurnitureType::Table, false);  // the closed page listens no more
  EXPECT_TRUE(Struck(diner.textMatchingDic[0].label));

  camera->onCameraMove.Invoke();
  ASSERT_EQ(tutorial->CurrentPage(), &farm);
  tiles->CallOnWater();  // both flags: the first watering is enough
  ASSERT_EQ(tutorial->CurrentPage(), &kitchen);
  // The wrong station first: the event alone doesn't close the page, the station it carries must
  // match.
  building->updateKitchenStationForTutorial.Invoke(&mill);
  EXPECT_EQ(tutorial->CurrentPage(), &kitchen);
  building->updateKitchenStationForTutorial.Invoke(&stove);
  EXPECT_EQ(tutorial->CurrentPage(), &last);
}

TEST_F(TutorialTest, InstructionLinesUnderlineTheHighlightedOne) {
  struct Case {
    std::vector<std::string> lines;
    std::string highlight, expected;
  };
  // Each line ends with a newline, the last one too. An empty highlight, or one that matches no
  // line, underlines nothing.
  const std::vector<Case> cases = {
      {{"One", "Two", "Three"}, "Two", "One\n<u>Two</u>\nThree\n"},
      {{"One"}, "", "One\n"},
      {{"One", "Two"}, "Nine", "One\nTwo\n"},
  };
  for (const Case& c : cases) {
    std::vector<LocalizedString> lines(c.lines.begin(), c.lines.end());  // terms without a table read as written
    EXPECT_EQ(UITutorialPage::InstructionText(lines, LocalizedString(c.highlight)), c.expected);
  }
  auto& page = AddPage<UI::UITutorialDrag>("Lines");
  page.tutorialText = &Node("Lines", &page.gameObject()).AddComponent<Text>();
  page.tutorialText.get()->SetText("as drawn");
  // Opened without the tutorial and never closed here, so it gets no close callback.
  page.OpenPage(nullptr);
  EXPECT_EQ(page.tutorialText.get()->text(), "as drawn");  // no lines: the label is left alone
}

TEST_F(TutorialTest, APageClosesOncePerOpening) {
  auto& page = AddPage<UI::UITutorialDrag>("Auto");
  page.isAutoClose = true;
  // In seconds. The auto-close is timed to fall after the closes by hand in the first half of the
  // test.
  page.duration = 2;
  int closes = 0, designerCloses = 0;
  page.onClosePage.Add([&] { ++designerCloses; });
  // The callback belongs to this opening only; the second OpenPage below passes its own. The
  // handlers added to onClosePage stay.
  page.OpenPage([&] {
    ++closes;
    page.gameObject().SetActive(false);  // as the tutorial hides it
  });
  // Three closes reach the same opening: the camera event, the direct call and the timer at 2 s.
  // Only the first may count.
  camera->onCameraMove.Invoke();
  page.ClosePage();  // a second close
  Seconds(2.5f);     // the auto-close comes late
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(designerCloses, 1);
  EXPECT_TRUE(Struck(page.mainText));
  // Opened again, it is normal and closes by itself after its time.
  page.OpenPage([&] { ++closes; });
  EXPECT_FALSE(Struck(page.mainText));
  // 1.9 s is just short of the duration of 2 s. The next 0.2 s brings the total to 2.1 s, and the
  // second opening closes by its timer alone.
  Seconds(1.9f);
  EXPECT_EQ(closes, 1);
  Seconds(0.2f);
  EXPECT_EQ(closes, 2);
}

// ---- the page change ----

TEST_F(TutorialTest, TheLastPageEndsTheTutorialWithOneFinalCelebration) {
  auto& first = AddPage<UI::UITutorialDrag>("First");
  // Starts as true, so the check below also fails if the open event never fires.
  bool tutorialOnAtFirstOpen = true;
  first.onOpenPage.Add([&] { tutorialOnAtFirstOpen = tutorial->IsTutorial; });
  auto& second = AddPage<UI::UITutorialDrag>("Second");
  auto& last = AddPage<UI::UITutorialDrag>("Final");
  // Must exist before the tutorial opens, as the counts below cover the whole run.
  LogCapture log;
  tutorial->OpenUI();
  EXPECT_FALSE(tutorialOnAtFirstOpen);  // the first page opens before the flag is set
  EXPECT_TRUE(tutorial->IsTutorial);
  EXPECT_TRUE(Showing(first));

  Done(first);
  EXPECT_EQ(tutorial->CurrentPage(), &second);  // the next goal is live at once
  EXPECT_TRUE(Showing(first));                  // the picture waits for the delay and the fade-out
  EXPECT_EQ(log.Count("[UITutorial]Celebrate"), 1);
  // 1.3 s after the close, the delay of 1 s is over and the fade-out is under way, so alpha has
  // left 1 but the picture hasn't changed yet.
  Seconds(1.3f);
  EXPECT_LT(fade->canvasGroup.get()->alpha, 1.0f);
  // At 1.6 s the fade-out has ended and the pictures have been swapped.
  Seconds(0.3f);
  EXPECT_TRUE(Showing(second));
  EXPECT_FALSE(Showing(first));
  // At 2.2 s the fade-in is over too, and the content is fully opaque again.
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(fade->canvasGroup.get()->alpha, 1.0f);

  Done(second);
  // Long enough for the delay and both fades. The final celebration is logged by the time the last
  // page shows, not when that page closes.
  Seconds(2.2f);
  EXPECT_TRUE(Showing(last));
  EXPECT_EQ(log.Count("[UITutorial]Final celebration"), 1);

  Done(last);
  EXPECT_FALSE(tutorial->IsTutorial);
  // The index stays on the last page instead of running past the list, so CurrentPage remains
  // usable after the end.
  EXPECT_EQ(tutorial->CurrentPage(), &last);  // nothing further opens
  EXPECT_TRUE(tutorial->IsClose());
  // Longer than a whole page change, so a celebration started late would still be counted. Three
  // closes give two plain celebrations and one final one.
  Seconds(3);
  EXPECT_EQ(log.Count("[UITutorial]Final celebration"), 1);
  EXPECT_EQ(log.Count("[UITutorial]Celebrate"), 2);
}

TEST_F(TutorialTest, ATutorialWithoutPagesLeavesTheCafeFree) {
  LogCapture log;
  // An empty list must not leave IsTutorial set, since no page would ever close to clear it.
  tutorial->StartGameWithTutorial();
  EXPECT_FALSE(tutorial->IsTutorial);
  EXPECT_TRUE(tutorial->IsClose());
  EXPECT_TRUE(log.Contains("The tutorial has no pages"));
}

TEST_F(TutorialTest, ADelayEndingDuringAFadeInSwitchesWhenItEnds) {
  auto& a = AddPage<UI::UITutorialDrag>("A");
  auto& b = AddPage<UI::UITutorialDrag>("B");
  auto& c = AddPage<UI::UITutorialDrag>("C");
  // D is the page that should be showing at the end; it is reached below by its index, 3.
  AddPage<UI::UITutorialDrag>("D");
  (void)a;
  tutorial->OpenUI();
  Done(a);
  Seconds(1.6f);  // the delay (1 s) and the fade-out (0.5 s): B shows, the fade-in runs
  ASSERT_TRUE(Showing(b));
  Done(b);
  // Set between the two closes so that it applies to C. Counted from A's close, C's delay ends at
  // about 1.8 s, inside B's fade-in from about 1.5 s to 2 s.
  fade->fadeDelayAfterCompleteDuration = 0.2f;  // C's delay ends while B fades in
  Done(c);
  // At about 1.85 s the delay is over but the fade-in is not, so the switch has to wait.
  Seconds(0.25f);
  EXPECT_TRUE(Showing(b));
  Seconds(0.3f);  // B's fade-in has ended
  // At about 2.15 s D shows directly. C closed before its picture's turn came and is passed over,
  // and there was no time for another fade-out of half a second.
  EXPECT_TRUE(tutorial->Page(3)->virtualPage.get()->activeSelf());
  EXPECT_FALSE(Showing(b));
}

TEST_F(TutorialTest, TheFullscreenPlaceIsRecordedOnceAndRestored) {
  RectTransform* panel = tutorial->panelRect.get();
  // Read before any mode call, as the reference for both rounds.
  const Vector2 docked = panel->anchoredPosition(), dockedPivot = panel->pivot();
  // The second round would fail if going fullscreen recorded the place again at the wrong moment,
  // for instance while the panel was still on the mark.
  for (bool first : {true, false}) {
    tutorial->SetTutorialFullscreenMode(true);
    EXPECT_EQ(panel->anchoredPosition(), (Vector2{-300, 200}));
    EXPECT_EQ(panel->pivot(), (Vector2{0, 1}));
    tutorial->SetTutorialFullscreenMode(false);
    EXPECT_EQ(panel->anchoredPosition(), docked) << first;
    EXPECT_EQ(panel->pivot(), dockedPivot);
  }
  // A docked layout called first records the docked place too.
  tutorial->originalPanelPosition = tutorial->originalPanelPivot = {-1, -1};
  // A place unlike the earlier (10, 20), so a stale record would show in the last check.
  panel->SetAnchoredPosition({5, 5});
  // Docking with nothing recorded takes the present place as the docked one. The trip to
  // fullscreen and back must then end at (5, 5).
  tutorial->SetTutorialFullscreenMode(false);
  tutorial->SetTutorialFullscreenMode(true);
  tutorial->SetTutorialFullscreenMode(false);
  EXPECT_EQ(panel->anchoredPosition(), (Vector2{5, 5}));
}

// ---- the phone ----

// The Open page waits for the café to open: the phone opening, or an Open the café refuses (here it
// has no diner), leaves it waiting.
TEST_F(TutorialTest, OnlyAnOpenedCafeClosesTheOpenPage) {
  auto& open = AddPage<UI::UITutorialDrag>("Open");
  // Phone events are given by name. The page listens to this one in addition to its own kind's
  // event.
  open.nextOnPhoneEvents = {"onClickOpenRestaurant"};
  AddPage<UI::UITutorialDrag>("Done");
  tutorial->OpenUI();
  phone->onClickOpen.Invoke();  // opening the phone is not opening the café
  EXPECT_TRUE(open.IsOpen());
  // A click on the button isn't enough: the page waits for the phone's event, which a refused
  // opening doesn't raise.
  Add<OpenAndCloseRestaurantButtonUI>("OpenClose").ClickOpen();
  EXPECT_TRUE(open.IsOpen());
  // Raised by hand in place of a café that did open.
  phone->onClickOpenRestaurant.Invoke();
  EXPECT_FALSE(open.IsOpen());
  // The index moved from 0 to 1: the event closed one page and not the next one with it.
  EXPECT_EQ(tutorial->currentPage, 1);
}

TEST_F(TutorialTest, OnlyTheUnlockedSlotsReactAndEachClickAdvancesOnce) {
  auto& open = AddPage<UI::UITutorialDrag>("Slots");
  open.nextOnPhoneEvents = {"onClickBuild"};
  AddPage<UI::UITutorialDrag>("Next");
  AddPage<UI::UITutorialDrag>("End");
  tutorial->OpenUI();
  // Kept from before the lock, because a locked slot should stop reacting without changing its
  // picture.
  std::vector<const Sprite*> icons;
  for (auto& slot : phone->allAppSlots) icons.push_back(slot.get()->image.get()->sprite());
  // Locks the phone down to the farm slot, index 0; the kitchen and diner slots wait for their own
  // unlock calls.
  phone->OpenButtonForTutorial();
  auto slotButton = [&](int i) { return phone->allAppSlots[i].get()->button.get(); };
  EXPECT_TRUE(slotButton(0)->interactable());
  EXPECT_FALSE(slotButton(1)->interactable());
  EXPECT_FALSE(slotButton(2)->interactable());
  for (size_t i = 0; i < icons.size(); ++i) EXPECT_EQ(phone->allAppSlots[i].get()->image.get()->sprite(), icons[i]);
  // The buttons outside the grid are locked as well, so the player can't leave the step through
  // them.
  for (CustomButton* hud : {phone->closeButton.get(), phone->storageCustomButton.get(), phone->backgroundButton.get(),
                            phone->settingCustomButton.get()})
    EXPECT_FALSE(hud->interactable());

  // Counts how often the phone's event is raised, so a doubled click handler would show as 2 after
  // one click.
  int builds = 0;
  phone->onClickBuild.Add([&] { ++builds; });
  phone->OpenStationTutorial();
  phone->OpenStationTutorial();  // a second page unlocking it adds no second handler
  slotButton(1)->onClick.Invoke();
  EXPECT_EQ(builds, 1);
  // The first page waits for onClickBuild, so the one click also moved the tutorial on by one
  // page.
  EXPECT_EQ(tutorial->currentPage, 1);

  // Locking twice must be harmless, and one unlock after it must be enough. The next click brings
  // the count to 2, not 3, so no handler was left over or doubled.
  phone->CloseStationForTutorial();
  phone->CloseStationForTutorial();
  EXPECT_FALSE(slotButton(1)->interactable());
  phone->OpenStationTutorial();
  slotButton(1)->onClick.Invoke();
  EXPECT_EQ(builds, 2);

  // In the tutorial world clicks stay on whatever a page asks; after it, off means off.
  phone->SetCanInteract(false);
  EXPECT_TRUE(clicks->isCanInteract);
  phone->SetIsCannonOpen(true);
  // Ends the phone's part of the tutorial: it lifts the lock on opening, clears the phone's own
  // flag and makes the slots and the close button usable again.
  phone->OpenRestaurantTutorial();
  EXPECT_FALSE(phone->isCannotOpenUI);
  EXPECT_FALSE(phone->isTutorial);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(slotButton(i)->interactable());
  EXPECT_TRUE(phone->closeButton.get()->interactable());
  tutorial->CloseUI();
  phone->SetCanInteract(false);
  EXPECT_FALSE(clicks->isCanInteract);
  // The slot is still clickable, but onClickBuild is raised only during the tutorial, so the count
  // stays at 2.
  slotButton(1)->onClick.Invoke();  // no tutorial: no designer event
  EXPECT_EQ(builds, 2);
}

TEST_F(TutorialTest, HooksAreNamedInDataAndCheckedThere) {
  struct Case {
    const char* json;
    bool sound;
  };
  // A hook is a bare name, or an object with an argument. Rejected are a name that isn't known, an
  // argument of the wrong kind, one given to a hook that takes none, and a missing one.
  const std::vector<Case> cases = {
      {R"("UIPhone.OpenStationTutorial")", true},
      {R"({"hook": "UITutorial.AddMoney", "arg": 120})", true},
      {R"({"hook": "UITutorial.SetCollect", "arg": true})", true},
      {R"("UIPhone.OpenStaionTutorial")", false},
      {R"({"hook": "UITutorial.AddMoney", "arg": "lots"})", false},
      {R"({"hook": "UIPhone.OpenStationTutorial", "arg": 1})", false},
      {R"("UITutorial.SetCollect")", false},
  };
  for (const Case& c : cases) {
    UI::TutorialHookCall call;
    // Numbers and booleans in the data are kept as text in the call, such as "120" or "true".
    from_json(nlohmann::json::parse(c.json), call);
    EXPECT_EQ(UI::TutorialHooks::Check(call).empty(), c.sound) << c.json;
  }
  // A page's hooks run with its events: this one locks the phone when it opens.
  auto& page = AddPage<UI::UITutorialDrag>("Hooks");
  // Set in code in the same form as from data: the hook's name and its argument as text, empty for
  // none.
  page.openHooks = {{"UIPhone.OpenButtonForTutorial", ""}, {"UITutorial.SetCollect", "true"}};
  AddPage<UI::UITutorialDrag>("End");
  tutorial->OpenUI();
  EXPECT_FALSE(phone->allAppSlots[1].get()->button.get()->interactable());
  // The page's hook set the flag to true while opening, and OpenUI then cleared it. A first page
  // therefore can't switch collecting on through its open hooks.
  EXPECT_TRUE(tutorial->IsCanCollectItem == false);  // OpenUI clears it after the first page opened
}

}  // namespace

// The world arrow's cells lie on the floor of their zones in a new café; any other cell hides it.
class TutorialArrowTest : public ::testing::Test, public TestWorld {};

TEST_F(TutorialArrowTest, EveryArrowCellIsAFloorCellOfItsZone) {
  // The floor below names its tiles and walls from the shipped catalogue, so that comes first.
  ShippedCatalogue();
  CafeFloor floor(*this, {{Zone::ShopZone::Diner, 10, "FloorPlanks", "WallPlaster"},
                          {Zone::ShopZone::Kitchen, 6, "FloorChecker", "WallTiles"},
                          {Zone::ShopZone::Farm, 8, "FloorFarmGround", "FencePicket"}});
  auto& arrow = Add<UI::PointArrowWorldSpace>("Arrow");
  // The arrow shows and hides this child, so the arrow object itself stays active.
  arrow.pointArrowObject = &Create("Picture", &arrow.gameObject());
  // The arrow is attached to the grid and is not handed to the phone directly.
  floor.grid->pointArrow = &arrow;
  UIPhone& phone = Add<UIPhone>("Phone");
  Step();
  for (const TutorialArrowCell& cell : phone.tutorialArrowCells) {
    // Hidden before each call, so an arrow left over from the previous cell can't pass for this
    // one.
    arrow.SetActivePointArrow(false);
    phone.OpenTutorialArrow(cell.name);
    EXPECT_TRUE(arrow.IsPointArrowActive()) << cell.name;
    Grid::GridCellData* data = nullptr;
    // Must be an ASSERT, since data stays null on failure and is dereferenced below.
    ASSERT_TRUE(floor.grid->GetGridCellData(Grid::GridPosition(cell.x, cell.y), data)) << cell.name;
    const Vector3 at = arrow.transform().position();
    // Only x and y are compared; the arrow's depth is left open.
    EXPECT_EQ((Vector2{at.x, at.y}), data->GetCenterPosition()) << cell.name;
  }
  LogCapture log;
  // Added after the loop over the same list has ended, because growing a vector during a range
  // loop invalidates its iterators.
  phone.tutorialArrowCells.push_back({"PastTheFarm", Zone::ShopZone::Farm, 25, 3});
  phone.tutorialArrowCells.push_back({"KitchenInTheDiner", Zone::ShopZone::Kitchen, 4, 3});
  for (const char* name : {"PastTheFarm", "KitchenInTheDiner", "Nowhere"}) {
    // Shown before each call, so the check proves that a bad name or cell hides the arrow rather
    // than leaving it as it was.
    arrow.SetActivePointArrow(true);
    phone.OpenTutorialArrow(name);
    EXPECT_FALSE(arrow.IsPointArrowActive()) << name;
  }
  // The two added cells are found by name but fail the floor check. Nowhere isn't in the list, so
  // it gets the other message.
  EXPECT_EQ(log.Count("no floor cell of its zone"), 2);
  EXPECT_TRUE(log.Contains("No tutorial arrow cell named Nowhere"));
}

}  // namespace zeve::test

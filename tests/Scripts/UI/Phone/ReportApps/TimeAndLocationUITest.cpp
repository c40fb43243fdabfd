// The time-and-location app: the place buttons and their panel, moving the café (the price, the
// close question while it is open, a single payment), and arranging the day's periods, which
// only a confirm writes and which the HUD's day circle follows.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/Core/SceneManager.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Background/BackgroundManager.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/Inventory/InventorySO.h"
#include "Scripts/Location/LocationManager.h"
#include "Scripts/Quest/QuestManager.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/ConfirmWindowUI.h"
#include "Scripts/UI/Phone/HeaderUI/DayCircleUI.h"
#include "Scripts/UI/Phone/TimeAndLocation/TimeAndLocationUI.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "Scripts/UI/Transition/TransitionUI.h"
#include "tests/Scripts/UI/Phone/ReportApps/ReportAppsWorld.h"

namespace reportapps {
namespace {

// Builds the time-and-location app beside the managers it changes, then presses its buttons and
// compares the managers, the purse and the shown objects. A move goes from choosing a place to
// pressing the move button, with a confirm window in between while the café is open. The day's
// periods are edited on the app's own slots and reach the background manager when they are
// confirmed. The confirm window is put together from JSON nodes and handed to the app before a
// test starts.
nlohmann::json JsonNode(const std::string& name, nlohmann::json components, nlohmann::json children = nlohmann::json::array()) {
  nlohmann::json n = {{"name", name}, {"components", components}};
  if (!children.empty()) n["children"] = children;
  return n;
}

// Holds the app with its two halves, places for moving and times for the periods, and the managers
// they act on. The tests press buttons by firing their click events directly.
class TimeAndLocationUITest : public ReportAppsTest {
 protected:
  void SetUp() override {
    ReportAppsTest::SetUp();
    clock = &Manager<TimeCircleManager>();
    backdrop = &Manager<BackgroundManager>();
    locations = &Manager<LocationManager>();
    // The order gives the indices used below: Place(0) is Hillside, where the café stands at the
    // start, and Place(1) is Seaside.
    locations->allLocationDataSo = {zeve::DataAssetRef<LocationDataSO>("Hillside"), zeve::DataAssetRef<LocationDataSO>("Seaside")};
    locations->currentLocation = A<LocationDataSO>("Hillside");
    quests = &Manager<QuestManager>();
    phone = &Manager<UIPhone>();
    TransitionUI& transition = Create("Transition").AddComponent<TransitionUI>();
    // Closing the café runs behind a transition, so short animations keep the wait in UntilClosed
    // to few frames.
    transition.inAnimationDuration = transition.outAnimationDuration = 0.05f;
    // The money lives in the inventory's data asset, so setting purse->money is setting what the
    // app checks and spends.
    purse = inventory->inventorySO.get();
    app = App<TimeAndLocationUI>("TimeAndLocationUI");
    places = Of(app->selectLocationMainButton, *app);
    times = Of(app->manageTimeMainButton, *app);
    // The window's fields are paths relative to the object that carries ConfirmWindowUI, so the
    // node names here must match them.
    zeve::GameObject* window = zeve::SceneManager::Instantiate(
        JsonNode("Confirm", {{{"type", "ConfirmWindowUI"}, {"fields", {{"panel", "./Window"}, {"confirmText", "./Window/Question"},
                                                                  {"confirmButton", "./Window/OK"}, {"cancelButton", "./Window/Cancel"}}}}},
             {JsonNode("Window", nlohmann::json::array(),
                   {JsonNode("Question", {{{"type", "Text"}}}), JsonNode("OK", {{{"type", "CustomButton"}}}),
                    JsonNode("Cancel", {{{"type", "CustomButton"}}})})}),
        root);
    confirm = window->GetComponent<ConfirmWindowUI>();
    app->confirmWindow = confirm;
    Frame();
  }
  SelectLocationButton* Place(size_t i) { return Of(places->selectLocationButtonList[i], *places); }
  static CustomButton* ButtonOf(SelectLocationButton* b) { return Of(b->customButton, *b); }
  CustomButton* Move() { return Of(places->confirmButton, *places); }
  bool MoveShown() { return Of(places->moveToTab, *places)->activeSelf(); }
  TimePeriodSlot* Position(size_t k) { return Of(times->timePeriodSlotList[k], *times); }
  // Looks the button up by its period, so the tests do not depend on the order of the buttons.
  // Gives nullptr when no button has that period, which Choose does not check for.
  TimePeriodButton* Period(TimePeriod p) {
    for (auto& ref : times->timePeriodButtonList)
      if (TimePeriodButton* b = Of(ref, *times); b->timePeriod == p) return b;
    return nullptr;
  }
  void Open() {
    app->OpenUI();
    Frame();
  }
  // Fires the click event without asking whether the button is interactable, so a test can also
  // send a press that a disabled button would hold back.
  void Press(CustomButton* b) { b->onClick.Invoke(); }
  // The position has to be pressed first, because the period goes to whichever position is being
  // edited.
  void Choose(size_t position, TimePeriod p) {
    Press(Of(Position(position)->customButton, *Position(position)));
    Press(Of(Period(p)->customButton, *Period(p)));
  }
  // Runs frames until the café has really closed (a transition covers the close).
  bool UntilClosed() {
    // The limit of 600 frames turns a café that does not close into a failed test instead of an
    // endless loop.
    for (int i = 0; i < 600 && !clock->isRealClose; ++i) Frame();
    return clock->isRealClose;
  }
  // Both values are needed: timeType says the café is open, and isRealClose says whether the
  // closing has run its full course.
  void SetOpen() {
    clock->isRealClose = false;
    clock->timeType = TimeType::Open;
  }

  TimeCircleManager* clock = nullptr;
  BackgroundManager* backdrop = nullptr;
  LocationManager* locations = nullptr;
  QuestManager* quests = nullptr;
  UIPhone* phone = nullptr;
  InventorySO* purse = nullptr;
  TimeAndLocationUI* app = nullptr;
  SelectLocationMainButton* places = nullptr;
  ManageTimeMainButton* times = nullptr;
  ConfirmWindowUI* confirm = nullptr;
};

TEST_F(TimeAndLocationUITest, TheCurrentPlaceIsMarkedDisabledAndHasNoMove) {
  // More than enough for any price used here, so the move button is disabled because of the place
  // and not for lack of money.
  purse->money = 100000;
  Open();
  SelectLocationButton* here = Place(0);
  EXPECT_TRUE(here->isHere);
  EXPECT_TRUE(Of(here->hereMark, *here)->activeSelf());
  EXPECT_FALSE(ButtonOf(here)->interactable());
  EXPECT_FALSE(MoveShown());
  EXPECT_FALSE(Move()->interactable());
  EXPECT_EQ(Of(places->timeAndLocationDescription, *places)->gameObject().activeSelf(), true);
  EXPECT_EQ(places->locationData, A<LocationDataSO>("Hillside"));
  EXPECT_FALSE(Of(Place(1)->hereMark, *Place(1))->activeSelf());
  EXPECT_NE(Of(here->frontLocationImage, *here)->sprite(), nullptr) << "the Summer day backdrop";

  // Choosing another place moves the disabled state to its button and frees the current one, so
  // the player can go back to it.
  Press(ButtonOf(Place(1)));
  EXPECT_TRUE(MoveShown());
  EXPECT_EQ(Of(places->moveToPriceText, *places)->shownText(), "8000");
  EXPECT_TRUE(Move()->interactable());
  EXPECT_TRUE(ButtonOf(here)->interactable());
  EXPECT_FALSE(ButtonOf(Place(1))->interactable());
}

// Only the first row's name is compared with the first customer in the place's set. Hidden rows
// are left out, since they may be kept from a longer list.
TEST_F(TimeAndLocationUITest, ThePanelListsThePlacesCustomers) {
  Open();
  TimeAndLocationDescription* panel = Of(places->timeAndLocationDescription, *places);
  std::vector<std::string> names;
  for (auto& row : panel->ratioList)
    if (Shown(row.get())) names.push_back(Of(row->text, *row)->shownText());
  const CustomerSetSO* set = A<LocationDataSO>("Hillside")->customerSetSO.get();
  // Stops the test before front() is called through a null set or on an empty list.
  ASSERT_NE(set, nullptr);
  ASSERT_FALSE(set->customerList.empty());
  EXPECT_EQ(names.front(), set->customerList.front().characterData->customerName.ToString());
  EXPECT_EQ(Of(panel->locationName, *panel)->shownText(), "Hillside");
}

// The price of 8000 is met exactly, so the check has to accept equality. The purse falls to 0 and
// the same 8000 is added to the day's cost.
TEST_F(TimeAndLocationUITest, APriceEqualToTheMoneyMovesAndLeavesNothing) {
  purse->money = 8000;
  Open();
  Press(ButtonOf(Place(1)));
  ASSERT_TRUE(Move()->interactable());
  Press(Move());
  EXPECT_EQ(purse->money, 0);
  EXPECT_EQ(inventory->costMoneyAmount, 8000);
  EXPECT_EQ(locations->currentLocation.get(), A<LocationDataSO>("Seaside"));
  EXPECT_TRUE(Place(1)->isHere);
  // Seaside is now the current place, so the offer to move there has to go without the place being
  // chosen again.
  EXPECT_FALSE(MoveShown());
  EXPECT_FALSE(Move()->interactable());

  // Too little money: the place cannot be chosen for a move, and a press that still comes pays nothing.
  Press(ButtonOf(Place(0)));
  EXPECT_FALSE(Move()->interactable());
  // The button is disabled but the click is sent all the same, so the move itself has to check the
  // money and not rely on the button.
  Press(Move());
  EXPECT_EQ(locations->currentLocation.get(), A<LocationDataSO>("Seaside"));
}

// Moving an open café takes two steps. The first press asks and, once confirmed, only closes the
// café; a further press then pays and moves.
TEST_F(TimeAndLocationUITest, AnOpenCafeIsClosedFirstAndTheSecondPressMovesItOnce) {
  purse->money = 20000;
  SetOpen();
  Open();
  Press(ButtonOf(Place(1)));
  Press(Move());
  EXPECT_TRUE(confirm->IsOpen());
  EXPECT_EQ(purse->money, 20000);
  EXPECT_EQ(locations->currentLocation.get(), A<LocationDataSO>("Hillside"));
  // The window's confirm button may need some frames before it accepts a press, so this waits for
  // it, up to 60 frames.
  for (int i = 0; i < 60 && confirm->IsOpen() && !Of(confirm->confirmButton, *confirm)->interactable(); ++i) Frame();
  Press(Of(confirm->confirmButton, *confirm));
  ASSERT_TRUE(UntilClosed());
  EXPECT_EQ(locations->currentLocation.get(), A<LocationDataSO>("Hillside")) << "closing does not move";
  Press(Move());
  // The first press has already made Seaside the current place. Paying twice would leave 20000 -
  // 16000 = 4000, while the test expects 12000.
  Press(Move());  // a double click
  EXPECT_EQ(locations->currentLocation.get(), A<LocationDataSO>("Seaside"));
  EXPECT_EQ(purse->money, 12000);
}

TEST_F(TimeAndLocationUITest, ConfirmedPeriodsRunTheNextDayAndTheClock) {
  zeve::GameObject& dial = Create("Dial", root);
  DayCircleUI& circle = dial.AddComponent<DayCircleUI>();
  // One segment for each of the four positions of the day, which lets segment k be compared with
  // position k.
  for (int k = 0; k < 4; ++k) circle.openTimeImage.emplace_back(&Create("Segment", &dial).AddComponent<zeve::Image>());
  circle.backgroundSpriteList = Position(0)->backgroundSpriteList;
  // The dial has to be known to the phone before the confirm, since that is when its segments are
  // expected to change.
  phone->dayCircleUI = &circle;
  Frame();
  Open();
  Press(Of(times->customButton, *times));
  EXPECT_TRUE(Of(times->tab, *times)->activeSelf());
  EXPECT_FALSE(Of(places->tab, *places)->activeSelf());
  // Night is chosen twice on purpose: a period may fill more than one position.
  Choose(0, TimePeriod::Night);
  Choose(1, TimePeriod::Night);
  Choose(2, TimePeriod::Dawn);
  Choose(3, TimePeriod::Day);
  EXPECT_EQ(backdrop->timePeriodList[0], TimePeriod::Dawn) << "nothing written before the confirm";
  Press(Of(times->confirmButton, *times));
  const std::vector<TimePeriod> want{TimePeriod::Night, TimePeriod::Night, TimePeriod::Dawn, TimePeriod::Day};
  EXPECT_EQ(backdrop->timePeriodList, want);
  for (size_t k = 0; k < 4; ++k)
    EXPECT_EQ(circle.openTimeImage[k].get()->sprite(), circle.backgroundSpriteList[static_cast<size_t>(want[k])]);
  // A new day begins with the first position, so the current period becomes the Night chosen for
  // position 0.
  backdrop->SetSeason(Season::Summer);  // a new day
  EXPECT_EQ(backdrop->currentTimePeriod, TimePeriod::Night);
}

// Position 2 starts as Dusk and is set to Night without a confirm. Closing and opening the app
// brings Dusk back, because the slots are filled again from the background manager, which still
// holds the old order.
TEST_F(TimeAndLocationUITest, UnconfirmedPositionsAreDropped) {
  Open();
  Press(Of(times->customButton, *times));
  Press(Of(Position(2)->customButton, *Position(2)));
  EXPECT_FALSE(Of(Position(2)->customButton, *Position(2))->interactable()) << "the position being edited";
  EXPECT_TRUE(Of(times->selectTimeTab, *times)->activeSelf());
  Press(Of(Period(TimePeriod::Night)->customButton, *Period(TimePeriod::Night)));
  // The slot shows the choice at once and the period picker closes, although nothing has been
  // stored yet.
  EXPECT_EQ(Position(2)->timePeriod, TimePeriod::Night);
  EXPECT_FALSE(Of(times->selectTimeTab, *times)->activeSelf());
  app->CloseUI();
  Open();
  Press(Of(times->customButton, *times));
  EXPECT_EQ(Position(2)->timePeriod, TimePeriod::Dusk);
  EXPECT_EQ(backdrop->timePeriodList[2], TimePeriod::Dusk);
}

}  // namespace
}  // namespace reportapps

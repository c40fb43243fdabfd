// The streamer settings app as the interface scene lays it out, with the real relays, the
// channel chat client and the dispatcher: refusals, auto-connect, the status looks, the queue
// pages, the fields and the help pages.
#include "Scripts/UI/Phone/StreamUI.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Platform/LinkOpener.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Scripts/Twitch/ChatRelayReader.h"
#include "Scripts/Twitch/ChatSource.h"
#include "Scripts/Twitch/TwitchClientForVantor.h"
#include "Scripts/Twitch/TwitchCommand.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/CustomUI/LongClickButton.h"
#include "Scripts/UI/Phone/CafeInfo/CafeInfoUI.h"
#include "Scripts/UI/Phone/ConfirmWindowUI.h"
#include "Scripts/UI/Phone/Stream/QueueButton.h"
#include "support/SceneObject.h"
#include "support/WindowWorld.h"
#include "tests/Scripts/Twitch/RelayPeer.h"

namespace {

using UI::StreamUI;
using Look = StreamUI::Look;

// The first line a test client sends to the Streamlabs relay; the tests wait for isConnecting to
// turn true after it.
const std::string kStreamlabHandshake = R"({"username":"Server For QuilloryZeve","message":"Connected"})";

// The name is pasted in without escaping, so it must hold no quotes or backslashes.
std::string JoinLine(const std::string& user) { return R"({"username":")" + user + R"(","message":"!join"})"; }

// Builds the chat objects, the confirm window and the overlay first, then the settings app from
// its scene description, so the app wakes in a world where its partners exist. The app is left
// closed: each test sets what it needs and then calls Open().
class StreamAppTest : public ::testing::Test, public zeve::test::WindowWorld {
 protected:
  // The number of rows goes into maximumQueueDisplay, which decides how many viewers fit on one
  // queue page.
  explicit StreamAppTest(int rows = 100) {
    ShippedTexts();
    zeve::Localization::SetLanguage("en");
    zeve::GameObject& chat = Create("Twitch");
    command = &chat.AddComponent<TwitchCommand>();
    // The table must be filled before BindCommands(), which works from it.
    command->commandTable = {{"join", {"SpawnCustomerWithTwitch"}}};
    command->BindCommands();
    streamlab = &chat.AddComponent<StreamlabChatReader>();
    streamElement = &chat.AddComponent<StreamElementChatReader>();
    streamerBot = &chat.AddComponent<StreamerBotChatReader>();
    for (ChatRelayReader* r : Relays()) {
      r->port = 0;  // any free port
      r->handshakeTimeout = 1000;
    }
    twitch = &chat.AddComponent<TwitchClientForVantor>();
    // An address on this machine, so a test that starts the chat client does not reach the public
    // chat service.
    twitch->chatAddress = "irc://127.0.0.1:" + std::to_string(chattest::FreePort());
    confirm = &Create("Confirm").AddComponent<ConfirmWindowUI>();
    phone->confirmWindow = confirm;
    // A simple window takes the overlay's role here. The tests need nothing from it except whether
    // it is open.
    overlay = &Add<UI::CafeInfoUI>("Overlay");
    overlay->panel = &Create("OverlayPage", &overlay->gameObject());
    // Hidden from the start, so that an open overlay can only be the result of the app asking for
    // it.
    overlay->panel.Get(*overlay)->SetActive(false);
    phone->streamCommandUI = overlay;

    zeve::UISystem::SetScreenSize(1920, 1080);
    zeve::GameObject& root = Create("SettingsCanvas");
    zeve::RectTransform::Ensure(root);
    root.AddComponent<zeve::Canvas>();
    nlohmann::json object = zeve::test::SceneObject("StreamUI");
    // The row count is changed in the description, before the object is made, so the component has
    // it from its first frame.
    for (auto& c : object["components"])
      if (c["type"] == "StreamUI") c["fields"]["maximumQueueDisplay"] = rows;
    zeve::GameObject* go = zeve::SceneManager::Instantiate(object, &root);
    // Null when the object could not be made or carries no StreamUI; SetUp() checks for that.
    app = go ? go->GetComponent<StreamUI>() : nullptr;
    Step();
  }
  // A fatal failure here keeps the test body from running with a null app.
  void SetUp() override { ASSERT_NE(app, nullptr); }
  // Closes the chat connection and the relays' listening ports before the world goes, also when a
  // test ended early on a failed assertion.
  void TearDown() override {
    if (twitch) twitch->Disconnect();
    for (ChatRelayReader* r : Relays()) r->StopSever();
  }

  // The order counts: the expectation table in AutoConnectTest uses the same three columns.
  std::vector<ChatRelayReader*> Relays() const { return {streamlab, streamElement, streamerBot}; }
  // Resolves a reference with the app as its owner, so it fits only the app's own fields. A queue
  // row's button is resolved against the row instead.
  template <class T>
  T* Of(zeve::SceneRef<T>& ref) {
    return ref.Get(*app);
  }
  // Invokes the handlers directly, with no pointer involved and no look at IsInteractable().
  void Press(zeve::SceneRef<CustomButton>& ref) { Of(ref)->onClick.Invoke(); }
  void Open() {
    // The half second after the opening lets the window settle before a test reads it.
    app->OpenUI();
    StepSeconds(0.5f);
  }
  // Ends a field's edit as the player does, with the text typed.
  void Type(zeve::SceneRef<zeve::InputField>& ref, const std::string& text) {
    Of(ref)->SetText(text);
    // The end of the edit is invoked by hand, since SetText() stands only for the typing. The font
    // and duration fields are tested this way, the slot field with SetText() alone.
    Of(ref)->onEndEdit.Invoke(text);
  }
  std::string Field(zeve::SceneRef<zeve::InputField>& ref) { return Of(ref)->text(); }
  std::vector<std::string> ShownRows() {
    std::vector<std::string> names;
    // Goes by each row's own active flag, so the rows still count while the page that holds them
    // is hidden.
    for (auto& row : app->queueList)
      if (row && row->gameObject().activeSelf()) names.push_back(row->queueName);
    return names;
  }
  std::string QueueNumber() { return Of(app->queueNumberText)->text(); }
  // Numbers the viewers from 0 on each call, so a second call without clearing the queue would
  // repeat the names. The records go straight to the command queue, past the relays.
  void Queue(int viewers) {
    for (int i = 0; i < viewers; ++i) {
      auto record = std::make_shared<ChatMessageLab>();
      record->username = "viewer" + std::to_string(i);
      command->TestAddQueue(record);
    }
  }

  TwitchCommand* command = nullptr;
  StreamlabChatReader* streamlab = nullptr;
  StreamElementChatReader* streamElement = nullptr;
  StreamerBotChatReader* streamerBot = nullptr;
  TwitchClientForVantor* twitch = nullptr;
  ConfirmWindowUI* confirm = nullptr;
  UI::CafeInfoUI* overlay = nullptr;
  StreamUI* app = nullptr;
};

// ---- refusals: a relay never starts beside another that is running ----

TEST_F(StreamAppTest, ARelayIsRefusedWhileAnotherIsConnectedOrWaitingAndStartsOnceItStops) {
  // The relay's client is a Python program, so without its websockets module the test is skipped
  // and does not fail.
  if (!chattest::HavePythonWebsockets()) GTEST_SKIP() << "/usr/bin/python3 with websockets is not installed";
  Open();
  struct Case {
    bool connected;
    zeve::SceneRef<CustomButton> StreamUI::*button;
    ChatRelayReader* relay;
  };
  // Streamlabs is the running relay in each case: first only waiting for its tool, then connected
  // to it, and both times the two other relays try to start beside it.
  const Case cases[] = {{false, &StreamUI::connectStreamElementButton, streamElement},
                        {false, &StreamUI::connectStreamerBotButton, streamerBot},
                        {true, &StreamUI::connectStreamElementButton, streamElement},
                        {true, &StreamUI::connectStreamerBotButton, streamerBot}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.connected ? "connected" : "waiting") + " × " + c.relay->source().name());
    // Pressing connect makes the relay listen. Until a client has sent its handshake it counts as
    // waiting, and that must be enough to refuse another relay.
    Press(app->connectStreamlabButton);
    ASSERT_TRUE(streamlab->IsListening());
    EXPECT_EQ(app->LookOf(StreamUI::kStreamlab), Look::Waiting);
    std::unique_ptr<chattest::RelayClient> tool;
    if (c.connected) {
      // The client is told to hold its connection, so the relay stays connected while the other
      // button is tried.
      tool = std::make_unique<chattest::RelayClient>(std::vector<std::string>{
          std::to_string(streamlab->ListeningPort()), "--hold", "60", kStreamlabHandshake});
      // The client answers from its own process, so the world has to keep stepping until the
      // handshake has come in.
      ASSERT_TRUE(chattest::StepUntil(*this, [&] { return streamlab->isConnecting; }));
    }
    Press(app->*c.button);
    EXPECT_TRUE(confirm->IsOpen());
    EXPECT_FALSE(c.relay->IsListening());
    // Closed before the second press, so that the later check on the window speaks for that press
    // alone.
    confirm->CloseWindow();
    StepSeconds(0.5f);

    // Stopped (the connected relay by its own button), the same press starts the other.
    if (c.connected) Press(app->connectStreamlabButton);
    else streamlab->StopSever();
    EXPECT_FALSE(streamlab->IsListening());
    if (tool) {
      // Waits for the client to finish, so nothing of this case reaches into the next one.
      ASSERT_TRUE(chattest::StepUntil(*this, [&] { return tool->done(); }));
    }
    Press(app->*c.button);
    EXPECT_FALSE(confirm->IsOpen());
    EXPECT_TRUE(c.relay->IsListening());
    // The next case must begin with no relay running, or its own first press would be refused.
    c.relay->StopSever();
  }
}

// ---- auto-connect ----

TEST_F(StreamAppTest, EachAutoConnectSwitchTurnedOnClearsTheOtherFour) {
  Open();
  // The same order as in flags() below, because one index picks both the switch and the flag
  // expected to stay on.
  zeve::SceneRef<zeve::Toggle> StreamUI::*switches[] = {&StreamUI::twitchExtensionAutoConnect,
                                                       &StreamUI::twitchAutoConnect, &StreamUI::streamlabAutoConnect,
                                                       &StreamUI::streamElementAutoConnect,
                                                       &StreamUI::streamerBotAutoConnect};
  auto flags = [&] {
    return std::vector<bool>{command->isTwitchExtensionAutoConnect, command->isTwitchAutoConnect,
                             command->isStreamlabAutoConnect, command->isStreamElementAutoConnect,
                             command->isStreamerBotAutoConnect};
  };
  for (size_t on = 0; on < 5; ++on) {
    SCOPED_TRACE(on);
    // Every other switch on first, then this one.
    command->isTwitchExtensionAutoConnect = command->isTwitchAutoConnect = command->isStreamlabAutoConnect =
        command->isStreamElementAutoConnect = command->isStreamerBotAutoConnect = true;
    // With on = 2, for example, only isStreamlabAutoConnect may stay true and only the third
    // switch may show as on.
    Of(app->*switches[on])->SetIsOn(true);
    std::vector<bool> expected(5, false);
    expected[on] = true;
    EXPECT_EQ(flags(), expected);
    for (size_t s = 0; s < 5; ++s) EXPECT_EQ(Of(app->*switches[s])->isOn(), s == on);
    // Turning the switch off clears the last flag too, and leaves the five switches off for the
    // next round.
    Of(app->*switches[on])->SetIsOn(false);
    EXPECT_EQ(flags(), std::vector<bool>(5, false));
  }
}

TEST_F(StreamAppTest, TheFirstOpeningShowsTheStoredSettingsWithoutRaisingTheirHandlers) {
  // The app already exists but has not been opened, so these values can reach the fields only
  // through the first opening.
  command->twitchChannel = "zevecafe";
  command->isTwitchSub = command->isStreamLabSub = command->isStreamElementSub = true;
  command->slotCount = 7;
  command->rejoinTimes = 3;
  command->autoRejoin = true;
  int raised = 0;
  std::vector<zeve::Subscription> spies;
  // The listeners are added before the opening, so a field that is filled in a way that raises its
  // event is counted.
  for (auto ref : {&StreamUI::isSubscriberToggle, &StreamUI::iStreamlabsSubscriberToggle,
                   &StreamUI::iStreamElementSubscriberToggle, &StreamUI::autoRejoin, &StreamUI::rejoinForeverToggle})
    spies.push_back(Of(app->*ref)->onValueChanged.Subscribe([&](bool) { ++raised; }));
  for (auto ref : {&StreamUI::channelField, &StreamUI::slotCount, &StreamUI::rejoinTimes})
    spies.push_back(Of(app->*ref)->onValueChanged.Subscribe([&](const std::string&) { ++raised; }));
  Open();
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(Field(app->channelField), "zevecafe");
  EXPECT_EQ(Field(app->slotCount), "7");
  EXPECT_EQ(Field(app->rejoinTimes), "3");
  EXPECT_TRUE(Of(app->iStreamElementSubscriberToggle)->isOn());
  // Both buttons depend on the stored rejoin settings, here automatic rejoining with a count of 3.
  EXPECT_TRUE(Of(app->autoJoinForeverButton)->activeSelf());
  EXPECT_TRUE(Of(app->countJoinButton)->activeSelf());
}

// Each flag alone, set before the app exists (as the stored settings set it).
class AutoConnectTest : public StreamAppTest, public ::testing::WithParamInterface<int> {};

TEST_P(AutoConnectTest, TheFlaggedSourceStartsAtTheFirstOpeningAndNotBefore) {
  // The parameter is an index into this list, whose order differs from that of the switches in the
  // test above.
  bool TwitchCommand::*flags[] = {&TwitchCommand::isTwitchAutoConnect, &TwitchCommand::isTwitchExtensionAutoConnect,
                                  &TwitchCommand::isStreamerBotAutoConnect, &TwitchCommand::isStreamlabAutoConnect,
                                  &TwitchCommand::isStreamElementAutoConnect};
  command->*flags[GetParam()] = true;
  command->twitchChannel = "zevecafe";
  // Capturing starts before the wait, so a connection attempt made while the app is still closed
  // would show up in the log.
  zeve::LogCapture log;
  StepSeconds(1);  // the app woke long ago; nothing connects until it is opened
  for (ChatRelayReader* r : Relays()) EXPECT_FALSE(r->IsListening());
  EXPECT_FALSE(log.Contains("Twitch"));
  Open();
  // Rows follow the flags above, columns follow Relays(). Parameter 2 is the Streamer.bot flag, so
  // its row has true in the third column; parameter 3 is Streamlabs, in the first. The two Twitch
  // rows start no relay.
  const bool relayStarted[][3] = {{false, false, false}, {false, false, false}, {false, false, true},
                                  {true, false, false},  {false, true, false}};
  for (int r = 0; r < 3; ++r) EXPECT_EQ(Relays()[r]->IsListening(), relayStarted[GetParam()][r]) << r;
  switch (GetParam()) {
    case 0:
      EXPECT_FALSE(twitch->isExtenstion);
      // The log line shows that the client was started for the right channel; the test does not
      // wait for a connection.
      EXPECT_TRUE(log.Contains("🔌 Twitch: joining #zevecafe"));
      EXPECT_TRUE(Of(app->twitchAutoConnect)->isOn());
      break;
    case 1:  // no backend address is shipped: its own error, and the failed look
      EXPECT_TRUE(twitch->isExtenstion);
      EXPECT_TRUE(log.Contains("❌ The extension backend's address is not set"));
      EXPECT_EQ(app->LookOf(StreamUI::kTwitch), Look::Failed);
      EXPECT_TRUE(Of(app->twitchFailed)->activeSelf());
      break;
    default: EXPECT_FALSE(log.Contains("Twitch:")); break;
  }
  // Only the first opening connects.
  for (ChatRelayReader* r : Relays()) r->StopSever();
  // Everything is stopped first, so a relay listening after the second opening could only have
  // been started by that opening.
  twitch->Disconnect();
  app->CloseUI();
  Open();
  for (ChatRelayReader* r : Relays()) EXPECT_FALSE(r->IsListening());
}

// Range leaves out its end, so the parameters are 0 to 4, one for each flag. A further flag needs
// a row in both tables of the test and a larger end here.
INSTANTIATE_TEST_SUITE_P(EachFlag, AutoConnectTest, ::testing::Range(0, 5));

// ---- the status looks ----

TEST_F(StreamAppTest, EachDisplayShowsTheReportedStatusAndThreeSourcesAskForTheOverlay) {
  Open();
  // Member pointers let one loop check four displays that share their behaviour but not their
  // fields. The statuses are sent through the app's own lists, so no relay or chat has to run.
  struct Source {
    std::shared_ptr<StreamUI::StatusList> StreamUI::*list;
    zeve::SceneRef<CustomButton> StreamUI::*button;
    zeve::SceneRef<zeve::Image> StreamUI::*background;
    zeve::SceneRef<zeve::Text> StreamUI::*text;
    zeve::SceneRef<zeve::GameObject> StreamUI::*failed;
    // False for Streamer.bot alone: its connection leaves the overlay closed.
    bool asksForOverlay;
  };
  const Source sources[] = {
      {&StreamUI::onTwitchStatusChanged, &StreamUI::connectButton, &StreamUI::connectBackground, &StreamUI::statusText,
       &StreamUI::twitchFailed, true},
      {&StreamUI::onStreamLabStatusChanged, &StreamUI::connectStreamlabButton, &StreamUI::connectStramlabBackground,
       &StreamUI::statusStreamlabText, &StreamUI::streamlabFailed, true},
      {&StreamUI::onStreamElementStatusChanged, &StreamUI::connectStreamElementButton,
       &StreamUI::connectStreamElementBackground, &StreamUI::statusStreamElementText, &StreamUI::streamElementFailed, true},
      {&StreamUI::onStreamerBotStatusChanged, &StreamUI::connectStreamerBotButton, &StreamUI::connectStreamerBotBackground,
       &StreamUI::statusStreamerBotText, &StreamUI::streamerBotFailed, false}};
  // The look expected for a status, the same for the four sources.
  struct Row {
    StreamStatus status;
    bool failedShown, usable;
    const zeve::Sprite* StreamUI::*sprite;
    zeve::LocalizedString StreamUI::*words;
  };
  // The names run crosswise: a failed source shows connectedBackground and connectedText, a
  // connected one disconnectedBackground and disconnetedText. Only Waiting makes the button
  // unusable.
  const Row rows[] = {{StreamStatus::Waiting, false, false, &StreamUI::waitingBackground, &StreamUI::waitingText},
                      {StreamStatus::Error, true, true, &StreamUI::connectedBackground, &StreamUI::connectedText},
                      {StreamStatus::Connected, false, true, &StreamUI::disconnectedBackground, &StreamUI::disconnetedText}};
  for (const Source& s : sources) {
    for (const Row& r : rows) {
      SCOPED_TRACE(std::to_string(&s - sources) + " × " + std::to_string(static_cast<int>(r.status)));
      // The overlay is closed before each status, so finding it open can only come from the status
      // just sent.
      overlay->CloseUI();
      StepSeconds(0.5f);
      (app->*s.list)->Invoke(r.status);
      StepSeconds(0.5f);
      EXPECT_EQ(Of(app->*s.failed)->activeSelf(), r.failedShown);
      EXPECT_EQ(Of(app->*s.button)->IsInteractable(), r.usable);
      EXPECT_EQ(Of(app->*s.background)->sprite(), app->*r.sprite);
      // Compares the term and not the words shown, so the check does not depend on the language.
      EXPECT_EQ(Of(app->*s.text)->term(), (app->*r.words).mTerm);
      EXPECT_EQ(!overlay->IsClose(), r.status == StreamStatus::Connected && s.asksForOverlay);
    }
  }
  // Hidden, the app hears nothing.
  app->CloseUI();
  // The last status Streamlabs heard was Connected, which leaves its button usable. Waiting would
  // switch it off, so a button that is still usable shows that the status was not taken.
  app->onStreamLabStatusChanged->Invoke(StreamStatus::Waiting);
  EXPECT_TRUE(Of(app->connectStreamlabButton)->IsInteractable());
}

// Statuses that change while the app is closed are not heard, so an opening has to ask the sources
// for their state. A display that kept its last look would still show the relay as connected here.
TEST_F(StreamAppTest, EachOpeningDrawsTheDisplaysFromTheSourcesThemselves) {
  if (!chattest::HavePythonWebsockets()) GTEST_SKIP() << "/usr/bin/python3 with websockets is not installed";
  Open();
  Press(app->connectStreamlabButton);
  EXPECT_FALSE(Of(app->connectStreamlabButton)->IsInteractable());  // waiting
  // One client sends the handshake and then two join lines, which put two viewers in the queue in
  // that order.
  chattest::RelayClient tool({std::to_string(streamlab->ListeningPort()), "--hold", "60", kStreamlabHandshake,
                              JoinLine("Ann"), JoinLine("Bo")});
  ASSERT_TRUE(chattest::StepUntil(*this, [&] { return ShownRows().size() == 2; }));
  EXPECT_EQ(Of(app->connectStramlabBackground)->sprite(), app->disconnectedBackground);
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"Ann", "Bo"}));
  // Kicked from its row.
  app->queueList[0]->kickButton.Get(*app->queueList[0])->onClick.Invoke();
  // The list is redrawn at once: the viewer behind the one kicked moves up, with no frame stepped
  // in between.
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"Bo"}));

  app->CloseUI();
  streamlab->StopSever();  // while hidden, and a stop reports nothing
  ASSERT_TRUE(chattest::StepUntil(*this, [&] { return tool.done(); }));
  Open();
  // The look of a source that is not running, the same background that a failed one gets.
  EXPECT_EQ(Of(app->connectStramlabBackground)->sprite(), app->connectedBackground);
  EXPECT_TRUE(Of(app->connectStreamlabButton)->IsInteractable());
}

// ---- the queue list ----

class QueuePagesTest : public StreamAppTest {
 protected:
  // Ten rows make paging testable with a few viewers: 25 of them fill pages of 10, 10 and 5.
  QueuePagesTest() : StreamAppTest(10) {}
  ChatSource source{"Test chat"};
};

TEST_F(QueuePagesTest, TwentyFiveViewersOnTenRowsPageAndKickingPageThreeLeavesTwoPages) {
  source.SetConnected(true);
  Open();
  Queue(25);
  EXPECT_EQ(QueueNumber(), "1/3");
  EXPECT_TRUE(Of(app->queueButtonGroup)->activeSelf());
  // The arrow that would lead past an end is hidden: the previous one on the first page, the next
  // one on the last.
  EXPECT_FALSE(Of(app->previousQueueButton)->gameObject().activeSelf());
  EXPECT_EQ(ShownRows().size(), 10u);
  EXPECT_EQ(ShownRows().front(), "viewer0");
  Press(app->nextQueueButton);
  EXPECT_EQ(QueueNumber(), "2/3");
  EXPECT_EQ(ShownRows().front(), "viewer10");
  Press(app->nextQueueButton);
  EXPECT_EQ(QueueNumber(), "3/3");
  EXPECT_FALSE(Of(app->nextQueueButton)->gameObject().activeSelf());
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"viewer20", "viewer21", "viewer22", "viewer23", "viewer24"}));
  for (int i = 0; i < 5; ++i) {
    // Row 0 each time, because a kick redraws the page and moves the next viewer up: viewer20 goes
    // first, then viewer21, and so on to viewer24.
    QueueButton* row = app->queueList[0].get();
    row->kickButton.Get(*row)->onClick.Invoke();
  }
  // The fifth kick empties page 3. With 20 viewers left there are only two pages, so the current
  // page has to drop to 2 and must not stay on one that is gone.
  EXPECT_EQ(QueueNumber(), "2/2");
  EXPECT_EQ(app->currentQueuePage, 2);
  EXPECT_EQ(ShownRows().size(), 10u);
  EXPECT_EQ(command->queueForTwitch.size(), 20u);
}

TEST_F(StreamAppTest, AHundredRowsKeepThePageControlsHiddenAndTheChatPageStaysOnAQueueChange) {
  ChatSource source("Test chat");
  source.SetConnected(true);
  Open();
  Queue(100);
  // A hundred viewers fill the hundred rows exactly, which is still one page, so there is nothing
  // to turn.
  EXPECT_FALSE(Of(app->queueButtonGroup)->activeSelf());
  EXPECT_EQ(ShownRows().size(), 100u);
  Press(app->rArrow);
  EXPECT_EQ(Of(app->pageText)->text(), "2/2");
  // Clearing and then adding a viewer changes the queue twice while the chat page is open. The
  // rows must follow, but the app must not jump back to the queue page.
  Press(app->cleaarQueueButtton);
  Queue(1);
  EXPECT_EQ(app->currentPage, 2);
  EXPECT_TRUE(Of(app->chatPage)->activeSelf());
  EXPECT_FALSE(Of(app->queuePage)->activeSelf());
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"viewer0"}));
}

// ---- fields ----

TEST_F(StreamAppTest, TheFieldsTakeWholeOrPlainNumbersWithinTheirLimits) {
  Open();
  struct SlotCase {
    std::string typed, shown;
    int stored;
  };
  // Whole numbers are held between 1 and 100. The cases build on each other: "x" is no number, so
  // it stays in the field while the count keeps the 25 stored by the case before.
  const SlotCase slots[] = {{"150", "100", 100}, {"0", "1", 1}, {"25", "25", 25}, {"x", "x", 25}};
  // Different from each slot count in the cases, so a connect that overwrote the limit would be
  // noticed.
  command->maximumQueueForTwitch = 40;
  for (const SlotCase& c : slots) {
    SCOPED_TRACE(c.typed);
    Of(app->slotCount)->SetText(c.typed);
    EXPECT_EQ(Field(app->slotCount), c.shown);
    EXPECT_EQ(command->slotCount, c.stored);
  }
  // A connect while the field holds no whole number keeps the queue limit.
  Press(app->connectStreamerBotButton);
  EXPECT_TRUE(streamerBot->IsListening());
  EXPECT_EQ(command->maximumQueueForTwitch, 40);
  streamerBot->StopSever();
  // Now the field holds a whole number, and the same press copies it into the queue limit: 40
  // becomes 12.
  Of(app->slotCount)->SetText("12");
  Press(app->connectStreamerBotButton);
  EXPECT_EQ(command->maximumQueueForTwitch, 12);

  struct FontCase {
    std::string typed, shown;
  };
  // Sizes are held between 16 and 128 and shown with their ending: 500 becomes 128px and 3 becomes
  // 16px.
  for (const FontCase& c : std::vector<FontCase>{{"48", "48px"}, {"48px", "48px"}, {"500", "128px"}, {"3", "16px"}}) {
    SCOPED_TRACE(c.typed);
    Type(app->chatFontInputField, c.typed);
    EXPECT_EQ(Field(app->chatFontInputField), c.shown);
  }
  // The last case left the size at 16. Back at 48, the plus button below has a known start and
  // goes one step of 16 up, to 64.
  command->SetChatFontSize(48);
  Type(app->chatFontInputField, "48px");  // the shown size with its ending is refused
  EXPECT_EQ(command->chatFontSize, 48);
  Of(app->chatFontPlusButton)->onLongClick.Invoke();
  EXPECT_EQ(Field(app->chatFontInputField), "64px");
  // Durations are held between 1 and 20 and shown with two decimals. "abc" stays in the field as
  // typed and leaves the stored value at the 1.0 that "0.2" was raised to.
  for (const FontCase& c : std::vector<FontCase>{{"2.5", "2.50"}, {"25", "20.00"}, {"0.2", "1.00"}, {"abc", "abc"}}) {
    SCOPED_TRACE(c.typed);
    Type(app->chatDurationInputField, c.typed);
    EXPECT_EQ(Field(app->chatDurationInputField), c.shown);
  }
  EXPECT_FLOAT_EQ(command->chatDuration, 1.0f);
  // The step starts from the stored 1.0 and not from the "abc" in the field, adds 0.5 and writes a
  // proper number back.
  Of(app->chatDurationPlusButton)->onLongClick.Invoke();
  EXPECT_EQ(Field(app->chatDurationInputField), "1.50");
}

// ---- help pages ----

TEST_F(StreamAppTest, HelpOpensTheSourcesPageInTheLanguageShown) {
  Open();
  // Takes the place of the real browser and only records the addresses, so no window opens during
  // the test.
  zeve::RecordingBrowser& browser = zeve::LinkOpener::UseBrowser<zeve::RecordingBrowser>();
  struct Help {
    std::function<void()> open;
    std::string folder;
  };
  // The Twitch button serves two pages and chooses by isExtenstion at the moment of the press, so
  // each entry sets the flag first.
  const Help sources[] = {{[&] { twitch->isExtenstion = false; Press(app->twitchHelpButton); }, "Twitch"},
                          {[&] { twitch->isExtenstion = true; Press(app->twitchHelpButton); }, "TwitchExtension"},
                          {[&] { Press(app->streamlabHelpButton); }, "Streamlabs"},
                          {[&] { Press(app->streamElementHelpButton); }, "StreamElements"},
                          {[&] { Press(app->streamerBotHelpButton); }, "StreamerBot"}};
  const std::pair<std::string, std::string> languages[] = {{"ja", "ja"}, {"zh-CN", "zh-CN"}, {"zh-TW", "zh-TW"},
                                                           {"ru", "ru"}, {"en", "en"}};
  for (const auto& [code, page] : languages)
    for (const Help& h : sources) {
      SCOPED_TRACE(code + " " + h.folder);
      // The language changes while the app stays open, so the page has to be chosen at the press
      // and not at the opening.
      zeve::Localization::SetLanguage(code);
      // Cleared for each press, so that a size of 1 means exactly one page was opened by it.
      browser.shown.clear();
      h.open();
      ASSERT_EQ(browser.shown.size(), 1u);
      const std::string expected = zeve::LinkOpener::FileAddress(
          zeve::LinkOpener::DocumentPath("Stream/" + h.folder + "/" + page + ".html"));
      EXPECT_EQ(browser.shown[0], expected);
      // The expected address comes from the LinkOpener helpers, so this check fixes the folder
      // layout independently of them.
      EXPECT_TRUE(expected.ends_with("/Documents/Stream/" + h.folder + "/" + page + ".html")) << expected;
    }
  // A language without pages of its own reads the plain one.
  EXPECT_EQ(&StreamUI::DocumentFor("fr", app->streamlabDocument, app->streamlabJPDocument, app->streamlabSCDocument,
                                   app->streamlabTCDocument, app->streamlabRUDocument),
            &app->streamlabDocument);
  // A link may be an address instead.
  app->streamlabDocument = "https://zeve.example.org/streamlabs";
  // English reads the plain document, the one just replaced. A web address must reach the browser
  // unchanged, without being turned into a file path.
  zeve::Localization::SetLanguage("en");
  browser.shown.clear();
  Press(app->streamlabHelpButton);
  EXPECT_EQ(browser.shown, (std::vector<std::string>{"https://zeve.example.org/streamlabs"}));
}

}  // namespace

/*
 * Drives the streamer settings app: it connects the café to a chat source (Twitch directly or one
 * of three relay tools), shows each source's state and edits the chat, queue and rejoin settings
 * held by TwitchCommand. Awake builds the rows and binds the controls that need no stored data;
 * the first OpenUI that finds a TwitchCommand loads the stored values and binds the rest. A
 * connection reports through the callback made by Reporter, which records the status and passes it
 * to the status lists, where UpdateStatus listens while the app is open. On opening, LookOf
 * rebuilds the displays from the recorded status and the live clients, so what happened while the
 * app was closed is not lost.
 */
#include "Scripts/UI/Phone/StreamUI.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/LinkOpener.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UITemplate.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/Twitch/ChatRelayReader.h"
#include "Scripts/Twitch/TwitchClientForVantor.h"
#include "Scripts/Twitch/TwitchCommand.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/CustomUI/LongClickButton.h"
#include "Scripts/UI/Phone/ConfirmWindowUI.h"
#include "Scripts/UI/Phone/SettingUI/SettingUI.h"
#include "Scripts/UI/Phone/Stream/QueueButton.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace UI {

ZEVE_REGISTER_COMPONENT(StreamUI);

namespace {

template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}

void Show(zeve::GameObject* g, bool shown) {
  if (g) g->SetActive(shown);
}

void ShowButton(CustomButton* b, bool shown) {
  if (b) b->gameObject().SetActive(shown);
}

// The values index the arrays of panels and buttons in ShowTab, so both must keep this order.
enum Tab { kGeneralTab = 0, kTwitchTab = 1, kStreamlabTab = 2, kStreamElementTab = 3, kStreamerBotTab = 4 };

// Sets a toggle without running its handler. Showing a stored value must not write it back or
// start the handler's own work.
void SetToggle(zeve::Toggle* t, bool on) {
  if (t) t->SetIsOnWithoutNotify(on);
}

}  // namespace

// ---- numbers as the fields take them ----

bool StreamUI::ParseWhole(const std::string& text, int& out) {
  // std::from_chars takes no leading plus sign, so one is skipped by hand. The whole text must be
  // consumed: "12" passes, while "12px", "1.5", a leading space and an empty text are refused, as
  // is a number too large for int. On refusal out keeps its value, which lets callers leave the
  // setting as it was.
  const char* first = text.data();
  const char* last = first + text.size();
  if (first < last && *first == '+') ++first;
  int value = 0;
  auto [ptr, ec] = std::from_chars(first, last, value);
  if (first == last || ec != std::errc() || ptr != last) return false;
  out = value;
  return true;
}

bool StreamUI::ParseNumber(const std::string& text, float& out) {
  const char* first = text.data();
  const char* last = first + text.size();
  if (first < last && *first == '+') ++first;
  float value = 0;
  // The fixed format leaves out exponents: in "1e3" the parse stops at the "e", and the leftover
  // text makes it fail. The decimal sign is a point whatever the system's locale. The comparison
  // of value with itself refuses NaN, which would otherwise spread through later sums and
  // comparisons.
  auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
  if (first == last || ec != std::errc() || ptr != last || value != value) return false;
  out = value;
  return true;
}

std::string StreamUI::TwoDecimals(float value) {
  char buffer[32];
  // Uses a point in any locale, so ParseNumber can read the shown text back: 2.5 becomes "2.50". A
  // number too long for the buffer yields "0.00" instead of a cut-off text.
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0.00");
}

// ---- life ----

void StreamUI::Awake() {
  // The panel comes first because the steps below look up controls that may lie in it; a reference
  // looked up too early would leave its control unbound.
  if (!panelTemplate.empty() && !zeve::UITemplate::Instantiate(panelTemplate, &gameObject()))
    zeve::Log::Error("[StreamUI]The streamer settings template " + panelTemplate + " is missing: the app has no panel");
  ShowPanel(false);
  // 1. Every display starts idle.
  for (Source s : {kTwitch, kStreamlab, kStreamElement, kStreamerBot}) ShowLook(s, Look::Idle);
  // 2. The rows, made once; fewer than one would leave nothing to page through.
  maximumQueueDisplay = std::max(1, maximumQueueDisplay);
  // Without a parent or a row template queueList stays empty, and UpdateQueue then still sets the
  // page text and arrows but has no row to fill.
  if (zeve::GameObject* parent = Get(contentPanel, *this); parent && !queueButton.empty()) {
    for (int i = 0; i < maximumQueueDisplay; ++i) {
      zeve::GameObject* copy = zeve::UITemplate::Instantiate(queueButton, parent);
      QueueButton* row = copy ? copy->GetComponent<QueueButton>() : nullptr;
      if (!row) {
        zeve::Log::Error("[StreamUI]The queue row template " + queueButton + " has no QueueButton");
        // Each further copy would come from the same template and fail in the same way, so the
        // loop ends after one message.
        break;
      }
      // Rows stay hidden until UpdateQueue finds an entry for them.
      copy->SetActive(false);
      queueList.emplace_back(row);
    }
  }
  // The subscriptions are kept in bound_ because the handlers capture this. OnDestroy clears them,
  // so no button can call into a destroyed component.
  auto click = [this](zeve::SceneRef<CustomButton>& ref, std::function<void()> action) {
    if (CustomButton* b = Get(ref, *this)) bound_.push_back(b->onClick.Subscribe(std::move(action)));
  };
  auto hold = [this](zeve::SceneRef<LongClickButton>& ref, std::function<void()> action) {
    if (LongClickButton* b = Get(ref, *this)) bound_.push_back(b->onLongClick.Subscribe(std::move(action)));
  };
  // 3.–4. The chat look: held buttons step it, a typed plain number sets it.
  hold(chatFontPlusButton, [this] {
    // The step is added to the value TwitchCommand holds now, not to the field's text, which
    // carries a unit and may be half typed.
    if (TwitchCommand* c = TwitchCommand::Instance) SetChatFont(c->chatFontSize + chatFontChangeEachStep);
  });
  hold(chatFontMinusButton, [this] {
    if (TwitchCommand* c = TwitchCommand::Instance) SetChatFont(c->chatFontSize - chatFontChangeEachStep);
  });
  hold(chatDurationPlusButton, [this] {
    if (TwitchCommand* c = TwitchCommand::Instance) SetChatDurationValue(c->chatDuration + chatDurationChangeEachStep);
  });
  hold(chatDurationMinusButton, [this] {
    if (TwitchCommand* c = TwitchCommand::Instance) SetChatDurationValue(c->chatDuration - chatDurationChangeEachStep);
  });
  if (zeve::InputField* f = Get(chatFontInputField, *this))
    bound_.push_back(f->onEndEdit.Subscribe([this](const std::string& text) {
      // The field shows the size with "px" behind it, and ParseWhole refuses that text. Leaving
      // the field untouched therefore changes nothing; a new size has to be typed as a bare
      // number.
      if (int size = 0; ParseWhole(text, size)) SetChatFont(size);
    }));
  if (zeve::InputField* f = Get(chatDurationInputField, *this))
    bound_.push_back(f->onEndEdit.Subscribe([this](const std::string& text) {
      if (float duration = 0; ParseNumber(text, duration)) SetChatDurationValue(duration);
    }));
  // 5. The General pages and the profanity switch.
  click(rArrow, [this] { SetPage(currentPage + 1); });
  click(lArrow, [this] { SetPage(currentPage - 1); });
  if (zeve::Toggle* t = Get(profanityFilterToggle, *this))
    bound_.push_back(t->onValueChanged.Subscribe([](bool v) {
      if (TwitchCommand* c = TwitchCommand::Instance) c->SetIsUsingProfanityFilter(v);
    }));
  // The buttons that only act.
  click(connectButton, [this] { TwitchStreamConnect(); });
  click(connectStreamlabButton, [this] { StartStreamLab(); });
  click(connectStreamElementButton, [this] { StartStreamElement(); });
  click(connectStreamerBotButton, [this] { StartStreamerBot(); });
  click(nextTwitchButton, [this] { NextPageTwitch(); });
  click(previousTwitchButton, [this] { PreviousPageTwitch(); });
  click(nextQueueButton, [this] { NextQueuePage(); });
  click(previousQueueButton, [this] { PreviousQueuePage(); });
  click(twitchHelpButton, [this] { OpenTwitchLink(); });
  click(streamlabHelpButton, [this] { OpenStreamlabLink(); });
  click(streamElementHelpButton, [this] { OpenStreamElementLink(); });
  click(streamerBotHelpButton, [this] { OpenStreamerBotLink(); });
  click(streamCommandButton, [this] { OpenStreamCommand(); });
  click(backButton, [this] {
    UIPhone* phone = UIPhone::Instance;
    // The same panel can be open as a part of the phone's settings. Then the settings have to
    // close it, since they keep the isOpenLiveStream state; otherwise the app closes itself.
    SettingUI* settings = phone ? phone->settingUI() : nullptr;
    if (settings && settings->isOpenLiveStream) settings->CloseLiveStream();
    else CloseUI();
  });
  // Takes the enter handler as a member pointer, because the label differs per button while
  // leaving is the same for all five.
  auto hover = [this](zeve::SceneRef<CustomButton>& ref, void (StreamUI::*enter)()) {
    if (CustomButton* b = Get(ref, *this)) {
      bound_.push_back(b->onPointerEnter.Subscribe([this, enter] { (this->*enter)(); }));
      bound_.push_back(b->onPointerExit.Subscribe([this] { ExitHoldTypeButton(); }));
    }
  };
  hover(generalGameButton, &StreamUI::HoldGeneralButton);
  hover(twitchButton, &StreamUI::HoldTwitchButton);
  hover(streamlabButton, &StreamUI::HoldStreamlabsButton);
  hover(streamElementButton, &StreamUI::HoldStreamElementButton);
  hover(streamerBotButton, &StreamUI::HoldStreamBotButton);
}

void StreamUI::OnDestroy() {
  StopListening();
  bound_.clear();
}

void StreamUI::StartUp() {
  // Runs its body once, however often the app is opened. A second run would bind the handlers
  // twice and start the automatic connection again.
  if (started_) return;
  TwitchCommand* command = TwitchCommand::Instance;
  if (!command) {
    zeve::Log::Error("❌ [StreamUI]There is no TwitchCommand: the streamer settings cannot start");
    return;
  }
  // Set after the check for TwitchCommand, so that an opening without one does not use up the
  // single start: the next opening tries again.
  started_ = true;
  // 1. The stored settings, and the one source flagged to connect by itself.
  LoadData();
  // 2. The channel: typing here must not move the café.
  if (zeve::InputField* f = Get(channelField, *this)) {
    bound_.push_back(f->onValueChanged.Subscribe([](const std::string& text) {
      if (TwitchCommand* c = TwitchCommand::Instance) c->twitchChannel = text;
    }));
    bound_.push_back(f->onFocus.Subscribe([] {
      if (auto* input = Controller::PlayerInputManager::Instance) input->SetControlPlayerInput(false);
    }));
    bound_.push_back(f->onEndEdit.Subscribe([](const std::string&) {
      if (auto* input = Controller::PlayerInputManager::Instance) input->SetControlPlayerInput(true);
    }));
  }
  // 3. Viewer slots, 1 to 100; a text that is no whole number stays as typed and changes nothing.
  if (zeve::InputField* f = Get(slotCount, *this))
    bound_.push_back(f->onValueChanged.Subscribe([this](const std::string& text) {
      TwitchCommand* c = TwitchCommand::Instance;
      int value = 0;
      if (!c || !ParseWhole(text, value)) return;
      // The clamped number is written back into the field at each change: "250" turns into "100"
      // and "0" into "1". It is written without notification, as this handler would otherwise call
      // itself.
      c->slotCount = std::clamp(value, 1, 100);
      if (zeve::InputField* field = Get(slotCount, *this)) field->SetTextWithoutNotify(std::to_string(c->slotCount));
    }));
  // 4. Rejoin times, as typed.
  if (zeve::InputField* f = Get(rejoinTimes, *this))
    bound_.push_back(f->onValueChanged.Subscribe([](const std::string& text) {
      TwitchCommand* c = TwitchCommand::Instance;
      if (int value = 0; c && ParseWhole(text, value)) c->rejoinTimes = value;
    }));
  // 5. Switches and tabs.
  auto toggle = [this](zeve::SceneRef<zeve::Toggle>& ref, std::function<void(bool)> action) {
    if (zeve::Toggle* t = Get(ref, *this)) bound_.push_back(t->onValueChanged.Subscribe(std::move(action)));
  };
  toggle(autoRejoin, [this](bool v) { SetAutoJoin(v); });
  toggle(rejoinForeverToggle, [this](bool v) { SetRejoin(v); });
  toggle(isSubscriberToggle, [](bool v) {
    if (TwitchCommand* c = TwitchCommand::Instance) c->isTwitchSub = v;
  });
  toggle(iStreamlabsSubscriberToggle, [](bool v) {
    if (TwitchCommand* c = TwitchCommand::Instance) c->isStreamLabSub = v;
  });
  toggle(iStreamElementSubscriberToggle, [](bool v) {
    if (TwitchCommand* c = TwitchCommand::Instance) c->isStreamElementSub = v;
  });
  toggle(twitchExtensionAutoConnect, [this](bool v) { SetTwitchExtensionAutoConnect(v); });
  toggle(twitchAutoConnect, [this](bool v) { SetTwitchAutoConnect(v); });
  toggle(streamlabAutoConnect, [this](bool v) { SetStreamlabBotAutoConnect(v); });
  toggle(streamElementAutoConnect, [this](bool v) { SetStreamElementAutoConnect(v); });
  toggle(streamerBotAutoConnect, [this](bool v) { SetStreamerBotAutoConnect(v); });
  auto click = [this](zeve::SceneRef<CustomButton>& ref, std::function<void()> action) {
    if (CustomButton* b = Get(ref, *this)) bound_.push_back(b->onClick.Subscribe(std::move(action)));
  };
  click(generalGameButton, [this] { OpenGeneral(); });
  click(twitchButton, [this] { OpenTwitch(); });
  click(streamlabButton, [this] { OpenStreamlab(); });
  click(streamElementButton, [this] { OpenStreamElement(); });
  click(streamerBotButton, [this] { OpenStreamerBot(); });
  // 6. The rejoin holders and the clear button.
  ShowRejoinHolders();
  click(cleaarQueueButtton, [] {
    if (TwitchCommand* c = TwitchCommand::Instance) c->ClearQueue();
  });
}

void StreamUI::LoadData() {
  TwitchCommand* c = TwitchCommand::Instance;
  if (!c) return;
  // 1. Shown quietly: no handler runs while the stored values go in.
  if (zeve::InputField* f = Get(channelField, *this)) f->SetTextWithoutNotify(c->twitchChannel);
  SetToggle(Get(isSubscriberToggle, *this), c->isTwitchSub);
  SetToggle(Get(iStreamlabsSubscriberToggle, *this), c->isStreamLabSub);
  SetToggle(Get(iStreamElementSubscriberToggle, *this), c->isStreamElementSub);
  if (zeve::InputField* f = Get(slotCount, *this)) f->SetTextWithoutNotify(std::to_string(c->slotCount));
  if (zeve::InputField* f = Get(rejoinTimes, *this)) f->SetTextWithoutNotify(std::to_string(c->rejoinTimes));
  SetToggle(Get(autoRejoin, *this), c->autoRejoin);
  SetToggle(Get(rejoinForeverToggle, *this), c->rejoinForever);
  // 2. The one source flagged to connect by itself.
  TwitchClientForVantor* twitch = TwitchClientForVantor::Instance;
  // The first flag that is set wins, in the order of these branches. The two Twitch branches also
  // need the client; without it the search goes on to the relays.
  if (c->isTwitchAutoConnect && twitch) {
    // The mode must be set before connecting, as TwitchStreamConnect does not set it itself.
    twitch->isExtenstion = false;
    SetToggle(Get(twitchAutoConnect, *this), true);
    TwitchStreamConnect();
  } else if (c->isTwitchExtensionAutoConnect && twitch) {
    twitch->isExtenstion = true;
    SetToggle(Get(twitchExtensionAutoConnect, *this), true);
    TwitchStreamConnect();
  } else if (c->isStreamerBotAutoConnect) {
    SetToggle(Get(streamerBotAutoConnect, *this), true);
    StartStreamerBot();
  } else if (c->isStreamlabAutoConnect) {
    SetToggle(Get(streamlabAutoConnect, *this), true);
    StartStreamLab();
  } else if (c->isStreamElementAutoConnect) {
    SetToggle(Get(streamElementAutoConnect, *this), true);
    StartStreamElement();
  }
  // Brings the switches in line with the flags, also those that no branch touched.
  SetAutoConnectToggle();
}

void StreamUI::OpenUI() {
  zeve::Log::Info("[StreamUI]Open");
  OpenApp();
  // Listening starts before StartUp, because StartUp may connect at once and its first status
  // should reach the displays.
  Listen();
  StartUp();
  // Opening returns to the General tab and its first page, wherever the app was left.
  OpenGeneral();
  // The Twitch tab shows the page of the client's mode.
  if (TwitchClientForVantor* twitch = TwitchClientForVantor::Instance) {
    Show(Get(twitchChannelPage, *this), !twitch->isExtenstion);
    Show(Get(twitchExtensionPage, *this), twitch->isExtenstion);
  }
  ShowChatFields();
  if (TwitchCommand* c = TwitchCommand::Instance) SetToggle(Get(profanityFilterToggle, *this), c->isUsingProfanityFilter);
  SetAutoConnectToggle();
  // Statuses that came while the app was closed had no listener here. The looks are therefore
  // worked out again from the recorded status and the clients, and the queue is read afresh below.
  RedrawDisplays();
  UpdateQueue();
}

void StreamUI::CloseUI() {
  zeve::Log::Info("[StreamUI]Closed");
  // The displays stop following, but a running connection goes on: its callback still records each
  // status for the next opening.
  StopListening();
  ExitHoldTypeButton();
  CloseApp();
}

void StreamUI::Listen() {
  // Opening twice without closing must not subscribe twice, or one status would be handled and
  // logged two times.
  if (listening_) return;
  listening_ = true;
  listened_.push_back(onTwitchStatusChanged->Subscribe([this](StreamStatus s) { UpdateTwitchStatus(s); }));
  listened_.push_back(onStreamLabStatusChanged->Subscribe([this](StreamStatus s) { UpdateStreamlabStatus(s); }));
  listened_.push_back(onStreamElementStatusChanged->Subscribe([this](StreamStatus s) { UpdateStreamElementStatus(s); }));
  listened_.push_back(onStreamerBotStatusChanged->Subscribe([this](StreamStatus s) { UpdateStreamerBotStatus(s); }));
  if (TwitchCommand* c = TwitchCommand::Instance) listened_.push_back(c->onQueueUpdate.Subscribe([this] { UpdateQueue(); }));
}

void StreamUI::StopListening() {
  // Dropping the subscriptions ends them. The flag is reset with them, so that the next Listen
  // subscribes again.
  listened_.clear();
  listening_ = false;
}

// ---- tabs and pages ----

void StreamUI::ResetButton() {
  for (auto* ref : {&generalGameButton, &twitchButton, &streamlabButton, &streamElementButton, &streamerBotButton})
    if (CustomButton* b = Get(*ref, *this)) b->SetInteractable(true);
}

void StreamUI::ShowTab(int tab) {
  zeve::SceneRef<zeve::GameObject>* panels[] = {&generalPanel, &twitchPanel, &streamlabPanel, &streamElementPanel,
                                                      &streamerBotPanel};
  zeve::SceneRef<CustomButton>* buttons[] = {&generalGameButton, &twitchButton, &streamlabButton,
                                                   &streamElementButton, &streamerBotButton};
  // Hides the five panels and frees the five buttons before picking one, so it need not know which
  // tab was open. The chosen button is locked afterwards, since ResetButton would undo it. The tab
  // must be one of the enum's values, 0 to 4, because it indexes both arrays unchecked.
  for (auto* p : panels) Show(Get(*p, *this), false);
  ResetButton();
  Show(Get(*panels[tab], *this), true);
  if (CustomButton* b = Get(*buttons[tab], *this)) b->SetInteractable(false);
}

void StreamUI::OpenGeneral() {
  ShowTab(kGeneralTab);
  currentPage = minPage;
  UpdatePage();
}
void StreamUI::OpenTwitch() { ShowTab(kTwitchTab); }
void StreamUI::OpenStreamlab() { ShowTab(kStreamlabTab); }
void StreamUI::OpenStreamElement() { ShowTab(kStreamElementTab); }
void StreamUI::OpenStreamerBot() { ShowTab(kStreamerBotTab); }

void StreamUI::SetPage(int pageNumber) {
  currentPage = std::clamp(pageNumber, minPage, maxPage);
  UpdatePage();
}

void StreamUI::UpdatePage() {
  // Page 2 is the chat page and any other number shows the queue page, so exactly one of the two
  // is chosen.
  Show(Get(chatPage, *this), currentPage == 2);
  Show(Get(queuePage, *this), currentPage != 2);
  ShowButton(Get(lArrow, *this), currentPage > minPage);
  ShowButton(Get(rArrow, *this), currentPage < maxPage);
  if (zeve::Text* t = Get(pageText, *this)) t->SetText(std::to_string(currentPage) + "/" + std::to_string(maxPage));
}

void StreamUI::NextPageTwitch() {
  // Turning the page also chooses the client's mode: the next connection uses the page the
  // streamer sees. PreviousPageTwitch does the reverse.
  if (TwitchClientForVantor* twitch = TwitchClientForVantor::Instance) twitch->isExtenstion = false;
  Show(Get(twitchChannelPage, *this), true);
  Show(Get(twitchExtensionPage, *this), false);
}

void StreamUI::PreviousPageTwitch() {
  if (TwitchClientForVantor* twitch = TwitchClientForVantor::Instance) twitch->isExtenstion = true;
  Show(Get(twitchChannelPage, *this), false);
  Show(Get(twitchExtensionPage, *this), true);
}

// ---- connecting ----

ChatRelayReader* StreamUI::Relay(Source source) const {
  switch (source) {
    case kStreamlab: return StreamlabChatReader::Instance;
    case kStreamElement: return StreamElementChatReader::Instance;
    case kStreamerBot: return StreamerBotChatReader::Instance;
    // Twitch has its own client and is not a relay, so it ends here with null; callers test the
    // result.
    default: return nullptr;
  }
}

std::shared_ptr<StreamUI::StatusList> StreamUI::ListOf(Source source) const {
  switch (source) {
    case kTwitch: return onTwitchStatusChanged;
    case kStreamlab: return onStreamLabStatusChanged;
    case kStreamElement: return onStreamElementStatusChanged;
    default: return onStreamerBotStatusChanged;
  }
}

StreamStatusCallback StreamUI::Reporter(Source source) {
  // The client may keep the callback longer than this component lives, so it captures weak
  // pointers and not this. Once the component's lists are gone, both locks fail and the call does
  // nothing.
  std::weak_ptr<StatusList> list = ListOf(source);
  std::weak_ptr<Reported> reported = reported_;
  return [list, reported, source](StreamStatus status) {
    if (auto r = reported.lock()) {
      // Recorded before the listeners run, so that a listener asking LookOf already gets the new
      // status.
      r->last[source] = status;
      r->any[source] = true;
    }
    if (auto l = list.lock()) l->Invoke(status);
  };
}

void StreamUI::CopySlotCountToQueueLimit() {
  TwitchCommand* c = TwitchCommand::Instance;
  zeve::InputField* f = Get(slotCount, *this);
  // Takes the slot count from the field as the queue limit for the connection just started. A text
  // that is no whole number leaves the former limit.
  if (int value = 0; c && f && ParseWhole(f->text(), value)) c->maximumQueueForTwitch = value;
}

void StreamUI::TwitchStreamConnect() {
  TwitchClientForVantor* twitch = TwitchClientForVantor::Instance;
  if (!twitch) {
    zeve::Log::Error("❌ [StreamUI]There is no Twitch client to connect");
    return;
  }
  // One button serves both ways: when connected, a press ends the connection and starts nothing.
  if (twitch->isConnecting) {
    twitch->Disconnect();
    // Cleared after Disconnect, so a status reported on the way out does not count either.
    // Otherwise an earlier Error would let LookOf show a failure at the next opening, though the
    // streamer switched the source off.
    reported_->any[kTwitch] = false;
    ShowLook(kTwitch, Look::Idle);
    return;
  }
  TwitchClientData data;
  // The data is taken from the controls, not from TwitchCommand. A missing control leaves that
  // part at its default.
  if (zeve::InputField* f = Get(channelField, *this)) data.channelName = f->text();
  if (zeve::Toggle* t = Get(isSubscriberToggle, *this)) data.isSubscriberOnly = t->isOn();
  twitch->StartConnect(data, Reporter(kTwitch));
  CopySlotCountToQueueLimit();
}

void StreamUI::StartRelay(Source source, const zeve::LocalizedString& refusal, bool subscriberOnly) {
  ChatRelayReader* relay = Relay(source);
  if (!relay) {
    zeve::Log::Error("❌ [StreamUI]There is no relay to start");
    return;
  }
  // Another tool connected, or listening for its tool, would feed the same chat a second time.
  for (Source other : {kStreamlab, kStreamElement, kStreamerBot}) {
    if (other == source) continue;
    ChatRelayReader* r = Relay(other);
    // Both tests are needed: isConnecting covers a tool that is connected, Waiting one that is
    // still expected. A relay whose start failed has the Failed look and does not block; it is
    // stopped further down.
    if (r && (r->isConnecting || LookOf(other) == Look::Waiting)) {
      if (ConfirmWindowUI* window = ConfirmWindow()) {
        window->SetConfirmText(refusal.ToString());
        // The window only informs here, so its confirm button gets an empty action. Without a
        // window the refusal is just logged.
        window->AddListenerToOnClickConfirmButton([] {});
        window->OpenWindow();
      }
      zeve::Log::Info("⚠️ [StreamUI]Not starting: another relay is running");
      return;
    }
  }
  // Pressing again while connected stops the relay, as with Twitch. This comes after the check of
  // the others, so the refusal has precedence.
  if (relay->isConnecting) {
    // Logs the name up to its first space. A name without one is logged whole, since find then
    // returns npos and substr takes the rest.
    zeve::Log::Info("[StreamUI]" + relay->source().name().substr(0, relay->source().name().find(' ')) + " stopped");
    relay->StopSever();
    reported_->any[source] = false;
    ShowLook(source, Look::Idle);
    return;
  }
  // A relay left listening after a failed start shows as off; it must not let a tool in later.
  for (Source other : {kStreamlab, kStreamElement, kStreamerBot})
    if (ChatRelayReader* r = Relay(other); other != source && r && r->IsListening()) {
      // Stopping it and clearing its record turns its look from Failed to Idle, so the display no
      // longer reports a start that has been given up.
      r->StopSever();
      reported_->any[other] = false;
      ShowLook(other, Look::Idle);
    }
  relay->StartSever(Reporter(source), subscriberOnly);
  CopySlotCountToQueueLimit();
}

void StreamUI::StartStreamLab() {
  // The subscriber switch is read at the moment of starting; without a switch in the scene the
  // relay takes everyone's chat.
  zeve::Toggle* t = Get(iStreamlabsSubscriberToggle, *this);
  StartRelay(kStreamlab, streamlabConfirm, t && t->isOn());
}

void StreamUI::StartStreamElement() {
  zeve::Toggle* t = Get(iStreamElementSubscriberToggle, *this);
  StartRelay(kStreamElement, streamElementConfirm, t && t->isOn());
}

void StreamUI::StartStreamerBot() {
  zeve::Toggle* t = Get(iStreamerBotSubscriberToggle, *this);
  StartRelay(kStreamerBot, streamerBotConfirm, t && t->isOn());
}

ConfirmWindowUI* StreamUI::ConfirmWindow() {
  // This app's own window goes first, then the phone's. The result is null when neither is set.
  if (ConfirmWindowUI* own = Get(confirmWindowUI, *this)) return own;
  UIPhone* phone = UIPhone::Instance;
  return phone && !phone->confirmWindow.empty() ? phone->confirmWindow.Get(*phone) : nullptr;
}

void StreamUI::OpenStreamCommand() {
  UIPhone* phone = UIPhone::Instance;
  UIApp* overlay = phone ? Get(phone->streamCommandUI, *phone) : nullptr;
  if (!overlay) return;
  if (overlay->IsClose()) overlay->OpenUI();
  else overlay->CloseUI();
}

void StreamUI::OpenStreamCommandAfterConnectStream() {
  UIPhone* phone = UIPhone::Instance;
  UIApp* overlay = phone ? Get(phone->streamCommandUI, *phone) : nullptr;
  // Unlike OpenStreamCommand, this never closes the overlay. It runs on each Connected status, so
  // a toggle here would hide an open overlay when the chat reconnects.
  if (overlay && overlay->IsClose()) overlay->OpenUI();
}

// ---- status ----

StreamUI::Display StreamUI::DisplayOf(Source source) {
  switch (source) {
    case kTwitch:
      return {Get(connectButton, *this), Get(connectBackground, *this), Get(statusText, *this), Get(twitchFailed, *this)};
    case kStreamlab:
      return {Get(connectStreamlabButton, *this), Get(connectStramlabBackground, *this), Get(statusStreamlabText, *this),
              Get(streamlabFailed, *this)};
    case kStreamElement:
      return {Get(connectStreamElementButton, *this), Get(connectStreamElementBackground, *this),
              Get(statusStreamElementText, *this), Get(streamElementFailed, *this)};
    default:
      return {Get(connectStreamerBotButton, *this), Get(connectStreamerBotBackground, *this),
              Get(statusStreamerBotText, *this), Get(streamerBotFailed, *this)};
  }
}

void StreamUI::ShowLook(Source source, Look look) {
  const Display d = DisplayOf(source);
  Show(d.failed, look == Look::Failed);
  // The button is locked while waiting, so a second press cannot start the same source again. The
  // other looks free it.
  if (d.button) d.button->SetInteractable(look != Look::Waiting);
  // The background and the words tell what a press will do, not the present state: a connected
  // source gets the disconnect ones, an idle or failed source the connect ones. Idle and Failed
  // differ only in the failure mark.
  const zeve::Sprite* sprite = look == Look::Waiting     ? waitingBackground
                               : look == Look::Connected ? disconnectedBackground
                                                         : connectedBackground;
  const zeve::LocalizedString& words = look == Look::Waiting     ? waitingText
                                       : look == Look::Connected ? disconnetedText
                                                                 : connectedText;
  if (d.background && sprite) d.background->SetSprite(sprite);
  if (d.text && !words.IsEmpty()) d.text->SetTerm(words.mTerm);
}

StreamUI::Look StreamUI::LookOf(Source source) const {
  // The stored status counts only once something has been reported; until then last holds no real
  // answer.
  const bool failed = reported_->any[source] && reported_->last[source] == StreamStatus::Error;
  if (source == kTwitch) {
    const TwitchClientForVantor* twitch = TwitchClientForVantor::Instance;
    // The live client goes before the record: a source connected now shows as connected even if
    // its last report was an error.
    if (twitch && twitch->isConnecting) return Look::Connected;
    if (twitch && !failed && (twitch->IsChannelOpen() || twitch->IsRejoining())) return Look::Waiting;
    return failed ? Look::Failed : Look::Idle;
  }
  const ChatRelayReader* relay = Relay(source);
  if (relay && relay->isConnecting) return Look::Connected;
  // A relay can go on listening after a failed start. The failure goes first here, so the button
  // stays free for another try instead of being locked as waiting.
  if (relay && relay->IsListening() && !failed) return Look::Waiting;
  return failed ? Look::Failed : Look::Idle;
}

void StreamUI::RedrawDisplays() {
  for (Source s : {kTwitch, kStreamlab, kStreamElement, kStreamerBot}) ShowLook(s, LookOf(s));
}

void StreamUI::UpdateStatus(Source source, StreamStatus status) {
  static constexpr const char* kNames[] = {"Twitch", "Streamlabs", "StreamElements", "Streamer.bot"};
  static constexpr const char* kStatus[] = {"Connected", "Error", "Waiting"};
  const int shown = static_cast<int>(status);
  // The names are indexed by the status value and must follow the order of StreamStatus. The range
  // test keeps an unknown value from reading past the three entries; the switch below reports it.
  if (shown >= 0 && shown < 3) zeve::Log::Info(std::string("[StreamUI]") + kNames[source] + " shows " + kStatus[shown]);
  switch (status) {
    case StreamStatus::Waiting: ShowLook(source, Look::Waiting); break;
    case StreamStatus::Error: ShowLook(source, Look::Failed); break;
    case StreamStatus::Connected:
      ShowLook(source, Look::Connected);
      // The viewers see the words to type as soon as the chat comes in; the bot relay is
      // usually run beside an overlay of the streamer's own.
      if (source != kStreamerBot) OpenStreamCommandAfterConnectStream();
      break;
    default:
      zeve::Log::Error("[StreamUI]Unknown stream status " + std::to_string(static_cast<int>(status)));
  }
}

void StreamUI::UpdateTwitchStatus(StreamStatus status) { UpdateStatus(kTwitch, status); }
void StreamUI::UpdateStreamlabStatus(StreamStatus status) { UpdateStatus(kStreamlab, status); }
void StreamUI::UpdateStreamElementStatus(StreamStatus status) { UpdateStatus(kStreamElement, status); }
void StreamUI::UpdateStreamerBotStatus(StreamStatus status) { UpdateStatus(kStreamerBot, status); }

// ---- switches ----

namespace {
// Clears the five flags together, because LoadData connects one source and two set flags would
// leave the choice to the order of its branches.
void ClearAutoConnect(TwitchCommand& c) {
  c.isTwitchExtensionAutoConnect = c.isTwitchAutoConnect = c.isStreamlabAutoConnect = c.isStreamElementAutoConnect =
      c.isStreamerBotAutoConnect = false;
}
// On: this flag alone; off: only this one cleared.
void SetAutoConnectFlag(bool TwitchCommand::*flag, bool value) {
  TwitchCommand* c = TwitchCommand::Instance;
  if (!c) return;
  // Example: Twitch is on and Streamlabs is switched on. The five flags are cleared, then the
  // Streamlabs one is set, so Twitch ends up off. Switching Streamlabs off later clears its own
  // flag and brings Twitch back in no way.
  if (value) ClearAutoConnect(*c);
  c->*flag = value;
}
}  // namespace

void StreamUI::SetTwitchExtensionAutoConnect(bool value) {
  SetAutoConnectFlag(&TwitchCommand::isTwitchExtensionAutoConnect, value);
  SetAutoConnectToggle();
}
void StreamUI::SetTwitchAutoConnect(bool value) {
  SetAutoConnectFlag(&TwitchCommand::isTwitchAutoConnect, value);
  SetAutoConnectToggle();
}
void StreamUI::SetStreamlabBotAutoConnect(bool value) {
  SetAutoConnectFlag(&TwitchCommand::isStreamlabAutoConnect, value);
  SetAutoConnectToggle();
}
void StreamUI::SetStreamElementAutoConnect(bool value) {
  SetAutoConnectFlag(&TwitchCommand::isStreamElementAutoConnect, value);
  SetAutoConnectToggle();
}
void StreamUI::SetStreamerBotAutoConnect(bool value) {
  SetAutoConnectFlag(&TwitchCommand::isStreamerBotAutoConnect, value);
  SetAutoConnectToggle();
}

void StreamUI::SetAutoConnectToggle() {
  TwitchCommand* c = TwitchCommand::Instance;
  if (!c) return;
  // Setting one flag may have cleared another, so the five switches are redrawn from the flags.
  // This happens without notification; otherwise each change would call a setter, and that would
  // end here again.
  SetToggle(Get(twitchExtensionAutoConnect, *this), c->isTwitchExtensionAutoConnect);
  SetToggle(Get(twitchAutoConnect, *this), c->isTwitchAutoConnect);
  SetToggle(Get(streamlabAutoConnect, *this), c->isStreamlabAutoConnect);
  SetToggle(Get(streamElementAutoConnect, *this), c->isStreamElementAutoConnect);
  SetToggle(Get(streamerBotAutoConnect, *this), c->isStreamerBotAutoConnect);
}

void StreamUI::ShowRejoinHolders() {
  const TwitchCommand* c = TwitchCommand::Instance;
  if (!c) return;
  Show(Get(autoJoinForeverButton, *this), c->autoRejoin);
  // The count of rejoins matters only when rejoining is on and has a limit, so its holder needs
  // both conditions.
  Show(Get(countJoinButton, *this), c->autoRejoin && !c->rejoinForever);
}

void StreamUI::SetAutoJoin(bool value) {
  if (TwitchCommand* c = TwitchCommand::Instance) c->autoRejoin = value;
  ShowRejoinHolders();
}

void StreamUI::SetRejoin(bool value) {
  if (TwitchCommand* c = TwitchCommand::Instance) c->rejoinForever = value;
  ShowRejoinHolders();
}

// ---- chat look ----

void StreamUI::SetChatFont(int size) {
  if (TwitchCommand* c = TwitchCommand::Instance) c->SetChatFontSize(size);
  // The field is refilled from the value TwitchCommand holds after the call, so it shows what is
  // in force and not merely what was typed.
  ShowChatFields();
}

void StreamUI::SetChatDurationValue(float duration) {
  if (TwitchCommand* c = TwitchCommand::Instance) c->SetChatDuration(duration);
  ShowChatFields();
}

void StreamUI::ShowChatFields() {
  const TwitchCommand* c = TwitchCommand::Instance;
  if (!c) return;
  // Written quietly, so the text with its unit is not sent back through a handler as if the
  // streamer had typed it.
  if (zeve::InputField* f = Get(chatFontInputField, *this)) f->SetTextWithoutNotify(std::to_string(c->chatFontSize) + "px");
  if (zeve::InputField* f = Get(chatDurationInputField, *this)) f->SetTextWithoutNotify(TwoDecimals(c->chatDuration));
}

// ---- queue list ----

void StreamUI::UpdateQueue() {
  const TwitchCommand* c = TwitchCommand::Instance;
  // With no source connected the list stays as last drawn.
  if (!c || !ChatSource::AnyConnected()) return;
  const int rows = std::max(1, maximumQueueDisplay);
  const int length = static_cast<int>(c->queueForTwitch.size());
  // Rounds up, so that a part-filled page counts: 11 entries on 5 rows give (11 + 4) / 5 = 3
  // pages, 10 entries give 2. An empty queue gives 0.
  maxQueuePage = (length + rows - 1) / rows;
  Show(Get(queueButtonGroup, *this), maxQueuePage > 1);
  // The order of the two limits matters. For an empty queue the first takes the page to 0 and the
  // second back to 1. Reversed, the page would stay 0 and the first entry below would be negative,
  // an invalid index into the queue.
  if (currentQueuePage > maxQueuePage) currentQueuePage = maxQueuePage;
  if (currentQueuePage < 1) currentQueuePage = 1;
  ShowButton(Get(nextQueueButton, *this), currentQueuePage < maxQueuePage);
  ShowButton(Get(previousQueueButton, *this), currentQueuePage > 1);
  if (zeve::Text* t = Get(queueNumberText, *this))
    t->SetText(std::to_string(currentQueuePage) + "/" + std::to_string(maxQueuePage));
  // On page 2 with 5 rows this is 5, so the rows take entries 5 to 9. Rows past the end of the
  // queue, or at a null entry, are hidden.
  const int first = (currentQueuePage - 1) * rows;
  for (size_t i = 0; i < queueList.size(); ++i) {
    QueueButton* row = queueList[i].get();
    if (!row) continue;
    const int entry = first + static_cast<int>(i);
    const bool shown = entry < length && c->queueForTwitch[entry];
    // The name and the active state are touched only when they differ, because this runs on each
    // queue update and most rows then stay as they are.
    if (shown && row->queueName != c->queueForTwitch[entry]->username) row->SetName(c->queueForTwitch[entry]->username);
    if (row->gameObject().activeSelf() != shown) row->gameObject().SetActive(shown);
  }
}

void StreamUI::NextQueuePage() {
  if (currentQueuePage == maxQueuePage) return;
  // Moves the page number and leaves the redraw to UpdateQueue, which limits it once more to the
  // queue's present length.
  currentQueuePage = std::min(currentQueuePage + 1, maxQueuePage);
  UpdateQueue();
}

void StreamUI::PreviousQueuePage() {
  if (currentQueuePage == 1) return;
  currentQueuePage = std::max(currentQueuePage - 1, 1);
  UpdateQueue();
}

// ---- help ----

const std::string& StreamUI::DocumentFor(const std::string& code, const std::string& plain, const std::string& jp,
                                         const std::string& sc, const std::string& tc, const std::string& ru) {
  // Languages without a document of their own get the plain one. The result refers to one of the
  // arguments, so these must outlive its use; the callers pass fields, not temporaries.
  if (code == "ja") return jp;
  if (code == "zh-CN") return sc;
  if (code == "zh-TW") return tc;
  if (code == "ru") return ru;
  return plain;
}

bool StreamUI::OpenDocument(const std::string& link) {
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test. Web addresses go to Open, anything else is treated as a document.
  if (link.rfind("https:", 0) == 0) return zeve::LinkOpener::Open(link);
  return zeve::LinkOpener::OpenDocument(link);
}

void StreamUI::OpenTwitchLink() {
  const std::string& code = zeve::Localization::CurrentLanguageCode();
  const TwitchClientForVantor* twitch = TwitchClientForVantor::Instance;
  // The Twitch tab has two help documents, and the client's mode picks the one for the page in
  // use. Without a client it is the channel document.
  if (twitch && twitch->isExtenstion)
    OpenDocument(DocumentFor(code, twitchExtensionDocument, twitchExtensionJPDocument, twitchExtensionSCDocument,
                             twitchExtensionTCDocument, twitchExtensionRUDocument));
  else
    OpenDocument(DocumentFor(code, twitchDocument, twitchJPDocument, twitchSCDocument, twitchTCDocument, twitchRUDocument));
}

void StreamUI::OpenStreamlabLink() {
  OpenDocument(DocumentFor(zeve::Localization::CurrentLanguageCode(), streamlabDocument, streamlabJPDocument,
                           streamlabSCDocument, streamlabTCDocument, streamlabRUDocument));
}

void StreamUI::OpenStreamElementLink() {
  OpenDocument(DocumentFor(zeve::Localization::CurrentLanguageCode(), streamElementDocument, streamElementJPDocument,
                           streamElementSCDocument, streamElementTCDocument, streamElementRUDocument));
}

void StreamUI::OpenStreamerBotLink() {
  OpenDocument(DocumentFor(zeve::Localization::CurrentLanguageCode(), streamerBotDocument, streamerBotJPDocument,
                           streamerBotSCDocument, streamerBotTCDocument, streamerBotRUDocument));
}

// ---- hovers ----

void StreamUI::HoldTypeButton(const zeve::LocalizedString& text, zeve::SceneRef<CustomButton>& target) {
  CustomButton* b = Get(target, *this);
  // The label is anchored to the button's own rectangle, so nothing is shown when the button or
  // the phone is missing.
  if (UIPhone* phone = UIPhone::Instance; phone && b) phone->HoldTypeButton(text.ToString(), &b->rectTransform(), hoverOffset);
}

void StreamUI::HoldGeneralButton() { HoldTypeButton(generalString, generalGameButton); }
void StreamUI::HoldTwitchButton() { HoldTypeButton(twitchString, twitchButton); }
void StreamUI::HoldStreamlabsButton() { HoldTypeButton(streamlabsString, streamlabButton); }
void StreamUI::HoldStreamElementButton() { HoldTypeButton(streamElementString, streamElementButton); }
void StreamUI::HoldStreamBotButton() { HoldTypeButton(streamerBotString, streamerBotButton); }

void StreamUI::ExitHoldTypeButton() {
  // Called both when the pointer leaves a button and from CloseUI, so closing the app takes a
  // label down as well.
  if (UIPhone* phone = UIPhone::Instance) phone->ExitHoldTypeButton();
}

}  // namespace UI

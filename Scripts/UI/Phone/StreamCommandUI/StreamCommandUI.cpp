/*
 * Runs the overlay's tabs: it binds their buttons and toggles once, shows one tab at a time and
 * turns to the next looping tab when the shown one has had its wait. Button presses, the timer and
 * OpenUI all meet in OpenTab, which recomputes isCanMove, the wait and the bar from the items as
 * they are then. Update drives NextPageTimer while the overlay is open. SetUp must run before a
 * press or a toggle has any effect, so both Start and OpenUI call it.
 */
#include "Scripts/UI/Phone/StreamCommandUI/StreamCommandUI.h"

#include <algorithm>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UITemplate.h"
#include "Engine/Localization/Localization.h"
#include "Scripts/Twitch/TwitchCommand.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/StreamCommandUI/StreamCommandList.h"

ZEVE_REGISTER_COMPONENT(StreamCommandUI);

namespace {
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
// NextLoopingPage uses the value of currentPage as an index into this array, so the order here
// must follow the enum's numbers.
constexpr StreamCommandPage kOrder[] = {StreamCommandPage::Join, StreamCommandPage::Menu, StreamCommandPage::Review,
                                        StreamCommandPage::Emote, StreamCommandPage::Quest};
}  // namespace

void StreamCommandUI::Awake() {
  if (!panelTemplate.empty() && !zeve::UITemplate::Instantiate(panelTemplate, &gameObject()))
    zeve::Log::Error("[StreamCommandUI]The overlay's template " + panelTemplate + " is missing: it has no panel");
  ShowPanel(false);
}

void StreamCommandUI::Start() { SetUp(); }

void StreamCommandUI::SetUp() {
  // Start and OpenUI may come in either order. The flag keeps the listeners from being added
  // twice, which would run OpenTab twice for one press.
  if (setUp_) return;
  setUp_ = true;
  for (StreamCommandPage page : kOrder) {
    TypeButtonAndTab& tab = Tab(page);
    if (CustomButton* b = Get(tab.typeButton, *this)) b->onClick.Add([this, page] { OpenTab(page); });
    if (zeve::Toggle* t = Get(tab.toggle, *this)) {
      t->SetIsOnWithoutNotify(tab.isLoop);
      // The tab is captured by reference because it is a field of this component: the handler must
      // change the same isLoop that CheckIsCanMove reads.
      t->onValueChanged.Add([this, &tab](bool v) { OnToggleValueChanged(v, tab); });
    }
    if (zeve::Image* i = Get(tab.typeButtonImage, *this)) {
      if (const zeve::Sprite* s = tab.isLoop ? loopTabSprite : nonLoopTabSprite) i->SetSprite(s);
    }
  }
  // The streamer's own presses hold the turning a while, so a chosen tab is not taken away at once.
  auto click = [this](zeve::SceneRef<CustomButton>& ref, std::function<void()> action) {
    if (CustomButton* b = Get(ref, *this)) b->onClick.Add(std::move(action));
  };
  click(increaseButton, [this] { IncreasePanelSize(); });
  click(decreaseButton, [this] { DecreasePanelSize(); });
  for (StreamCommandPage page : kOrder) click(Tab(page).typeButton, [this] { SetDelayAfterClick(); });
  languageChanged_ = zeve::Localization::onLanguageChanged.Subscribe([this] { ShowReviewLine(); });
}

std::string StreamCommandUI::ReviewCommand() {
  const TwitchCommand* command = TwitchCommand::Instance;
  if (!command) return {};
  for (const CommandBinding& b : command->commandTable)
    for (const std::string& handler : b.onCommand)
      if (handler == "SetReview") return command->prefix + b.name;
  return {};
}

void StreamCommandUI::ShowReviewLine() {
  zeve::Text* t = Get(reviewText, *this);
  if (!t || reviewLine.IsEmpty()) return;
  std::string line = reviewLine.ToString();
  const std::string review = ReviewCommand();
  // Three is the length of the placeholder, and its first occurrence is replaced. With the prefix
  // "!" and a command named "review" the viewers read "!review". With no bound command there is
  // nothing to type, so the text is emptied below.
  if (const size_t at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, review);
  t->SetText(review.empty() ? std::string() : line);
}

TypeButtonAndTab& StreamCommandUI::Tab(StreamCommandPage page) {
  switch (page) {
    case StreamCommandPage::Join: return joinTab;
    case StreamCommandPage::Menu: return menuTab;
    case StreamCommandPage::Review: return reviewTab;
    case StreamCommandPage::Emote: return emoteTab;
    default: return questTab;
  }
}

StreamCommandLoopingList* StreamCommandUI::ListOf(StreamCommandPage page) {
  switch (page) {
    case StreamCommandPage::Join: return Get(joinStreamCommand, *this);
    case StreamCommandPage::Menu: return Get(menuStreamCommand, *this);
    case StreamCommandPage::Emote: return Get(emoteStreamCommand, *this);
    default: return nullptr;
  }
}

bool StreamCommandUI::HasContent(StreamCommandPage page) {
  if (StreamCommandLoopingList* list = ListOf(page)) {
    // The menu reads its dishes when it shows; count them now for a tab not yet shown.
    if (auto* menu = dynamic_cast<MenuStreamCommandLoopingScrollRect*>(list); menu && !menu->isActiveAndEnabled())
      menu->ReadMenu();
    // The catalogue is otherwise read when the list shows; without this an emote tab not yet shown
    // would count as empty and be passed over.
    if (auto* emote = dynamic_cast<EmoteStreamCommandLoopingScrollRect*>(list)) emote->Collect();
    return list->ItemCount() > 0;
  }
  return Tab(page).waitDuration > 0;
}

bool StreamCommandUI::CheckIsCanMove() {
  int looping = 0;
  bool currentLoops = false;
  for (StreamCommandPage page : kOrder)
    if (Tab(page).isLoop && HasContent(page)) {
      ++looping;
      currentLoops = currentLoops || page == currentPage;
    }
  // A single looping tab is enough while another tab is shown. Example: Review does not loop and
  // is open, Join loops: the count is 1 and currentLoops is false, so the overlay turns to Join.
  // There the count is still 1 but currentLoops is true, and the turning stops.
  return looping >= 2 || (looping == 1 && !currentLoops);
}

StreamCommandPage StreamCommandUI::NextLoopingPage() {
  const int at = static_cast<int>(currentPage);
  // Four steps reach each other tab once. From Emote, index 3, they are 4, 0, 1 and 2.
  for (int step = 1; step < 5; ++step) {
    const StreamCommandPage page = kOrder[(at + step) % 5];
    if (Tab(page).isLoop && HasContent(page)) return page;
  }
  return currentPage;
}

void StreamCommandUI::OpenTab(StreamCommandPage page) {
  // 1. The lists stay until each page has shown once.
  TypeButtonAndTab& tab = Tab(page);
  if (StreamCommandLoopingList* list = ListOf(page)) {
    HasContent(page);  // the items as they are now
    // Read after HasContent, since the wait depends on the number of pages: three pages of 10
    // seconds give 30. An empty list gives 0, which is replaced by afterClickDuration below.
    tab.waitDuration = list->TabWait();
  }
  // 2.–3. The tab timer, when the tabs can turn. An empty tab opened by hand still stays a while.
  currentPage = page;
  isCanMove = CheckIsCanMove();
  if (zeve::RectTransform* bar = Get(filledImageRectTransform, *this))
    if (zeve::RectTransform* at = Get(tab.tabRectTransform, *this)) bar->SetAnchoredPosition(at->anchoredPosition());
  waitTimer = 0;
  waitDuration = tab.waitDuration > 0 ? tab.waitDuration : afterClickDuration;
  isWaitTiming = isCanMove;
  ShowTabBar(isCanMove);
  // 4. The shown tab's button cannot be pressed.
  for (StreamCommandPage other : kOrder) {
    TypeButtonAndTab& t = Tab(other);
    if (CustomButton* b = Get(t.typeButton, *this)) b->SetInteractable(other != page);
    if (zeve::GameObject* g = Get(t.tabObject, *this)) {
      // Read before SetActive; afterwards a tab that has just appeared would look as if it had
      // been shown already, and its list would be started a second time.
      const bool wasShown = g->activeSelf();
      g->SetActive(other == page);
      // Opened again while shown: the list starts over as if it had just appeared.
      if (wasShown && other == page && g->activeInHierarchy())
        if (StreamCommandLoopingList* list = ListOf(page)) list->ShowFromStart();
    }
  }
}

void StreamCommandUI::ShowTabBar(bool shown) {
  if (zeve::Image* i = Get(filledImage, *this)) {
    i->SetFillAmount(0);
    i->gameObject().SetActive(shown);
  }
}

void StreamCommandUI::Update() {
  if (IsClose()) return;
  NextPageTimer(zeve::Time::deltaTime);
}

void StreamCommandUI::NextPageTimer(float dt) {
  if (!isCanMove) return;
  // While a press holds the turning, waitTimer stands still and the bar with it. The tab then goes
  // on from where it was, so the hold is added to its wait: 4 of 10 seconds used, a 5 second hold,
  // then the other 6.
  if (isAfterClickTiming) {
    afterClickTimer += dt;
    if (afterClickTimer >= afterClickDuration) isAfterClickTiming = false;
    return;
  }
  if (!isWaitTiming) return;
  waitTimer += dt;
  if (zeve::Image* i = Get(filledImage, *this)) i->SetFillAmount(Fill());
  if (waitTimer >= waitDuration) {
    // Cleared before OpenTab, which sets it again for the new tab; in the other order the new
    // tab's timer would be stopped at once.
    isWaitTiming = false;
    const StreamCommandPage next = NextLoopingPage();
    if (next != currentPage) OpenTab(next);
  }
}

void StreamCommandUI::OnToggleValueChanged(bool value, TypeButtonAndTab& tab) {
  tab.isLoop = value;
  if (zeve::Image* i = Get(tab.typeButtonImage, *this)) {
    if (const zeve::Sprite* s = value ? loopTabSprite : nonLoopTabSprite) i->SetSprite(s);
  }
  isCanMove = CheckIsCanMove();
  if (!isCanMove) {
    ShowTabBar(false);
    isWaitTiming = false;
    waitTimer = 0;
    return;
  }
  // The change may have made turning possible for the first time, so the wait is taken anew from
  // the shown tab. A timer already running keeps its elapsed time; one that stood still starts
  // from 0.
  const float wait = Tab(currentPage).waitDuration;
  waitDuration = wait > 0 ? wait : afterClickDuration;
  if (zeve::Image* i = Get(filledImage, *this)) i->gameObject().SetActive(true);
  if (!isWaitTiming) {
    waitTimer = 0;
    isWaitTiming = true;
  }
}

void StreamCommandUI::SetDelayAfterClick() {
  if (!isCanMove) return;
  afterClickTimer = 0;
  isAfterClickTiming = true;
}

void StreamCommandUI::IncreasePanelSize() {
  zeve::RectTransform* rect = Get(panelRect, *this);
  if (!rect) return;
  zeve::Vector3& scale = rect->transform().localScale;
  // The limit is tested before the step. With the default step of 0.25 and limit of 2, a panel at
  // scale 1 grows four times and then stays.
  if (scale.x < sizeLimit.y) scale = {scale.x + sizeRatio, scale.y + sizeRatio, scale.z};
}

void StreamCommandUI::DecreasePanelSize() {
  zeve::RectTransform* rect = Get(panelRect, *this);
  if (!rect) return;
  zeve::Vector3& scale = rect->transform().localScale;
  if (scale.x > sizeLimit.x) scale = {scale.x - sizeRatio, scale.y - sizeRatio, scale.z};
}

void StreamCommandUI::OpenUI() {
  // Opening may come before Start, and the tab opened below needs its buttons bound.
  SetUp();
  if (zeve::RectTransform* rect = Get(panelRect, *this)) {
    rect->SetAnchoredPosition(startAnchoredPosition);
    rect->transform().localScale = {1, 1, 1};
  }
  OpenApp();
  OpenTab(currentPage);
  ShowReviewLine();
}

void StreamCommandUI::CloseUI() {
  isWaitTiming = false;
  isAfterClickTiming = false;
  CloseApp();
}

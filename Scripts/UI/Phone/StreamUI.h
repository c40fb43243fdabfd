#pragma once
// The streamer settings app, reached from the settings app's live-stream tab: five tabs (General
// with the viewer queue and the chat look, Twitch with its channel and extension pages, and the
// three local relays). It connects and disconnects the chat sources, shows each source's state on
// its own display, lists the queue in pages with a kick per row, and keeps the stream settings of
// TwitchCommand, which saves them when the game quits.
//
// It wakes with the interface but starts only at its first opening: that is when the settings are
// shown and the one source flagged to connect by itself connects, so nothing connects before the
// streamer first looks here. The status handlers and the queue handler listen only while it
// shows; each opening draws the displays from the sources themselves, so what happened while it
// was hidden is not missed.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/FieldsWide.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Twitch/StreamStatus.h"
#include "Scripts/UI/Base/UIBase.h"

namespace zeve {
class Image;
class InputField;
class Text;
class Toggle;
}  // namespace zeve
class ChatRelayReader;
class ConfirmWindowUI;
class CustomButton;
class LongClickButton;
class QueueButton;

namespace UI {

class StreamUI : public UIApp {
 public:
  // One source's display: the connect button over its background, the state's words, the marker
  // of a failed connect.
  enum Source { kTwitch = 0, kStreamlab = 1, kStreamElement = 2, kStreamerBot = 3 };

  std::string panelTemplate;  // interface template of the window; empty: it is in the scene
  // ---- tabs ----
  zeve::SceneRef<CustomButton> generalGameButton, twitchButton, streamlabButton, streamElementButton, streamerBotButton;
  zeve::SceneRef<zeve::GameObject> generalPanel, twitchPanel, streamlabPanel, streamElementPanel, streamerBotPanel;
  zeve::SceneRef<CustomButton> backButton, streamCommandButton;
  // ---- General pages ----
  zeve::SceneRef<zeve::GameObject> queuePage, chatPage;
  zeve::SceneRef<CustomButton> lArrow, rArrow;
  zeve::SceneRef<zeve::Text> pageText;
  // ---- queue page ----
  zeve::SceneRef<zeve::GameObject> contentPanel, queueButtonGroup, autoJoinForeverButton, countJoinButton;
  std::string queueButton;  // template of a row (a QueueButton)
  zeve::SceneRef<CustomButton> nextQueueButton, previousQueueButton, cleaarQueueButtton;
  zeve::SceneRef<zeve::Text> queueNumberText;
  zeve::SceneRef<zeve::InputField> slotCount, rejoinTimes;
  zeve::SceneRef<zeve::Toggle> autoRejoin, rejoinForeverToggle;
  int maximumQueueDisplay = 100;
  // ---- chat page ----
  zeve::SceneRef<LongClickButton> chatFontPlusButton, chatFontMinusButton, chatDurationPlusButton, chatDurationMinusButton;
  zeve::SceneRef<zeve::InputField> chatFontInputField, chatDurationInputField;
  zeve::SceneRef<zeve::Toggle> profanityFilterToggle;
  int chatFontChangeEachStep = 16;
  float chatDurationChangeEachStep = 0.5f;
  // ---- Twitch tab ----
  zeve::SceneRef<zeve::InputField> channelField;
  zeve::SceneRef<zeve::Toggle> isSubscriberToggle, twitchExtensionAutoConnect, twitchAutoConnect;
  zeve::SceneRef<zeve::GameObject> twitchChannelPage, twitchExtensionPage;
  zeve::SceneRef<CustomButton> nextTwitchButton, previousTwitchButton;
  zeve::SceneRef<CustomButton> connectButton;
  zeve::SceneRef<zeve::Image> connectBackground;
  zeve::SceneRef<zeve::Text> statusText;
  zeve::SceneRef<zeve::GameObject> twitchFailed;
  // ---- the relay tabs ----
  zeve::SceneRef<CustomButton> connectStreamlabButton, connectStreamElementButton, connectStreamerBotButton;
  zeve::SceneRef<zeve::Image> connectStramlabBackground, connectStreamElementBackground, connectStreamerBotBackground;
  zeve::SceneRef<zeve::Text> statusStreamlabText, statusStreamElementText, statusStreamerBotText;
  zeve::SceneRef<zeve::GameObject> streamlabFailed, streamElementFailed, streamerBotFailed;
  zeve::SceneRef<zeve::Toggle> iStreamlabsSubscriberToggle, iStreamElementSubscriberToggle, iStreamerBotSubscriberToggle;
  zeve::SceneRef<zeve::Toggle> streamlabAutoConnect, streamElementAutoConnect, streamerBotAutoConnect;
  // ---- help ----
  zeve::SceneRef<CustomButton> twitchHelpButton, streamlabHelpButton, streamElementHelpButton, streamerBotHelpButton;
  // ---- status looks ----
  const zeve::Sprite* connectedBackground = nullptr;  // the idle look: invites a connect
  const zeve::Sprite* waitingBackground = nullptr;
  const zeve::Sprite* disconnectedBackground = nullptr;  // the connected look: invites a disconnect
  zeve::LocalizedString connectedText, waitingText, disconnetedText;
  // ---- start refusals ----
  zeve::LocalizedString streamlabConfirm, streamElementConfirm, streamerBotConfirm;
  zeve::SceneRef<ConfirmWindowUI> confirmWindowUI;  // empty: the phone's
  // ---- help documents: an https: address, or a page under Data/Documents/ ----
  std::string twitchDocument, twitchJPDocument, twitchSCDocument, twitchTCDocument, twitchRUDocument;
  std::string twitchExtensionDocument, twitchExtensionJPDocument, twitchExtensionSCDocument, twitchExtensionTCDocument,
      twitchExtensionRUDocument;
  std::string streamlabDocument, streamlabJPDocument, streamlabSCDocument, streamlabTCDocument, streamlabRUDocument;
  std::string streamElementDocument, streamElementJPDocument, streamElementSCDocument, streamElementTCDocument,
      streamElementRUDocument;
  std::string streamerBotDocument, streamerBotJPDocument, streamerBotSCDocument, streamerBotTCDocument,
      streamerBotRUDocument;
  // ---- tab hovers ----
  zeve::Vector2 hoverOffset{0, 60};
  zeve::LocalizedString generalString, twitchString, streamlabsString, streamElementString, streamerBotString;

  ZEVE_FIELDS_3((panelTemplate, generalGameButton, twitchButton, streamlabButton, streamElementButton, streamerBotButton,
                 generalPanel, twitchPanel, streamlabPanel, streamElementPanel, streamerBotPanel, backButton,
                 streamCommandButton, queuePage, chatPage, lArrow, rArrow, pageText, contentPanel, queueButtonGroup,
                 autoJoinForeverButton, countJoinButton, queueButton, nextQueueButton, previousQueueButton,
                 cleaarQueueButtton, queueNumberText, slotCount, rejoinTimes, autoRejoin, rejoinForeverToggle,
                 maximumQueueDisplay, chatFontPlusButton, chatFontMinusButton, chatDurationPlusButton,
                 chatDurationMinusButton, chatFontInputField, chatDurationInputField, profanityFilterToggle,
                 chatFontChangeEachStep, chatDurationChangeEachStep, channelField, isSubscriberToggle,
                 twitchExtensionAutoConnect, twitchAutoConnect, twitchChannelPage, twitchExtensionPage,
                 nextTwitchButton, previousTwitchButton, connectButton, connectBackground, statusText, twitchFailed),
                (connectStreamlabButton, connectStreamElementButton, connectStreamerBotButton,
                 connectStramlabBackground, connectStreamElementBackground, connectStreamerBotBackground,
                 statusStreamlabText, statusStreamElementText, statusStreamerBotText, streamlabFailed,
                 streamElementFailed, streamerBotFailed, iStreamlabsSubscriberToggle, iStreamElementSubscriberToggle,
                 iStreamerBotSubscriberToggle, streamlabAutoConnect, streamElementAutoConnect, streamerBotAutoConnect,
                 twitchHelpButton, streamlabHelpButton, streamElementHelpButton, streamerBotHelpButton,
                 connectedBackground, waitingBackground, disconnectedBackground, connectedText, waitingText,
                 disconnetedText, streamlabConfirm, streamElementConfirm, streamerBotConfirm, confirmWindowUI),
                (twitchDocument, twitchJPDocument, twitchSCDocument, twitchTCDocument, twitchRUDocument,
                 twitchExtensionDocument, twitchExtensionJPDocument, twitchExtensionSCDocument,
                 twitchExtensionTCDocument, twitchExtensionRUDocument, streamlabDocument, streamlabJPDocument,
                 streamlabSCDocument, streamlabTCDocument, streamlabRUDocument, streamElementDocument,
                 streamElementJPDocument, streamElementSCDocument, streamElementTCDocument, streamElementRUDocument,
                 streamerBotDocument, streamerBotJPDocument, streamerBotSCDocument, streamerBotTCDocument,
                 streamerBotRUDocument, hoverOffset, generalString, twitchString, streamlabsString,
                 streamElementString, streamerBotString, uiName, uiSprite, canvasGroup, panel))

  // The status callback lists the sources are started with; the app's handlers are in them while
  // it shows. Shared, so a source that outlives the app reports into nothing.
  using StatusList = zeve::Action<StreamStatus>;
  std::shared_ptr<StatusList> onTwitchStatusChanged = std::make_shared<StatusList>();
  std::shared_ptr<StatusList> onStreamLabStatusChanged = std::make_shared<StatusList>();
  std::shared_ptr<StatusList> onStreamElementStatusChanged = std::make_shared<StatusList>();
  std::shared_ptr<StatusList> onStreamerBotStatusChanged = std::make_shared<StatusList>();

  int currentPage = 1;
  static constexpr int minPage = 1, maxPage = 2;
  int currentQueuePage = 1;
  int maxQueuePage = 0;
  std::vector<zeve::Ref<QueueButton>> queueList;

  void Awake() override;
  void OnDestroy() override;

  void OpenUI() override;
  void CloseUI() override;
  bool IsStarted() const { return started_; }

  // ---- tabs and pages ----
  void OpenGeneral();
  void OpenTwitch();
  void OpenStreamlab();
  void OpenStreamElement();
  void OpenStreamerBot();
  void SetPage(int pageNumber);
  void UpdatePage();
  void NextPageTwitch();      // channel-chat mode
  void PreviousPageTwitch();  // extension mode

  // ---- connecting ----
  void LoadData();
  void TwitchStreamConnect();
  void StartStreamLab();
  void StartStreamElement();
  void StartStreamerBot();
  void OpenStreamCommand();
  void OpenStreamCommandAfterConnectStream();

  // ---- status handlers ----
  void UpdateTwitchStatus(StreamStatus status);
  void UpdateStreamlabStatus(StreamStatus status);
  void UpdateStreamElementStatus(StreamStatus status);
  void UpdateStreamerBotStatus(StreamStatus status);

  // ---- switches ----
  void SetTwitchExtensionAutoConnect(bool value);
  void SetTwitchAutoConnect(bool value);
  void SetStreamlabBotAutoConnect(bool value);
  void SetStreamElementAutoConnect(bool value);
  void SetStreamerBotAutoConnect(bool value);
  void SetAutoConnectToggle();
  void SetAutoJoin(bool value);
  void SetRejoin(bool value);

  // ---- queue list ----
  void UpdateQueue();
  void NextQueuePage();
  void PreviousQueuePage();

  // ---- help ----
  void OpenTwitchLink();
  void OpenStreamlabLink();
  void OpenStreamElementLink();
  void OpenStreamerBotLink();
  // The document of `languageCode` among a source's five (plain, JP, SC, TC, RU).
  static const std::string& DocumentFor(const std::string& languageCode, const std::string& plain, const std::string& jp,
                                        const std::string& sc, const std::string& tc, const std::string& ru);
  // An https: address opens in the browser; anything else is a page under Data/Documents/.
  static bool OpenDocument(const std::string& link);

  // ---- hovers ----
  void HoldGeneralButton();
  void HoldTwitchButton();
  void HoldStreamlabsButton();
  void HoldStreamElementButton();
  void HoldStreamBotButton();
  void ExitHoldTypeButton();

  // ---- chat look ----
  void SetChatFont(int size);
  void SetChatDurationValue(float duration);
  // A whole number, all of the text; a plain number (no unit) for the duration.
  static bool ParseWhole(const std::string& text, int& out);
  static bool ParseNumber(const std::string& text, float& out);
  // "{0:0.00}" written with a point, whatever the locale.
  static std::string TwoDecimals(float value);

  // The look a display shows now, read from its source; Error is the idle look with the marker.
  enum class Look { Idle, Waiting, Connected, Failed };
  Look LookOf(Source source) const;

 private:
  struct Display {
    CustomButton* button = nullptr;
    zeve::Image* background = nullptr;
    zeve::Text* text = nullptr;
    zeve::GameObject* failed = nullptr;
  };
  Display DisplayOf(Source source);
  void ShowLook(Source source, Look look);
  void UpdateStatus(Source source, StreamStatus status);
  void StartUp();
  void Listen();
  void StopListening();
  void ShowTab(int tab);
  void ResetButton();
  void RedrawDisplays();
  void ShowChatFields();
  void ShowRejoinHolders();
  ChatRelayReader* Relay(Source source) const;
  std::shared_ptr<StatusList> ListOf(Source source) const;
  StreamStatusCallback Reporter(Source source);
  // Refused (the yes/no window) while another relay is connected or waiting for its tool.
  void StartRelay(Source source, const zeve::LocalizedString& refusal, bool subscriberOnly);
  void CopySlotCountToQueueLimit();
  ConfirmWindowUI* ConfirmWindow();
  void HoldTypeButton(const zeve::LocalizedString& text, zeve::SceneRef<CustomButton>& target);

  bool started_ = false;
  bool listening_ = false;
  std::vector<zeve::Subscription> bound_;      // the controls, for the object's life
  std::vector<zeve::Subscription> listened_;   // the status and queue handlers, while shown
  // What each source last reported, kept by the reporter itself (also while hidden).
  struct Reported {
    std::array<StreamStatus, 4> last{};
    std::array<bool, 4> any{};
  };
  std::shared_ptr<Reported> reported_ = std::make_shared<Reported>();
};

}  // namespace UI

#pragma once
// The game's own Twitch connection as the streamer settings see it: one connect, one status. In
// channel-chat mode it reads a named channel's chat over IRC and hands each line to the
// dispatcher; in extension mode it starts the extension login (TwitchLogin). While it is
// connected, the relays drop the Twitch lines a streaming tool forwards, so no line counts twice.
#include <atomic>
#include <optional>
#include <string>

#include "Engine/Core/Action.h"
#include "Engine/Core/EngineState.h"
#include "Engine/Core/Fields.h"
#include "Engine/Net/IrcClient.h"
#include "Scripts/Twitch/ChatSource.h"
#include "Scripts/Twitch/ConnectionCheck.h"
#include "Scripts/Twitch/StreamStatus.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class TwitchCommand;

struct TwitchClientData {
  std::string twitchUsername;
  std::string channelName;
  std::string OauthToken;
  bool isSubscriberOnly = false;
};

class TwitchClientForVantor : public Singleton<TwitchClientForVantor> {
 public:
  // --- designer data: the chat component's own login settings ---
  std::string chatAddress = "ircs://irc.chat.twitch.tv:6697";
  std::string chatLoginName;  // empty: read anonymously
  float channelTimeout = 5;   // real seconds
  float extensionTimeout = 10;
  ZEVE_FIELDS(chatAddress, chatLoginName, channelTimeout, extensionTimeout)
  // The chat login's password or token; set by code only, so it is never in a data file or the log.
  std::string chatLoginPassword;

  TwitchClientData clientData;
  TwitchCommand* twitchCommand = nullptr;
  bool isConnecting = false;
  bool isExtenstion = true;
  StreamStatusCallback onCheckConnected;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override { Disconnect(); }

  void StartConnect(const TwitchClientData& data, StreamStatusCallback callback);
  // Ends whichever connection is really open, whatever the flags say.
  void Disconnect();

  // Whether the channel chat or the extension counts as connected; read from relay threads.
  static bool IsReadingTwitch() { return readingTwitch_.load(); }

  // Channel names are typed by the streamer and go into the IRC stream: letters, digits and "_"
  // only, so no CR, LF, space, "," or "#" can add a command. Returns the lower-cased name, or
  // empty when refused.
  static std::string ChannelName(const std::string& typed);

  const ChatSource& source() const { return source_; }
  bool IsChannelOpen() const { return irc_.IsOpen(); }

 private:
  void SetConnecting(bool connecting);
  void OnAlert(int code, const std::string& text);
  void OnChatLine(const zeve::IrcMessage& message);
  void Report(StreamStatus status);

  ChatSource source_{"Twitch chat"};
  zeve::IrcClient irc_;
  std::string joinedChannel_;  // "#name" of the channel-chat connect, while open
  bool welcomed_ = false;  // the chat server has accepted the login
  zeve::Subscription loginHandler_;  // on TwitchLogin::OnLogin, once
  ConnectionCheck check_;
  struct Reading {
    std::atomic<bool> value{false};  // read from the chat threads
    void Reset() { value = false; }
  };
  static inline std::atomic<bool>& readingTwitch_ = zeve::EngineState::Of<Reading>().value;
};

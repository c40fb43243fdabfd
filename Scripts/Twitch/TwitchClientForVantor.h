#pragma once
// The game's own Twitch connection as the streamer settings see it: one connect, one status. In
// channel-chat mode it reads a named channel's chat over IRC and hands each line to the
// dispatcher; in extension mode it starts the extension login (TwitchLogin). While it is
// connected, the relays drop the Twitch lines a streaming tool forwards, so no line counts twice.
// A channel link that drops after the join (or falls silent and misses its PING) is made again
// after a growing, jittered wait, until the streamer disconnects or the server refuses the login.
#include <atomic>
#include <optional>
#include <random>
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
  float reconnectFirstDelay = 1;  // real seconds before the first try after a drop; doubles per try
  float reconnectMaxDelay = 60;
  float pingAfterSilence = 60;    // real seconds without a line before asking the server
  float pongTimeout = 15;         // then without an answer before the link counts as dead
  std::string chatTrustFile;      // PEM certificates trusted besides the system's (a local server)
  ZEVE_FIELDS(chatAddress, chatLoginName, channelTimeout, extensionTimeout, reconnectFirstDelay, reconnectMaxDelay,
              pingAfterSilence, pongTimeout, chatTrustFile)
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

  // The wait before try `tries` (0 first) after a drop: first * 2^tries, at most `max`, times a
  // jitter in [0.5, 1] (`unit` in [0, 1)) so that many clients dropped together do not return
  // together.
  static double ReconnectDelay(int tries, double first, double max, double unit);

  const ChatSource& source() const { return source_; }
  bool IsChannelOpen() const { return irc_.IsOpen(); }
  // The link dropped and is being made again.
  bool IsRejoining() const { return rejoining_; }

 private:
  void SetConnecting(bool connecting);
  void OnAlert(int code, const std::string& text);
  void OnChatLine(const zeve::IrcMessage& message);
  void Report(StreamStatus status);
  zeve::IrcLinkSettings LinkSettings() const;
  void OpenLink();
  void LinkLost(const std::string& why);

  ChatSource source_{"Twitch chat"};
  zeve::IrcClient irc_;
  std::string joinedChannel_;  // "#name" of the channel-chat connect, while open
  bool welcomed_ = false;  // the chat server has accepted the login
  zeve::IrcAddress address_;  // of the last channel-chat connect, for the tries after a drop
  zeve::IrcLogin login_;
  bool rejoining_ = false;  // the joined link dropped; trying again until joined
  int tries_ = 0;           // since the last join
  double retryIn_ = -1;     // real seconds to the next try; negative: none waiting
  double tryAge_ = 0;       // real seconds since the current try began
  std::minstd_rand jitter_{std::random_device{}()};
  zeve::Subscription loginHandler_;  // on TwitchLogin::OnLogin, once
  ConnectionCheck check_;
  struct Reading {
    std::atomic<bool> value{false};  // read from the chat threads
    void Reset() { value = false; }
  };
  static inline std::atomic<bool>& readingTwitch_ = zeve::EngineState::Of<Reading>().value;
};

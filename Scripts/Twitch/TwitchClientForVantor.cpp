/*
 * Keeps the channel-chat link going from Update: each frame it takes the IRC messages that
 * arrived, sends numerics to OnAlert and chat lines to OnChatLine, and hands a drop to LinkLost.
 * LinkLost sets a countdown in retryIn_, and Update calls OpenLink when it runs out. A names list
 * (353) is what counts as having joined, on the first connect and after a drop alike. isConnecting
 * means joined or logged in, and stays true while a dropped link is being remade. Extension mode
 * relies on the login event and the timeout check instead.
 */
#include "Scripts/Twitch/TwitchClientForVantor.h"

#include <algorithm>
#include <cctype>
#include <random>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Scripts/Twitch/TwitchCommand.h"
#include "Scripts/Twitch/TwitchLogin.h"

ZEVE_REGISTER_COMPONENT(TwitchClientForVantor);

namespace {

// Anonymous readers log in with this name and any digits, and no password.
std::string AnonymousNick() {
  std::random_device device;
  // 10000 plus a remainder of 0 to 89998 gives 10000 to 99998, so the name has five digits
  // whatever the device returns.
  return "justinfan" + std::to_string(10000 + device() % 89999);
}

}  // namespace

void TwitchClientForVantor::Awake() {
  Singleton::Awake();
  twitchCommand = gameObject().GetComponent<TwitchCommand>();
}

void TwitchClientForVantor::OnDestroy() {
  Disconnect();
  // The handler captured this, so the subscription must not outlive the component.
  loginHandler_.Reset();
  Singleton::OnDestroy();
}

std::string TwitchClientForVantor::ChannelName(const std::string& typed) {
  if (typed.empty() || typed.size() > 25) return {};
  std::string name;
  for (char c : typed) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // One bad character refuses the whole name instead of being dropped, which would join some
    // other channel: "Tea_Bar" gives "tea_bar", "tea bar" gives empty.
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return {};
    name += c;
  }
  return name;
}

double TwitchClientForVantor::ReconnectDelay(int tries, double first, double max, double unit) {
  double nominal = first;
  // Doubling stops at max however long the outage lasts. With first 1 and max 60, try 3 has a
  // nominal 8 s, and try 6 reaches 64, cut to 60; a unit of 0.5 then makes it 45 s.
  for (int i = 0; i < tries && nominal < max; ++i) nominal *= 2;
  return std::min(nominal, max) * (0.5 + 0.5 * unit);
}

zeve::IrcLinkSettings TwitchClientForVantor::LinkSettings() const {
  zeve::IrcLinkSettings settings;
  settings.pingAfterSeconds = pingAfterSilence;
  settings.pongWithinSeconds = pongTimeout;
  settings.trustFile = chatTrustFile;
  return settings;
}

void TwitchClientForVantor::Report(StreamStatus status) {
  if (onCheckConnected) onCheckConnected(status);
}

void TwitchClientForVantor::SetConnecting(bool connecting) {
  isConnecting = connecting;
  readingTwitch_ = connecting;
  // Relay threads see both modes through readingTwitch_, while source_ counts as connected in
  // channel-chat mode alone.
  source_.SetConnected(connecting && !isExtenstion);
}

void TwitchClientForVantor::StartConnect(const TwitchClientData& data, StreamStatusCallback callback) {
  if (callback) callback(StreamStatus::Waiting);
  onCheckConnected = std::move(callback);
  if (isExtenstion) {
    // Subscribed once however often the streamer connects; Report looks up onCheckConnected when
    // the login arrives, so the newest callback gets the status.
    if (!loginHandler_) {
      loginHandler_ = TwitchLogin::OnLogin.Subscribe([this] {
        SetConnecting(true);
        Report(StreamStatus::Connected);
      });
    }
    if (!TwitchLogin::OnClickConnectToTwitch()) {
      Report(StreamStatus::Error);
      return;
    }
    check_.Begin(extensionTimeout);
    return;
  }

  const std::string channel = ChannelName(data.channelName);
  if (channel.empty()) {
    zeve::Log::Error("❌ Twitch: the channel name must be letters, digits or \"_\" (at most 25); not connecting");
    Report(StreamStatus::Error);
    return;
  }
  zeve::IrcAddress address;
  std::string error;
  if (!zeve::IrcAddress::Parse(chatAddress, address, error)) {
    zeve::Log::Error("❌ Twitch: " + error);
    Report(StreamStatus::Error);
    return;
  }
  // Reached after the name and address have passed, so a mistyped channel leaves the present link
  // open. isConnecting is tested too because irc_ is closed between tries while the flag stays
  // set.
  if (irc_.IsOpen() || isConnecting) Disconnect();
  clientData = data;
  address_ = address;
  login_ = {};
  login_.nick = chatLoginName.empty() ? AnonymousNick() : chatLoginName;
  login_.password = chatLoginPassword;
  // OnChatLine needs the tags for the display name, badges and user id.
  login_.capabilities = {"twitch.tv/tags", "twitch.tv/commands"};
  zeve::Log::Info("🔌 Twitch: joining #" + channel + " as " + login_.nick);
  joinedChannel_ = "#" + channel;
  OpenLink();
  check_.Begin(channelTimeout);
  check_.Tick(isConnecting);
}

void TwitchClientForVantor::OpenLink() {
  welcomed_ = false;
  irc_.Connect(address_, login_, LinkSettings());
  irc_.Join(joinedChannel_);
}

void TwitchClientForVantor::LinkLost(const std::string& why) {
  if (retryIn_ >= 0) return;  // the same drop, said twice
  irc_.Disconnect();
  retryIn_ = ReconnectDelay(tries_++, reconnectFirstDelay, reconnectMaxDelay, std::uniform_real_distribution<double>()(jitter_));
  zeve::Log::Warning("⚠️ Twitch chat: lost the link (" + why + "); trying again in " + ConnectionCheck::Seconds(retryIn_) + " s");
  // Failed tries come here as well; the streamer sees Waiting once per outage.
  if (!rejoining_) Report(StreamStatus::Waiting);
  rejoining_ = true;
}

void TwitchClientForVantor::Update() {
  for (const zeve::IrcMessage& message : irc_.Poll()) {
    const std::string text = message.params.empty() ? std::string() : message.params.back();
    if (message.command == "PRIVMSG") {
      OnChatLine(message);
    } else if (message.command == "001") {
      welcomed_ = true;
    } else if (isConnecting && message.command == "RECONNECT") {
      LinkLost("the chat server asked for a new connection");
    } else if (isConnecting && (message.command == "ERROR" || message.command == zeve::IrcClient::kNoConnection)) {
      // Once joined, a closed link is a drop to come back from, not a refusal.
      LinkLost(text);
    } else if (message.command == "NOTICE") {
      // The chat server refuses a login with a notice in place of the numeric.
      if (text.find("authentication failed") != std::string::npos || text.find("Improperly formatted auth") != std::string::npos)
        OnAlert(464, text);
      else
        zeve::Log::Info("Twitch notice: " + text);
    } else if (message.command == "ERROR") {
      // A server closing on us before its welcome has refused the login.
      OnAlert(welcomed_ ? 499 : 464, text);
    } else if (message.command.size() == 3 && std::isdigit(static_cast<unsigned char>(message.command[0]))) {
      // Three characters led by a digit: stoi can neither fail nor overflow.
      OnAlert(std::stoi(message.command), text);
    }
    if (retryIn_ >= 0 || (!irc_.IsOpen() && joinedChannel_.empty())) break;  // what follows belongs to a closed link
  }
  // tryAge_ grows only while a try is under way: the two tests before it stop the addition during
  // the wait.
  if (rejoining_ && retryIn_ < 0 && (tryAge_ += zeve::Time::unscaledDeltaTime) > channelTimeout)
    LinkLost("no join within " + ConnectionCheck::Seconds(channelTimeout) + " s");  // a server that talks but never lets us in
  if (retryIn_ >= 0 && (retryIn_ -= zeve::Time::unscaledDeltaTime) <= 0) {
    // Negative again before the new link opens; otherwise LinkLost would take its failure for the
    // drop already handled.
    retryIn_ = -1;
    tryAge_ = 0;
    zeve::Log::Info("🔌 Twitch: joining " + joinedChannel_ + " again (try " + std::to_string(tries_) + ")");
    OpenLink();
  }
  // check_ is told isConnecting, which stays true through a drop, so tryAge_ limits the later
  // tries instead.
  switch (check_.Tick(isConnecting)) {
    case ConnectionCheck::Result::TimedOut:
      if (irc_.IsOpen()) irc_.Disconnect();
      joinedChannel_.clear();
      Report(StreamStatus::Error);
      break;
    default:
      break;
  }
}

void TwitchClientForVantor::OnAlert(int code, const std::string& text) {
  if (code == 353) {
    // Tested before isConnecting, which is also true here; the other order would return with the
    // retry state still set.
    if (rejoining_) {
      rejoining_ = false;
      tries_ = 0;
      zeve::Log::Info("✅ Twitch chat: back in " + joinedChannel_);
      Report(StreamStatus::Connected);
      return;
    }
    if (isConnecting) return;  // the rest of a long names list
    Report(StreamStatus::Connected);
    SetConnecting(true);
    zeve::Log::Info("Connected");
  } else if (code == 431 || code == 464 || code == 499) {
    zeve::Log::Error("❌ Twitch chat: " + std::to_string(code) + " " + text);
    Report(StreamStatus::Error);
    // Clears the retry state too, so a login refused during a rejoin ends the tries.
    Disconnect();
  }
}

void TwitchClientForVantor::OnChatLine(const zeve::IrcMessage& message) {
  if (!twitchCommand || !isConnecting || message.params.size() < 2 || message.params[0] != joinedChannel_) return;
  auto record = std::make_shared<ChatMessageLab>();
  const auto tag = [&](const char* key) {
    auto it = message.tags.find(key);
    return it == message.tags.end() ? std::string() : it->second;
  };
  record->username = tag("display-name");
  if (record->username.empty()) record->username = message.Nick();
  record->message = message.params[1];
  const std::string badges = tag("badges");
  // Matches at the start or after a comma, as in "moderator/1,subscriber/12", so a badge whose
  // name merely ends in "subscriber" does not count.
  record->isSubscriber = badges.starts_with("subscriber/") || badges.find(",subscriber/") != std::string::npos;
  record->userID = tag("user-id");
  record->platform = "twitch_account";
  if (clientData.isSubscriberOnly && !record->isSubscriber) return;
  source_.Deliver(record);
}

void TwitchClientForVantor::Disconnect() {
  SetConnecting(false);
  rejoining_ = false;
  tries_ = 0;
  retryIn_ = -1;
  if (TwitchLogin::isWebSocketReady && TwitchLogin::isLoginSuccess) TwitchLogin::Disconnected();
  // Needs the channel's name, so joinedChannel_ is cleared last.
  if (irc_.IsOpen() && !joinedChannel_.empty()) irc_.Part(joinedChannel_);
  irc_.Disconnect();
  joinedChannel_.clear();
}

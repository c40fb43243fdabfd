#include "Scripts/Twitch/ChatRelayReader.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/MainThread.h"
#include "Scripts/Twitch/TwitchClientForVantor.h"
#include "Scripts/Twitch/TwitchCommand.h"

ZEVE_REGISTER_COMPONENT(StreamlabChatReader);
ZEVE_REGISTER_COMPONENT(StreamElementChatReader);
ZEVE_REGISTER_COMPONENT(StreamerBotChatReader);

ChatRelayReader::ChatRelayReader(int defaultPort, std::string handshakeName, std::string sourceName, bool logFrames)
    : port(defaultPort),
      handshakeName_(std::move(handshakeName)),
      logFrames_(logFrames),
      source_(std::move(sourceName)),
      shared_(std::make_shared<Shared>()) {
  shared_->reader = this;
}

void ChatRelayReader::Awake() { twitchCommand = gameObject().GetComponent<TwitchCommand>(); }

namespace {

bool IsHandshake(const ChatMessageLab& record, const std::string& handshakeName) {
  return record.username == handshakeName && record.message == "Connected";
}

}  // namespace

void ChatRelayReader::Start() {
  MakeServer();
  if (listenAtStart) StartSever(nullptr, isOnlySubscribed);
}

// Made again at each start, so the designer values then in force are the server's.
void ChatRelayReader::MakeServer() {
  zeve::WebSocketServerOptions options;
  options.port = static_cast<std::uint16_t>(port);
  options.path = kPath;
  options.allowedOrigins = allowedOrigins;
  options.maxFrameBytes = kMaxFrameBytes;
  // Each connection gets the handshake's wait of its own: one that stays silent, or talks without
  // introducing itself, is closed and the next tool may come in.
  const double wait = std::isfinite(handshakeTimeout) ? std::clamp<double>(handshakeTimeout, 0.05, 86400) : 10.0;
  options.admitWithin = std::chrono::milliseconds(static_cast<long long>(wait * 1000));
  options.admits = [handshake = handshakeName_](const std::string& text) {
    ChatMessageLab record;
    std::string error;
    return ChatMessageLab::FromRelayJson(text, record, error, true) && IsHandshake(record, handshake);
  };
  zeve::WebSocketServerEvents events;
  const std::string name = source_.name();
  events.onText = [this](std::string text) { OnFrame(text); };
  events.onClose = [weak = std::weak_ptr<Shared>(shared_)](std::string why) {
    zeve::MainThread::Post([weak, why] {
      if (auto shared = weak.lock()) shared->reader->OnPeerClosed(why);
    });
  };
  events.onRefused = [name](std::string what) { zeve::Log::Warning("⚠️ " + name + " refused a connection: " + what); };
  server_ = std::make_unique<zeve::WebSocketServer>(std::move(options), std::move(events));
}

void ChatRelayReader::OnDestroy() {
  StopSever();
  server_.reset();
  shared_->reader = nullptr;  // steps still waiting on the main thread find nobody
  shared_.reset();
}

void ChatRelayReader::Report(StreamStatus status) {
  if (onCheckConnected) onCheckConnected(status);
}

void ChatRelayReader::StartSever(StreamStatusCallback callback, bool onlySubscribed) {
  onCheckConnected = std::move(callback);
  isOnlySubscribed = onlySubscribed;
  if (!server_) return;
  if (IsListening()) {
    // Still listening after a wait that ran out: pressing start again begins a new wait.
    if (!isConnecting && !check_.IsRunning()) {
      Report(StreamStatus::Waiting);
      check_.Begin(handshakeTimeout);
    }
    return;
  }
  MakeServer();
  std::string error;
  if (!server_->Start(error)) {
    zeve::Log::Error("❌ " + source_.name() + ": " + error);
    Report(StreamStatus::Error);
    return;
  }
  // Said once the socket listens: a tool may connect as soon as it reads this.
  zeve::Log::Info("✅ " + source_.name() + " serves ws://127.0.0.1:" + std::to_string(ListeningPort()) + kPath);
  Report(StreamStatus::Waiting);
  check_.Begin(handshakeTimeout);
  check_.Tick(isConnecting);
}

void ChatRelayReader::StopSever() {
  check_.Cancel();
  if (!IsListening()) return;
  server_->Stop();
  isConnecting = false;
  source_.SetConnected(false);
}

void ChatRelayReader::Update() {
  // The streamer hears that the tool did not come; the relay goes on listening for it, and any
  // connection that has not introduced itself by now has been closed by the server.
  if (check_.Tick(isConnecting) == ConnectionCheck::Result::TimedOut) Report(StreamStatus::Error);
}

// Every check comes before the frame is logged (on the main thread, after the subscriber filter):
// a refused frame's text never reaches the log.
void ChatRelayReader::OnFrame(const std::string& text) {
  if (shared_->waiting.load() >= kMaxWaiting) {
    if (!shared_->overflowLogged.exchange(true))
      zeve::Log::Warning("⚠️ " + source_.name() + ": the game is not keeping up; chat lines are dropped");
    return;
  }
  auto record = std::make_shared<ChatMessageLab>();
  std::string error;
  if (!ChatMessageLab::FromRelayJson(text, *record, error)) {
    zeve::Log::Error("❌ Error parsing message: " + error);
    return;
  }
  // The game reads Twitch chat itself: the tool's copy of the same line would count twice.
  if (TwitchClientForVantor::IsReadingTwitch() && record->platform == "twitch_account" && !IsHandshake(*record, handshakeName_))
    return;
  shared_->waiting.fetch_add(1);
  zeve::MainThread::Post([weak = std::weak_ptr<Shared>(shared_), record, frame = logFrames_ ? text : std::string()] {
    auto shared = weak.lock();
    if (!shared) return;
    shared->waiting.fetch_sub(1);
    shared->overflowLogged = false;
    if (shared->reader) shared->reader->Handle(record, frame);
  });
}

void ChatRelayReader::OnPeerClosed(const std::string& why) {
  if (!IsListening() || !isConnecting) return;
  zeve::Log::Warning("⚠️ " + source_.name() + ": the relay disconnected (" + why + "); waiting for it again");
  isConnecting = false;
  source_.SetConnected(false);
  // The tool may restart its script: it gets the same wait for its handshake as the first time.
  Report(StreamStatus::Waiting);
  check_.Begin(handshakeTimeout);
}

void ChatRelayReader::ProcessMessage(const ChatRecord& record) { Handle(record, {}); }

void ChatRelayReader::Handle(const ChatRecord& record, const std::string& frame) {
  if (!record || !IsListening()) return;
  const bool handshake = IsHandshake(*record, handshakeName_);
  if (!handshake && (!twitchCommand || (isOnlySubscribed && !record->isSubscriber))) return;
  // A line before the handshake is refused by the source (with its own warning).
  if (logFrames_ && (handshake || source_.IsConnected())) {
    if (!frame.empty()) zeve::Log::Info("💬 " + source_.name() + " frame: " + frame);
    if (!handshake) zeve::Log::Info(record->message);
  }
  if (handshake) {
    zeve::Log::Info("Hello");
    Report(StreamStatus::Connected);
    isConnecting = true;
    source_.SetConnected(true);
    return;
  }
  source_.Deliver(record);
}

#define ZEVE_RELAY_INSTANCE(Type, defaultPort, handshake, sourceName, logFrames)     \
  Type::Type() : ChatRelayReader(defaultPort, handshake, sourceName, logFrames) {} \
  void Type::Awake() {                                                              \
    ChatRelayReader::Awake();                                                       \
    Instance = this;                                                                \
  }                                                                                 \
  void Type::OnDestroy() {                                                          \
    if (Instance == this) Instance = nullptr;                                       \
    ChatRelayReader::OnDestroy();                                                   \
  }

ZEVE_RELAY_INSTANCE(StreamlabChatReader, 8080, "Server For QuilloryZeve", "Streamlabs relay", false)
ZEVE_RELAY_INSTANCE(StreamElementChatReader, 8081, "Server For QuilloryZeve StreamElement", "StreamElements relay", false)
ZEVE_RELAY_INSTANCE(StreamerBotChatReader, 8082, "Server For QuilloryZeve StreamBot", "Streamer.bot relay", true)

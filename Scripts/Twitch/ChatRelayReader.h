#pragma once
// A local chat relay: a streaming tool's script connects to ws://127.0.0.1:<port>/chat, says who
// it is with the handshake frame, then sends one JSON frame per chat line. Frames are parsed on
// the server's thread and posted to the main thread, where the handshake, the subscriber filter
// and the dispatch happen. A tool that drops after its handshake is waited for again as at the
// start. A connection that does not introduce itself in time is closed and the relay listens on,
// so a silent peer cannot keep the tool out. Three tools, three instances of one design (below).
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/EngineState.h"
#include "Engine/Core/Fields.h"
#include "Engine/Net/WebSocketServer.h"
#include "Scripts/Twitch/ChatSource.h"
#include "Scripts/Twitch/ConnectionCheck.h"
#include "Scripts/Twitch/StreamStatus.h"

class TwitchCommand;

class ChatRelayReader : public zeve::Behaviour {
 public:
  // --- designer data ---
  int port = 0;
  // Real seconds for the tool to introduce itself after the start (then Error is reported, and the
  // relay goes on listening) and for each connection after it is made (then it is closed).
  float handshakeTimeout = 10;
  // Browser pages allowed to connect, by exact origin; tools that send no Origin always may.
  std::vector<std::string> allowedOrigins{"http://127.0.0.1", "http://localhost"};
  bool listenAtStart = false;  // for headless runs and tools: start as if the streamer pressed start
  ZEVE_FIELDS(port, handshakeTimeout, allowedOrigins, listenAtStart)

  static constexpr const char* kPath = "/chat";
  static constexpr std::size_t kMaxFrameBytes = 64 * 1024;
  // Records posted to the main thread and not yet handled; more are dropped.
  static constexpr int kMaxWaiting = 256;

  // The tool's relay has introduced itself and is still connected.
  bool isConnecting = false;
  bool isOnlySubscribed = false;
  StreamStatusCallback onCheckConnected;
  TwitchCommand* twitchCommand = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override { StopSever(); }

  // Remembers both; when already listening that is all. Otherwise listens, reports Waiting and
  // waits for the handshake. A port that cannot be bound reports Error.
  void StartSever(StreamStatusCallback onCheckConnected, bool isOnlySubscribed);
  void StopSever();
  bool IsListening() const { return server_ && server_->IsListening(); }
  std::uint16_t ListeningPort() const { return server_ ? server_->port() : 0; }
  const std::string& handshakeName() const { return handshakeName_; }
  const ChatSource& source() const { return source_; }

  // The main-thread step for one record.
  void ProcessMessage(const ChatRecord& record);

 protected:
  ChatRelayReader(int defaultPort, std::string handshakeName, std::string sourceName, bool logFrames);

 private:
  // The part shared with the server thread; posted steps hold it weakly, so a step that arrives
  // after the reader is gone does nothing.
  struct Shared {
    ChatRelayReader* reader = nullptr;
    std::atomic<int> waiting{0};
    std::atomic<bool> overflowLogged{false};
  };
  void MakeServer();
  void OnFrame(const std::string& text);  // server thread
  // The main-thread step; `frame` is the text it came in, logged once the record passed.
  void Handle(const ChatRecord& record, const std::string& frame);
  void OnPeerClosed(const std::string& why);
  void Report(StreamStatus status);

  std::string handshakeName_;
  bool logFrames_;
  ChatSource source_;
  std::shared_ptr<Shared> shared_;
  std::unique_ptr<zeve::WebSocketServer> server_;
  ConnectionCheck check_;
};

// Streamlabs: port 8080.
class StreamlabChatReader : public ChatRelayReader {
 public:
  StreamlabChatReader();
  static inline StreamlabChatReader*& Instance =
      zeve::EngineState::Value<StreamlabChatReader, StreamlabChatReader*>();  // published while it lives
  void Awake() override;
  void OnDestroy() override;
};

// StreamElements: port 8081.
class StreamElementChatReader : public ChatRelayReader {
 public:
  StreamElementChatReader();
  static inline StreamElementChatReader*& Instance =
      zeve::EngineState::Value<StreamElementChatReader, StreamElementChatReader*>();  // published while it lives
  void Awake() override;
  void OnDestroy() override;
};

// Streamer.bot: port 8082; logs each raw frame and each record's text that passed their checks.
class StreamerBotChatReader : public ChatRelayReader {
 public:
  StreamerBotChatReader();
  static inline StreamerBotChatReader*& Instance =
      zeve::EngineState::Value<StreamerBotChatReader, StreamerBotChatReader*>();  // published while it lives
  void Awake() override;
  void OnDestroy() override;
};

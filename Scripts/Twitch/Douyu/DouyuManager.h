#pragma once
// DouyuManager: a Douyu room's chat, read over the chat proxy's TCP protocol. Nothing in the game
// places it or reads what it receives; it is a complete client for the day something does.
// StartClient returns at once (the message worker connects); StopClient wakes both workers, closes
// the link and joins them, and leaves a fresh client ready to start.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Scripts/Twitch/Douyu/DouyuClient.h"

class DouyuManager : public zeve::Behaviour {
 public:
  // --- designer data ---
  std::int32_t roomId = 0;
  std::int32_t heartbeatInterval = 45;  // seconds
  std::string barrageHost;              // the chat proxy; empty: the client does not start
  std::int32_t barragePort = 8601;
  ZEVE_FIELDS(roomId, heartbeatInterval, barrageHost, barragePort)

  // Shorter waits for tests and tools; taken when the client is next made.
  struct Waits {
    Douyu::ReconnectWaits reconnect;
    std::chrono::milliseconds heartbeat{0};  // 0: heartbeatInterval seconds
    std::chrono::milliseconds connectTimeout{5000};
  };

  void Awake() override { Setting(); }
  void OnDestroy() override { StopClient(); }

  // Makes the client for the values now set; nothing runs yet.
  void Setting();
  void RefreshObject() { Setting(); }
  // Starts the client (made afresh, so values set since count); without a host or a room it logs
  // why and starts nothing.
  void StartClient();
  void StopClient();
  bool IsRunning() const { return client_ && client_->started(); }

  void SetRoomId(std::int32_t newRoomId) { roomId = newRoomId; }
  void SetHeartbeatInterval(std::int32_t interval) { heartbeatInterval = interval; }
  void SetWaits(const Waits& waits) { waits_ = waits; }
  // Accepted and ignored, like the worker's.
  void AddHandler(const std::string& msgType, std::function<void(const std::string&)> handler);

  // The frames received since the last call (for tests and tools; the game reads none).
  std::vector<Douyu::Frame> TakeMessages();

 private:
  std::unique_ptr<Douyu::DouyuClient> client_;
  Waits waits_;
};

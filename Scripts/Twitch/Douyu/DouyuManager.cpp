/*
 * Builds a Douyu client from the component's fields and runs it. A client serves one run, so
 * starting and stopping both go through Setting, which replaces it; StartClient first checks the
 * fields and logs the first problem found.
 */
#include "Scripts/Twitch/Douyu/DouyuManager.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"

ZEVE_REGISTER_COMPONENT(DouyuManager);

void DouyuManager::Setting() {
  // Destroying the old client stops it and joins its threads, and its unread frames go with it.
  client_.reset();
  Douyu::ClientSettings settings;
  settings.host = barrageHost;
  settings.port = barragePort;
  settings.roomId = roomId;
  // A wait set through SetWaits wins over the field. Otherwise 45 gives 45000 ms, widened to 64
  // bits before multiplying so that a large field cannot overflow.
  settings.heartbeatInterval = waits_.heartbeat.count() > 0 ? waits_.heartbeat
                                                            : std::chrono::milliseconds(std::int64_t(heartbeatInterval) * 1000);
  settings.reconnect = waits_.reconnect;
  settings.connectTimeout = waits_.connectTimeout;
  client_ = std::make_unique<Douyu::DouyuClient>(settings);
}

void DouyuManager::StartClient() {
  if (IsRunning()) return;
  std::string why;
  if (barrageHost.empty()) {
    why = "the chat proxy's address is not set";
  } else if (roomId <= 0) {
    why = "no room is set (room " + std::to_string(roomId) + ")";
  } else if (barragePort <= 0 || barragePort > 65535) {
    why = "the chat proxy's port " + std::to_string(barragePort) + " is not a port";
  } else if (heartbeatInterval <= 0 && waits_.heartbeat.count() <= 0) {
    why = "the heartbeat interval " + std::to_string(heartbeatInterval) + " is not a positive number of seconds";
  }
  if (!why.empty()) {
    zeve::Log::Error("❌ Douyu: " + why + "; the client does not start");
    return;
  }
  Setting();
  client_->Start();
}

void DouyuManager::StopClient() {
  const bool wasRunning = IsRunning();
  if (client_) client_->Stop();
  if (wasRunning) zeve::Log::Info("Douyu: the client has stopped");
  // Stop leaves started() true; only this replacement makes IsRunning false, so that StartClient
  // works again.
  RefreshObject();
}

void DouyuManager::AddHandler(const std::string& msgType, std::function<void(const std::string&)> handler) {
  if (client_) client_->messages().AddHandler(msgType, std::move(handler));
}

std::vector<Douyu::Frame> DouyuManager::TakeMessages() {
  return client_ ? client_->TakeMessages() : std::vector<Douyu::Frame>{};
}

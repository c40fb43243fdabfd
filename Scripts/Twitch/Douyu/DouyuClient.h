#pragma once
// One run of the Douyu client: the link and its two workers, made together and started and
// stopped together. Stop wakes both workers, closes the link and joins them; a stopped client is
// not started again (the manager makes a fresh one).
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Twitch/Douyu/DouyuWorkers.h"
#include "Scripts/Twitch/Douyu/PacketUtil.h"
#include "Scripts/Twitch/Douyu/TCPSocket.h"

namespace Douyu {

struct ClientSettings {
  std::string host;
  int port = 8601;
  std::int32_t roomId = 0;
  std::chrono::milliseconds heartbeatInterval{45000};
  ReconnectWaits reconnect;
  std::chrono::milliseconds connectTimeout{5000};
};

class DouyuClient {
 public:
  explicit DouyuClient(const ClientSettings& settings);
  ~DouyuClient();  // stops
  DouyuClient(const DouyuClient&) = delete;
  DouyuClient& operator=(const DouyuClient&) = delete;

  void Start();
  void Stop();
  bool started() const { return started_; }

  MessageWorker& messages() { return *messageWorker; }
  std::vector<Frame> TakeMessages() { return messageWorker->TakeMessages(); }

 private:
  std::unique_ptr<TCPSocket> tcpSocket;
  std::unique_ptr<MessageWorker> messageWorker;
  std::unique_ptr<HeartbeatWorker> heartbeatWorker;
  bool started_ = false;
};

}  // namespace Douyu

#include "Scripts/Twitch/Douyu/DouyuClient.h"

namespace Douyu {

DouyuClient::DouyuClient(const ClientSettings& settings)
    : tcpSocket(std::make_unique<TCPSocket>(settings.host, settings.port, settings.connectTimeout)),
      messageWorker(std::make_unique<MessageWorker>(*tcpSocket, settings.roomId, settings.reconnect)),
      heartbeatWorker(std::make_unique<HeartbeatWorker>(*messageWorker, settings.heartbeatInterval)) {}

DouyuClient::~DouyuClient() {
  Stop();
  heartbeatWorker.reset();  // it sends through the message worker, which uses the socket
  messageWorker.reset();
  tcpSocket.reset();
}

void DouyuClient::Start() {
  if (started_) return;
  started_ = true;
  messageWorker->Start();
  heartbeatWorker->Start();
}

void DouyuClient::Stop() {
  messageWorker->SetStop(true);  // also wakes whatever the link waits for
  heartbeatWorker->SetStop(true);
  tcpSocket->Interrupt();
  heartbeatWorker->Join();
  messageWorker->Join();
}

}  // namespace Douyu

#include "Scripts/Twitch/ChatSource.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Scripts/Twitch/TwitchCommand.h"

ChatSource::ChatSource(std::string name) : name_(std::move(name)) { live_.push_back(this); }

ChatSource::~ChatSource() { std::erase(live_, this); }

bool ChatSource::Deliver(const ChatRecord& record) const {
  if (!record) return false;
  if (!connected_) {
    zeve::Log::Warning("⏳ " + name_ + " has not finished its handshake; a line is dropped");
    return false;
  }
  TwitchCommand* dispatcher = TwitchCommand::Instance;
  if (!dispatcher) {
    zeve::Log::Warning("⏳ " + name_ + ": no TwitchCommand in the scene; a line is dropped");
    return false;
  }
  return dispatcher->ReceiveChat(record, name_);
}

bool ChatSource::AnyConnected() {
  return std::any_of(live_.begin(), live_.end(), [](const ChatSource* s) { return s->connected_; });
}

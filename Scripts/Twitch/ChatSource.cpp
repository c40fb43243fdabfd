/*
 * Sources enter a shared registry when built and leave it when destroyed, which lets AnyConnected
 * ask across the live ones. Deliver passes a record on only when the record, the connection and
 * the dispatcher are all there.
 */
#include "Scripts/Twitch/ChatSource.h"

#include <algorithm>

#include "Engine/Core/EnabledRegistry.h"
#include "Engine/Core/Log.h"
#include "Scripts/Twitch/TwitchCommand.h"

namespace {
using Live = zeve::EnabledRegistry<ChatSource, zeve::RegistryOrder::InOrder>;
}

ChatSource::ChatSource(std::string name) : name_(std::move(name)) { Live::Shared().Add(this); }

ChatSource::~ChatSource() { Live::Shared().Remove(this); }

bool ChatSource::Deliver(const ChatRecord& record) const {
  // A record that tests false is refused without a log line, unlike the two refusals below.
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
  const auto& live = Live::Shared().items();
  return std::any_of(live.begin(), live.end(), [](const ChatSource* s) { return s->connected_; });
}

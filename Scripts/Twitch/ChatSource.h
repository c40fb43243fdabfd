#pragma once
// ChatSource: one chat source's standing with the dispatcher. Each source (a relay server, a chat
// client) owns one; it says whether the source counts as connected and is the only door through
// which the source hands records in. A source that never finished its handshake (or lost its
// connection) is not connected and dispatches nothing. The viewer queue empties at its next change
// once no source is connected. Main thread only.
#include <string>
#include <vector>

#include "Engine/Core/EngineState.h"
#include "Scripts/Twitch/ChatMessageLab.h"

class ChatSource {
 public:
  explicit ChatSource(std::string name);
  ~ChatSource();
  ChatSource(const ChatSource&) = delete;
  ChatSource& operator=(const ChatSource&) = delete;

  const std::string& name() const { return name_; }
  // Set when the source's handshake or login has finished, cleared when it stops.
  void SetConnected(bool connected) { connected_ = connected; }
  bool IsConnected() const { return connected_; }

  // Hands one record to the dispatcher (TwitchCommand::ReceiveChat). False when refused: the
  // source is not connected, there is no dispatcher, or a command name of the line is unknown
  // (each logged).
  bool Deliver(const ChatRecord& record) const;

  // Whether any live source counts as connected.
  static bool AnyConnected();

 private:
  std::string name_;
  bool connected_ = false;
};

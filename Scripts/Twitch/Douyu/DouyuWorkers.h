#pragma once
// The Douyu client's two threads. The message worker owns the link: it connects, logs into the
// room and joins its group, reads frames into its queue and reconnects after a loss, waiting
// longer after each failure. The heartbeat worker sends a heartbeat every interval through the
// message worker, only on a link that has entered the room. Both stop at once when told.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Scripts/Twitch/Douyu/PacketUtil.h"
#include "Scripts/Twitch/Douyu/TCPSocket.h"

namespace Douyu {

struct ReconnectWaits {
  std::chrono::milliseconds base{5000};  // after the first failure, and after a link that received a frame
  std::chrono::milliseconds cap{60000};  // doubled after each failure up to this
};

class MessageWorker {
 public:
  MessageWorker(TCPSocket& socket, std::int32_t roomId, ReconnectWaits waits = {});
  ~MessageWorker();  // stops and joins
  MessageWorker(const MessageWorker&) = delete;
  MessageWorker& operator=(const MessageWorker&) = delete;

  void Prepare() { EnterRoom(); }
  // The login frame, then the join-group frame, on the link open now.
  void EnterRoom();
  // Starts the thread.
  void Start();
  // Stopping also ends the link's waits; the thread ends soon after.
  void SetStop(bool needStop);
  void Join();
  // Accepted and ignored: nothing in the game handles Douyu messages.
  void AddHandler(const std::string& msgType, std::function<void(const std::string&)> handler);

  // A heartbeat (or any frame) for the link that has entered the room; nothing otherwise.
  void SendOnEnteredLink(Frame data);

  // Received frames (each the n bytes after the length), oldest first, emptying the queue.
  std::vector<Frame> TakeMessages();
  std::size_t QueueSize() const;
  // Links made so far, for tools and tests.
  int connects() const { return connects_.load(); }
  // Frames received whole, kept or since dropped.
  long long received() const { return received_.load(); }

  // The queue keeps at most this many frames and bytes; more drop the oldest.
  static constexpr std::size_t kMaxQueuedFrames = 1024;
  static constexpr std::size_t kMaxQueuedBytes = 16u << 20;

 private:
  void Run();
  void Keep(Frame frame);

  TCPSocket& socket;
  std::int32_t roomId;
  ReconnectWaits waits_;
  std::atomic<bool> needStop{false};
  std::atomic<std::uint64_t> enteredLink_{0};
  std::atomic<int> connects_{0};
  std::atomic<long long> received_{0};
  mutable std::mutex queueMutex_;
  std::deque<Frame> msgQueue;
  std::size_t queuedBytes_ = 0;
  bool overflowWarned_ = false;
  std::thread thread;
};

class HeartbeatWorker {
 public:
  HeartbeatWorker(MessageWorker& messages, std::chrono::milliseconds heartbeatInterval);
  ~HeartbeatWorker();  // stops and joins
  HeartbeatWorker(const HeartbeatWorker&) = delete;
  HeartbeatWorker& operator=(const HeartbeatWorker&) = delete;

  void Start();
  void SetStop(bool needStop);
  void Join();

 private:
  void Run();

  MessageWorker& messages;
  std::chrono::milliseconds heartbeatInterval;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool needStop = false;  // under mutex_
  std::thread thread;
};

}  // namespace Douyu

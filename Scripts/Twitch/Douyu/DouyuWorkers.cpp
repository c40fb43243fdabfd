/*
 * Runs the receive loop and the heartbeat loop, each on its own thread. The message thread
 * connects, enters the room and reads frames into a bounded queue, which TakeMessages empties
 * under the same mutex. enteredLink_ joins the two loops: it holds the number of the link that has
 * logged in, or 0, and heartbeats are sent only for that number.
 */
#include "Scripts/Twitch/Douyu/DouyuWorkers.h"

#include <algorithm>
#include <cstdio>

#include "Engine/Core/Log.h"

namespace Douyu {
namespace {

std::string Seconds(std::chrono::milliseconds wait) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", double(wait.count()) / 1000.0);
  return text;
}

}  // namespace

MessageWorker::MessageWorker(TCPSocket& socket, std::int32_t roomId, ReconnectWaits waits)
    : socket(socket), roomId(roomId), waits_(waits) {}

MessageWorker::~MessageWorker() {
  SetStop(true);
  Join();
}

void MessageWorker::EnterRoom() {
  socket.Send(PacketUtil::AssembleTransferData(PacketUtil::AssembleLoginStr(roomId)));
  socket.Send(PacketUtil::AssembleTransferData(PacketUtil::AssembleJoinGroupStr(roomId)));
  enteredLink_ = socket.link();  // heartbeats may follow now, never before the login
}

void MessageWorker::Start() {
  if (!thread.joinable()) thread = std::thread([this] { Run(); });
}

void MessageWorker::SetStop(bool stop) {
  // Set before the interrupt, so that the loop finds the flag once its wait is broken.
  needStop = stop;
  if (stop) socket.Interrupt();
}

void MessageWorker::Join() {
  if (thread.joinable()) thread.join();
}

void MessageWorker::AddHandler(const std::string&, std::function<void(const std::string&)>) {}

void MessageWorker::SendOnEnteredLink(Frame data) {
  // Loaded once, so the test and the send speak of the same link even if the message thread
  // reconnects in between.
  const std::uint64_t link = enteredLink_.load();
  if (link != 0) socket.SendOn(link, std::move(data));
}

void MessageWorker::Run() {
  const std::string where = socket.host() + ":" + std::to_string(socket.port());
  auto wait = waits_.base;
  bool first = true;
  while (!needStop) {
    // Links are made only here. The failures below just continue, and the loop comes back to this
    // test.
    if (socket.closed()) {
      enteredLink_ = 0;
      if (!first) {
        zeve::Log::Warning("⚠️ Douyu: connecting to " + where + " again in " + Seconds(wait) + " s");
        if (!socket.Pause(wait) || needStop) break;
        // With the default waits, failures in a row wait 5, 10, 20, 40 and then 60 s. Connecting
        // alone does not reset this; only a whole frame does, so a proxy that accepts and then
        // drops the link is also tried less and less often.
        wait = std::min(wait * 2, waits_.cap);
      }
      first = false;
      zeve::Log::Info("🔌 Douyu: connecting to " + where);
      if (!socket.Connect()) {
        if (!needStop) zeve::Log::Warning("⚠️ Douyu: could not connect to " + where);
        continue;
      }
      ++connects_;
      EnterRoom();
      zeve::Log::Info("✅ Douyu: connected, logging into room " + std::to_string(roomId));
    }
    const std::optional<Frame> header = socket.Receive(4);
    if (!header) continue;
    const std::uint32_t n = PacketUtil::ReadLength(header->data());
    // Checked before the body is read, so a bad length never sets the size of a read. The start of
    // the next frame is then unknown, hence the link is closed instead of skipping ahead.
    if (!PacketUtil::FrameLengthAllowed(n)) {
      zeve::Log::Error("❌ Douyu: the proxy sent a frame of " + std::to_string(n) + " bytes (allowed " +
                       std::to_string(PacketUtil::kMinFrameBytes) + " to " + std::to_string(PacketUtil::kMaxFrameBytes) +
                       "); closing the link");
      socket.Close();
      continue;
    }
    std::optional<Frame> frame = socket.Receive(n);
    if (!frame) continue;  // cut short: dropped with the link
    Keep(std::move(*frame));
    ++received_;
    wait = waits_.base;  // a link that works starts the waits afresh
  }
  enteredLink_ = 0;
}

void MessageWorker::Keep(Frame frame) {
  std::lock_guard lock(queueMutex_);
  queuedBytes_ += frame.size();
  msgQueue.push_back(std::move(frame));
  bool dropped = false;
  // Both limits must hold, so one large frame may push out several old ones. queuedBytes_ has to
  // match the queue's contents exactly, or this loop could run on into an empty queue.
  while (msgQueue.size() > kMaxQueuedFrames || queuedBytes_ > kMaxQueuedBytes) {
    queuedBytes_ -= msgQueue.front().size();
    msgQueue.pop_front();
    dropped = true;
  }
  if (dropped && !overflowWarned_) {
    overflowWarned_ = true;  // once until the queue is read again
    zeve::Log::Warning("⚠️ Douyu: nothing reads the received frames; dropping the oldest");
  }
}

std::vector<Frame> MessageWorker::TakeMessages() {
  std::lock_guard lock(queueMutex_);
  std::vector<Frame> out(std::make_move_iterator(msgQueue.begin()), std::make_move_iterator(msgQueue.end()));
  msgQueue.clear();
  queuedBytes_ = 0;
  overflowWarned_ = false;
  return out;
}

std::size_t MessageWorker::QueueSize() const {
  std::lock_guard lock(queueMutex_);
  return msgQueue.size();
}

// At least 1 ms, so a zero or negative interval cannot make the loop spin.
HeartbeatWorker::HeartbeatWorker(MessageWorker& messages, std::chrono::milliseconds heartbeatInterval)
    : messages(messages), heartbeatInterval(std::max(heartbeatInterval, std::chrono::milliseconds(1))) {}

HeartbeatWorker::~HeartbeatWorker() {
  SetStop(true);
  Join();
}

void HeartbeatWorker::Start() {
  if (!thread.joinable()) thread = std::thread([this] { Run(); });
}

void HeartbeatWorker::SetStop(bool stop) {
  {
    // Changed under the mutex, so the heartbeat thread cannot test the flag, miss the notify and
    // then sleep a whole interval.
    std::lock_guard lock(mutex_);
    needStop = stop;
  }
  wake_.notify_all();
}

void HeartbeatWorker::Join() {
  if (thread.joinable()) thread.join();
}

void HeartbeatWorker::Run() {
  std::unique_lock lock(mutex_);
  while (!needStop) {
    // Released while sending, so SetStop need not wait for a slow send.
    lock.unlock();
    messages.SendOnEnteredLink(PacketUtil::AssembleTransferData(PacketUtil::AssembleHeartbeatStr()));
    lock.lock();
    wake_.wait_for(lock, heartbeatInterval, [this] { return needStop; });
  }
}

}  // namespace Douyu

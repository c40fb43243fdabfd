#pragma once
// The Douyu client's TCP link. One thread owns it (the message worker): only that thread connects,
// receives, waits and closes, so no thread ever touches a socket another has replaced. Other
// threads may only Send, which hands the bytes to the owner's thread for the link open at that
// moment, and Interrupt, which ends whatever the owner waits for, for good.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "Scripts/Twitch/Douyu/PacketUtil.h"

namespace Douyu {

class TCPSocket {
 public:
  TCPSocket(std::string host, int port, std::chrono::milliseconds connectTimeout = std::chrono::seconds(5));
  ~TCPSocket();
  TCPSocket(const TCPSocket&) = delete;
  TCPSocket& operator=(const TCPSocket&) = delete;

  // ---- the owner's thread ----
  // When closed: connects (within the connect timeout), and true once the link is up. When open:
  // true at once.
  bool Connect();
  // Exactly targetSize bytes, or nothing when the link fails, the peer closes it or the wait is
  // interrupted (the link is closed then). More than a frame may hold is refused the same way.
  std::optional<Frame> Receive(std::size_t targetSize);
  void Close();
  // Waits that long; false when interrupted.
  bool Pause(std::chrono::milliseconds wait);

  // ---- any thread ----
  // Writes the bytes on the link open now, after what was sent before; nothing when closed.
  void Send(Frame data);
  // Writes them only if `link` is still the open link (see link()).
  void SendOn(std::uint64_t link, Frame data);
  // Ends the owner's waits and closes the link, from now on (a stop is final).
  void Interrupt();
  bool closed() const { return link_.load() == 0; }
  bool interrupted() const { return interrupted_.load(); }
  // The open link's number (each connect gets a new one), 0 when closed.
  std::uint64_t link() const { return link_.load(); }

  const std::string& host() const { return host_; }
  int port() const { return port_; }

  // Sends waiting to go out; past it the peer is not reading and the link is dropped.
  static constexpr std::size_t kMaxWaitingSends = 64;

 private:
  struct Io;
  void StartWrite();
  // Runs the owner's io until `done` holds or nothing is left to run.
  void RunUntil(const bool& done);

  std::string host_;
  int port_;
  std::chrono::milliseconds connectTimeout_;
  std::unique_ptr<Io> io_;
  std::atomic<std::uint64_t> link_{0};
  std::uint64_t lastLink_ = 0;
  std::atomic<bool> interrupted_{false};
  std::deque<Frame> writes_;  // the owner's thread only
  bool writing_ = false;
};

}  // namespace Douyu

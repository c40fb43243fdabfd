#pragma once
// A Douyu chat proxy for tests, on 127.0.0.1 in this process: it accepts connections one after
// another, records each one's frames with the time they arrived, and runs a script for each (send
// frames or raw bytes, close). Every wait ends on what it waits for, under a generous cap.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Scripts/Twitch/Douyu/PacketUtil.h"

namespace douyutest {

using Clock = std::chrono::steady_clock;
inline constexpr auto kPatience = std::chrono::seconds(60);

class DouyuPeer {
 public:
  struct Received {
    Clock::time_point at;
    std::string body;  // without the closing 0
  };
  struct Connection {
    int fd = -1;
    int index = 0;
    Clock::time_point acceptedAt;
    std::vector<Received> frames;
    bool clientClosed = false;  // the client closed or reset its end
    DouyuPeer* peer = nullptr;

    void SendRaw(const std::vector<std::uint8_t>& bytes) {
      size_t sent = 0;
      while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += size_t(n);
      }
    }
    void SendRaw(const std::string& bytes) { SendRaw(std::vector<std::uint8_t>(bytes.begin(), bytes.end())); }
    // A server frame: n, then n bytes (n again, the type, zero, the body and a 0).
    void SendFrame(const std::string& body) {
      const Douyu::Frame frame = Douyu::PacketUtil::AssembleTransferData(body);
      std::vector<std::uint8_t> out(frame.begin(), frame.begin() + 4);
      out.insert(out.end(), frame.begin() + 4, frame.end());
      SendRaw(out);
    }
    void Close() { ::shutdown(fd, SHUT_RDWR); }
    // Waits (on the script's thread) until the client has sent this many frames here.
    bool WaitFrames(size_t count) {
      bool enough = false;
      peer->WaitFor([&](const Connections&) {
        enough = frames.size() >= count;
        return enough || clientClosed;
      });
      return enough;
    }
  };
  using Script = std::function<void(Connection&)>;
  using Connections = std::vector<std::unique_ptr<Connection>>;

  explicit DouyuPeer(Script script = nullptr) : script_(std::move(script)) {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    const int one = 1;
    setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listen_, 8);
    socklen_t len = sizeof addr;
    getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    accepter_ = std::thread([this] { Accept(); });
  }
  ~DouyuPeer() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      for (auto& c : connections_) ::shutdown(c->fd, SHUT_RDWR);
    }
    changed_.notify_all();
    ::shutdown(listen_, SHUT_RDWR);
    accepter_.join();
    for (auto& t : threads_) t.join();
    for (auto& c : connections_) ::close(c->fd);
    ::close(listen_);
  }
  DouyuPeer(const DouyuPeer&) = delete;
  DouyuPeer& operator=(const DouyuPeer&) = delete;

  int port() const { return port_; }

  // Waits until `done` holds for the connections (tested under the peer's lock).
  bool WaitFor(const std::function<bool(const Connections&)>& done, Clock::duration patience = kPatience) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, patience, [&] { return stopping_ || done(connections_); }) && !stopping_;
  }
  // Reads the connections under the peer's lock.
  template <class F>
  auto Read(F read) {
    std::lock_guard lock(mutex_);
    return read(const_cast<const Connections&>(connections_));
  }
  size_t ConnectionCount() {
    return Read([](const auto& cs) { return cs.size(); });
  }
  bool WaitConnections(size_t count) {
    return WaitFor([&](const Connections& cs) { return cs.size() >= count; });
  }
  // Every byte of every connection's frames as bodies, in order.
  std::vector<std::string> Bodies(size_t connection) {
    return Read([&](const auto& cs) {
      std::vector<std::string> out;
      if (connection < cs.size())
        for (const Received& r : cs[connection]->frames) out.push_back(r.body);
      return out;
    });
  }
  // What the client sent that was not a well-formed client frame, counted.
  int malformed() {
    std::lock_guard lock(mutex_);
    return malformed_;
  }

 private:
  void Accept() {
    while (true) {
      const int fd = ::accept(listen_, nullptr, nullptr);
      if (fd < 0) return;
      std::lock_guard lock(mutex_);
      if (stopping_) {
        ::close(fd);
        return;
      }
      auto c = std::make_unique<Connection>();
      c->fd = fd;
      c->index = int(connections_.size());
      c->acceptedAt = Clock::now();
      c->peer = this;
      Connection* raw = c.get();
      connections_.push_back(std::move(c));
      threads_.emplace_back([this, raw] { ReadFrames(*raw); });
      if (script_) threads_.emplace_back([this, raw] { script_(*raw); });
      changed_.notify_all();
    }
  }
  // The client's frames: L + 9 twice, 689, 0, the body, 0.
  void ReadFrames(Connection& c) {
    std::vector<std::uint8_t> buffer;
    std::uint8_t chunk[4096];
    while (true) {
      const ssize_t n = ::recv(c.fd, chunk, sizeof chunk, 0);
      if (n <= 0) break;
      buffer.insert(buffer.end(), chunk, chunk + n);
      while (buffer.size() >= 4) {
        const std::uint32_t length = Douyu::PacketUtil::ReadLength(buffer.data());
        if (buffer.size() < 4 + size_t(length)) break;
        std::lock_guard lock(mutex_);
        const bool wellFormed = length >= 9 && Douyu::PacketUtil::ReadLength(buffer.data() + 4) == length &&
                                buffer[8] == 0xB1 && buffer[9] == 0x02 && buffer[10] == 0 && buffer[11] == 0 &&
                                buffer[3 + length] == 0;
        if (wellFormed) {
          c.frames.push_back({Clock::now(), std::string(buffer.begin() + 12, buffer.begin() + 3 + length)});
        } else {
          ++malformed_;
        }
        buffer.erase(buffer.begin(), buffer.begin() + 4 + length);
        changed_.notify_all();
      }
    }
    std::lock_guard lock(mutex_);
    c.clientClosed = true;
    changed_.notify_all();
  }

  Script script_;
  int listen_ = -1;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool stopping_ = false;
  int malformed_ = 0;
  Connections connections_;
  std::vector<std::thread> threads_;
  std::thread accepter_;
};

}  // namespace douyutest

#pragma once
// A WebSocket client for a backend on the internet: wss:// only, the server's certificate checked
// against the system's certificates (and any the settings trust) and its host name, the name sent
// for SNI, no sub-protocol. It runs on a thread of its own and never blocks the caller; its events
// run on the main thread (through MainThread::Post), and none runs once the client is destroyed.
// What the server sends is outside input: a message over the cap closes the link (code 1009), a
// binary frame is refused with an error, and a server that stops reading is dropped once the
// writes waiting for it pass their cap.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace zeve {

struct WssAddress {
  std::string host;
  std::uint16_t port = 443;
  std::string target = "/";  // path and query
  // False, with `error` set, for anything but wss://host[:port][/path].
  static bool Parse(std::string_view text, WssAddress& out, std::string& error);
};

struct WebSocketClientOptions {
  std::string trustFile;               // PEM certificates trusted besides the system's
  std::size_t maxMessageBytes = 1u << 20;
  double connectTimeoutSeconds = 10;   // to connect, finish TLS and the upgrade
  std::size_t maxWaitingWrites = 256;
};

struct WebSocketClientEvents {
  std::function<void()> onOpen;
  std::function<void(std::string text)> onText;
  std::function<void(std::string message)> onError;
  // Once per Connect: after the link closed, or after a connect that failed (code 1006).
  std::function<void(int code, std::string reason)> onClose;
};

class WebSocketClient {
 public:
  WebSocketClient(WebSocketClientEvents events, WebSocketClientOptions options = {});
  ~WebSocketClient();  // closes at once and joins; no event runs after
  WebSocketClient(const WebSocketClient&) = delete;
  WebSocketClient& operator=(const WebSocketClient&) = delete;

  // Starts connecting and returns at once; a second call does nothing. False, with `error` set,
  // for an address that is not wss://.
  bool Connect(const std::string& url, std::string& error);
  // Queued after what was sent before; nothing unless open.
  void Send(std::string text);
  // Closes with a close frame (the onClose event follows).
  void Close(int code = 1000, std::string reason = "");
  bool IsAlive() const { return open_.load(); }

  struct Link;

 private:
  WebSocketClientEvents events_;
  WebSocketClientOptions options_;
  std::shared_ptr<Link> link_;
  std::shared_ptr<bool> alive_;  // main thread: cleared when the client goes
  std::atomic<bool> open_{false};
  std::thread thread_;
};

}  // namespace zeve

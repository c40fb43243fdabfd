#pragma once
// A WebSocket server for tools on this computer: it listens on 127.0.0.1 only, at one path, and
// talks to one client at a time. Everything a client sends is outside input: requests for other
// paths get 404, a browser page from an origin not on the allow-list gets 403, a second client
// gets 409 while the first is connected, and a frame over the cap closes that client (code 1009)
// and nobody else. A connection that has not said who it is within a time (the owner says which
// frame does) is closed, so a silent peer cannot hold the one client's place. The events run on
// the server's own thread; hand their work to the game with MainThread::Post.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace zeve {

struct WebSocketServerOptions {
  std::uint16_t port = 0;  // 0: any free port (see WebSocketServer::port)
  std::string path = "/";
  // Origins a browser page may connect from, compared exactly ("http://localhost:3000"). A client
  // that sends no Origin header is not a web page and is let in.
  std::vector<std::string> allowedOrigins;
  std::size_t maxFrameBytes = 64 * 1024;
  // A connection, from the moment it is taken, has this long to send a text frame that `admits`
  // holds for (tested on the server thread, on every text frame until one does); otherwise it is
  // closed (code 1008) and the refusal reported. Zero or no `admits`: no such wait.
  std::chrono::milliseconds admitWithin{0};
  std::function<bool(const std::string& text)> admits;
};

struct WebSocketServerEvents {
  std::function<void()> onOpen;                    // a client finished the upgrade
  std::function<void(std::string text)> onText;    // one text frame
  std::function<void(std::string why)> onClose;    // the client went away or was closed
  std::function<void(std::string what)> onRefused; // a request was turned away (for the log)
};

class WebSocketServer {
 public:
  WebSocketServer(WebSocketServerOptions options, WebSocketServerEvents events);
  ~WebSocketServer();  // stops
  WebSocketServer(const WebSocketServer&) = delete;
  WebSocketServer& operator=(const WebSocketServer&) = delete;

  // Binds 127.0.0.1 at the port and starts the server thread. False, with `error` set, when the
  // port cannot be bound (taken, or not allowed).
  bool Start(std::string& error);
  // Closes the client and the listener and joins the thread; no event runs after it returns.
  void Stop();
  bool IsListening() const { return listening_; }
  // The bound port once started.
  std::uint16_t port() const { return boundPort_; }

  struct Impl;  // the server thread's state (its connections reach it)

 private:
  WebSocketServerOptions options_;
  WebSocketServerEvents events_;
  std::shared_ptr<Impl> impl_;
  std::thread thread_;
  std::atomic<bool> listening_{false};
  std::uint16_t boundPort_ = 0;
};

}  // namespace zeve

#pragma once
// The zeve-online server: HTTP/1.1 with keep-alive for the routes, and one WebSocket per client
// at /v1/push for the events the core commits. Asio runs on a few io threads; the core runs on a
// bounded worker pool, never on an io thread. Caps: 8 KiB of headers, a 16 KiB JSON body (4 MiB
// for public data), 10 s to read a request, 1,000 connections, 256 frames queued per socket.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "Online/Core/OnlineCore.h"

namespace online::server {

struct ServerOptions {
  std::string host = "127.0.0.1";
  std::uint16_t port = 7450;
  std::string instance = "zeve-online";
  int ioThreads = 2;
  int workers = 4;
};

class HttpServer {
 public:
  HttpServer(ServerOptions options, OnlineCore& core, Storage& storage);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds and listens; throws with a message that names the address when it cannot.
  void Start();
  std::uint16_t port() const;
  // Serves until SIGTERM or SIGINT, then stops taking connections, lets the requests under way
  // finish and returns.
  void RunUntilSignal();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace online::server

#pragma once
// The relay side of the chat sources' real peers on 127.0.0.1: free loopback ports, stepping a
// world until something holds, and a WebSocket relay client (Python's websockets) on its own
// thread. Free of TLS, so interface tests can use it beside the UI namespace.
#include "BuildPaths.h"
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/TestWorld.h"

namespace chattest {

inline const std::filesystem::path kPeerDir = std::filesystem::path(ZEVE_SOURCE_DIR) / "tests/Scripts/Twitch";

// How long a peer or the game may take on a loaded machine: every wait ends on what it waits
// for, so a generous cap costs nothing when the machine is idle.
inline constexpr int kPatienceSeconds = 60;

// A socket bound to 127.0.0.1 at a free port, which `port` receives.
inline int BindLoopback(int& port) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  port = ntohs(addr.sin_port);
  return fd;
}

// A port nobody listens on right now.
inline int FreePort() {
  int port = 0;
  close(BindLoopback(port));
  return port;
}

// Steps frames until `done` holds or `realSeconds` pass; each frame of 1/60 s on the test clock
// takes about as long in real time, so the peers' own pace (a server's flood delay) fits the
// game's timeouts as it would in play.
inline bool StepUntil(zeve::test::TestWorld& world, const std::function<bool()>& done, double realSeconds = kPatienceSeconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    world.Step();
    std::this_thread::sleep_for(std::chrono::microseconds(16000));
  }
  return true;
}

inline bool HavePythonWebsockets() {
  return std::system("/usr/bin/python3 -c 'import websockets' >/dev/null 2>&1") == 0;
}

inline std::string ShellQuote(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// relay_client.py on its own thread; `output` holds what it printed once `done`.
class RelayClient {
 public:
  explicit RelayClient(const std::vector<std::string>& args) {
    std::string command = "/usr/bin/python3 " + ShellQuote((kPeerDir / "relay_client.py").string());
    for (const std::string& a : args) command += " " + ShellQuote(a);
    thread_ = std::thread([this, command] {
      std::string out;
      if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
      }
      std::lock_guard lock(mutex_);
      output_ = out;
      done_ = true;
    });
  }
  ~RelayClient() { thread_.join(); }
  bool done() {
    std::lock_guard lock(mutex_);
    return done_;
  }
  std::string output() {
    std::lock_guard lock(mutex_);
    return output_;
  }

 private:
  std::mutex mutex_;
  std::string output_;
  bool done_ = false;
  std::thread thread_;
};

}  // namespace chattest

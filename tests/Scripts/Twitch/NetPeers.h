#pragma once
// Real peers on 127.0.0.1 for the chat sources' tests: a WebSocket relay client (Python's
// websockets), an IRC server from the system (ngircd) with the small configuration beside this
// file, a plain IRC user that talks to it, and a scripted IRC server for what the real one never
// sends (message tags, notices).
#include "BuildPaths.h"
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Core/MainThread.h"
#include "support/TempDir.h"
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

// A blocking line socket for the test's own IRC talk.
class LineSocket {
 public:
  LineSocket() = default;
  explicit LineSocket(int fd) : fd_(fd) {}
  ~LineSocket() {
    if (fd_ >= 0) close(fd_);
  }
  bool Connect(int port) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  }
  void Send(const std::string& line) {
    const std::string data = line + "\r\n";
    (void)!write(fd_, data.data(), data.size());
  }
  // The next line, or empty after `timeoutMs` or at the end.
  std::string ReadLine(int timeoutMs = kPatienceSeconds * 1000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
      if (size_t nl = buffer_.find('\n'); nl != std::string::npos) {
        std::string line = buffer_.substr(0, nl);
        buffer_.erase(0, nl + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
      }
      const int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count());
      if (left <= 0) return {};
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, left) <= 0) return {};
      char chunk[1024];
      const ssize_t n = read(fd_, chunk, sizeof chunk);
      if (n <= 0) return {};
      buffer_.append(chunk, static_cast<size_t>(n));
    }
  }
  // Reads until a line containing `fragment` (answering PINGs on the way); false when none came.
  bool ReadUntil(const std::string& fragment, std::vector<std::string>* seen = nullptr, int timeoutMs = kPatienceSeconds * 1000) {
    for (std::string line; !(line = ReadLine(timeoutMs)).empty();) {
      if (seen) seen->push_back(line);
      if (line.starts_with("PING ")) Send("PONG " + line.substr(5));
      if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
  }
  // Drops what comes until the other side closes; false when it is still open after `timeoutMs`.
  bool ReadUntilClosed(int timeoutMs = kPatienceSeconds * 1000) {
    buffer_.clear();
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
      const int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count());
      if (left <= 0) return false;
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, left) <= 0) return false;
      char chunk[1024];
      if (read(fd_, chunk, sizeof chunk) <= 0) return true;
    }
  }

 private:
  int fd_ = -1;
  std::string buffer_;
};

// ngircd on a free loopback port with tests/Scripts/Twitch/ngircd.conf.in.
class IrcServer {
 public:
  static std::string Binary() {
    for (const char* path : {"/usr/sbin/ngircd", "/usr/bin/ngircd"})
      if (access(path, X_OK) == 0) return path;
    return {};
  }
  bool Start(const std::string& password) {
    port = FreePort();
    std::ifstream in(kPeerDir / "ngircd.conf.in");
    std::string conf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto put = [&](const std::string& key, const std::string& value) {
      for (size_t at; (at = conf.find(key)) != std::string::npos;) conf.replace(at, key.size(), value);
    };
    put("@PORT@", std::to_string(port));
    put("@PASSWORD@", password);
    const std::filesystem::path confPath = dir / "ngircd.conf";
    std::ofstream(confPath) << conf;
    const std::string binary = Binary();
    pid_ = fork();
    if (pid_ == 0) {
      const std::string log = (dir / "ngircd.log").string();
      freopen(log.c_str(), "w", stdout);
      freopen(log.c_str(), "a", stderr);
      execl(binary.c_str(), binary.c_str(), "-n", "-f", confPath.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    for (int i = 0; i < kPatienceSeconds * 50; ++i) {  // every 20 ms until it listens
      LineSocket probe;
      if (probe.Connect(port)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  ~IrcServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  // A registered user in `channel` (PONG answered, as the server asks before the welcome).
  bool Enter(LineSocket& user, const std::string& nick, const std::string& password, const std::string& channel) {
    if (!user.Connect(port)) return false;
    user.Send("PASS " + password);
    user.Send("NICK " + nick);
    user.Send("USER " + nick + " 0 * :" + nick);
    if (!user.ReadUntil(" 001 ")) return false;
    user.Send("JOIN " + channel);
    return user.ReadUntil(" 366 ");
  }

  int port = 0;
  zeve::test::TempDir dir;

 private:
  pid_t pid_ = -1;
};

// One connection on a free loopback port, played by `script` on its own thread.
class ScriptedIrcServer {
 public:
  explicit ScriptedIrcServer(std::function<void(LineSocket&)> script) {
    listen_ = BindLoopback(port);
    listen(listen_, 1);
    thread_ = std::thread([this, script = std::move(script)] {
      pollfd p{listen_, POLLIN, 0};
      if (poll(&p, 1, kPatienceSeconds * 1000) <= 0) return;
      LineSocket peer(accept(listen_, nullptr, nullptr));
      script(peer);
    });
  }
  ~ScriptedIrcServer() {
    Join();
    close(listen_);
  }
  // Until the script has played to its end.
  void Join() {
    if (thread_.joinable()) thread_.join();
  }
  int port = 0;

 private:
  int listen_ = -1;
  std::thread thread_;
};

}  // namespace chattest

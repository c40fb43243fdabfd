#pragma once
// A real zeve-online for a test: started on 127.0.0.1 at a free port (or a given one) over a
// SQLite file in the test's folder, found ready by the line it prints, stopped by its pid with
// SIGTERM (and its exit status checked). Raw requests go through Http().
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>
#include <poll.h>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zeve::test {

class OnlineServer {
 public:
  // Starts it; `port` 0 is any free port.
  explicit OnlineServer(const std::filesystem::path& database, int port = 0) { Start(database, port); }
  ~OnlineServer() {
    if (pid_ > 0) Stop();
  }
  OnlineServer(const OnlineServer&) = delete;
  OnlineServer& operator=(const OnlineServer&) = delete;

  int port() const { return port_; }
  pid_t pid() const { return pid_; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  const std::string& banner() const { return banner_; }

  // SIGTERM, then the exit status; true when it drained and exited 0.
  bool Stop() {
    if (pid_ <= 0) return false;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

 private:
  void Start(const std::filesystem::path& database, int port) {
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const std::string listen = "127.0.0.1:" + std::to_string(port);
    const std::string storage = "sqlite:" + database.string();
    pid_ = ::fork();
    ASSERT_GE(pid_, 0);
    if (pid_ == 0) {
      ::dup2(out[1], 1);
      ::close(out[0]);
      ::close(out[1]);
      ::execl(ZEVE_ONLINE_SERVER, "zeve-online", "--listen", listen.c_str(), "--storage", storage.c_str(), nullptr);
      ::_exit(127);
    }
    ::close(out[1]);
    // Ready when it says where it serves (with the port it bound).
    std::string text;
    char buf[512];
    while (text.find('\n') == std::string::npos) {
      pollfd p{out[0], POLLIN, 0};
      if (::poll(&p, 1, 30000) <= 0) break;
      ssize_t n = ::read(out[0], buf, sizeof buf);
      if (n <= 0) break;
      text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    banner_ = text.substr(0, text.find('\n'));
    auto colon = banner_.rfind(':');
    ASSERT_NE(colon, std::string::npos) << "zeve-online printed: " << text;
    port_ = std::stoi(banner_.substr(colon + 1));
  }

  pid_t pid_ = -1;
  int port_ = 0;
  std::string banner_;
};

}  // namespace zeve::test

#pragma once
// Real peers on 127.0.0.1 for the chat sources' tests: the relay client of RelayPeer.h, an IRC
// server from the system (ngircd) with the small configuration beside this file (stopped,
// restarted and paused by its pid, optionally with TLS on a certificate made here), a plain IRC
// user that talks to it, and a scripted IRC server for what the real one never sends (message
// tags, notices).
#include "BuildPaths.h"
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "Engine/Core/MainThread.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"
#include "tests/Scripts/Twitch/RelayPeer.h"

namespace chattest {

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
  // Sends `line` again and again and reads nothing, until the other side closes (true) or
  // `timeoutMs` pass (false).
  bool FloodUntilClosed(const std::string& line, int timeoutMs = kPatienceSeconds * 1000) {
    const std::string data = line + "\r\n";
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (size_t sent = 0;;) {
      const int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count());
      if (left <= 0) return false;
      pollfd p{fd_, POLLOUT, 0};
      if (poll(&p, 1, left) <= 0) return false;
      if (p.revents & (POLLERR | POLLHUP)) return true;
      const ssize_t n = send(fd_, data.data() + sent, data.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return true;
      if (n > 0) sent = (sent + static_cast<size_t>(n)) % data.size();
    }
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

// A self-signed certificate for `host` (its only name) and its key, as PEM files; false when
// OpenSSL could not make them.
inline bool MakeCertificate(const std::string& host, const std::filesystem::path& certPath, const std::filesystem::path& keyPath) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  bool ok = key && cert;
  if (ok) {
    X509_set_version(cert, 2);  // v3: it has extensions
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host.c_str()), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, ("DNS:" + host).c_str());
    ok = san && X509_add_ext(cert, san, -1) && X509_sign(cert, key, EVP_sha256());
    X509_EXTENSION_free(san);
  }
  if (ok) {
    FILE* c = std::fopen(certPath.c_str(), "w");
    FILE* k = std::fopen(keyPath.c_str(), "w");
    ok = c && k && PEM_write_X509(c, cert) && PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr);
    if (c) std::fclose(c);
    if (k) std::fclose(k);
  }
  X509_free(cert);
  EVP_PKEY_free(key);
  return ok;
}

// ngircd on a free loopback port with tests/Scripts/Twitch/ngircd.conf.in.
class IrcServer {
 public:
  static std::string Binary() {
    for (const char* path : {"/usr/sbin/ngircd", "/usr/bin/ngircd"})
      if (access(path, X_OK) == 0) return path;
    return {};
  }
  // Serves TLS too, on `tlsPort`, with a new certificate for "localhost" (`certPath`); before Start.
  bool EnableTls() {
    certPath = dir / "cert.pem";
    tlsPort = FreePort();
    return MakeCertificate("localhost", certPath, dir / "key.pem");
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
    if (tlsPort)
      conf += "[SSL]\n\tCertFile = " + certPath.string() + "\n\tKeyFile = " + (dir / "key.pem").string() +
              "\n\tPorts = " + std::to_string(tlsPort) + "\n";
    std::ofstream(dir / "ngircd.conf") << conf;
    return Launch();
  }
  // Starts the server again on the same ports, as configured by Start.
  bool Launch() {
    const std::filesystem::path confPath = dir / "ngircd.conf";
    const std::string binary = Binary();
    pid_ = fork();
    if (pid_ == 0) {
      const std::string log = (dir / "ngircd.log").string();
      freopen(log.c_str(), "w", stdout);
      freopen(log.c_str(), "a", stderr);
      execl(binary.c_str(), binary.c_str(), "-n", "-f", confPath.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    for (int i = 0; i < kPatienceSeconds * 50; ++i) {  // every 20 ms until it listens or ends
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        return false;
      }
      LineSocket probe, tlsProbe;
      if (probe.Connect(port) && (!tlsPort || tlsProbe.Connect(tlsPort))) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  // Ends the server and waits for it; its clients see their links close.
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGCONT);
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  // What the server said, for a failure's message.
  std::string Log() const {
    std::ifstream in(dir / "ngircd.log");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // Freezes the server: connections stay open and nothing is answered, until Resume.
  void Pause() { kill(pid_, SIGSTOP); }
  void Resume() { kill(pid_, SIGCONT); }
  ~IrcServer() { Stop(); }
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
  int tlsPort = 0;  // 0: no TLS
  std::filesystem::path certPath;
  zeve::test::TempDir dir;

 private:
  pid_t pid_ = -1;
};

// Connections on a free loopback port, one after another, played by `script` on its own thread
// (with the connection's index, from 0).
class ScriptedIrcServer {
 public:
  explicit ScriptedIrcServer(std::function<void(LineSocket&)> script)
      : ScriptedIrcServer(1, [script = std::move(script)](LineSocket& peer, int) { script(peer); }) {}
  // A `receiveBuffer` above 0 makes the connections' receive buffers that small, so a client
  // that writes to a script that never reads soon finds the way full.
  ScriptedIrcServer(int connections, std::function<void(LineSocket&, int)> script, int receiveBuffer = 0) {
    listen_ = BindLoopback(port);
    if (receiveBuffer > 0) setsockopt(listen_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    listen(listen_, 1);
    thread_ = std::thread([this, connections, script = std::move(script)] {
      for (int i = 0; i < connections; ++i) {
        pollfd p{listen_, POLLIN, 0};
        if (poll(&p, 1, kPatienceSeconds * 1000) <= 0) return;
        LineSocket peer(accept(listen_, nullptr, nullptr));
        script(peer, i);
      }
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

// The wss:// client against a server each test starts on 127.0.0.1 (Python's websockets, TLS on a
// certificate the test makes), stopped by its pid: the certificate and its host name checked, the
// path and no sub-protocol, text both ways, closes with their code and reason, and what a hostile
// server may send.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Net/WebSocketClient.h"
#include "tests/Scripts/Twitch/NetPeers.h"

namespace {

using chattest::StepUntil;

// A program whose printed lines the test reads; stopped by its pid.
class ProcessPeer {
 public:
  // Starts args[0] as a child process with its standard output on a pipe, and a thread that
  // gathers the lines it prints. If pipe or fork fails, pid_ stays -1 and the peer simply never
  // has any lines.
  explicit ProcessPeer(std::vector<std::string> args) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[1], 1);
      close(fds[0]);
      close(fds[1]);
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      // execv does not search PATH, so args[0] must be a full path. It returns only on failure,
      // and _exit then ends the child without running the exit handlers copied from the test
      // process.
      execv(argv[0], argv.data());
      _exit(127);
    }
    // The parent must give up its write end, or the reader would never see the end of the pipe
    // after the child exits.
    close(fds[1]);
    reader_ = std::thread([this, fd = fds[0]] {
      std::string pending;
      char chunk[4096];
      ssize_t n;
      // A read can end anywhere in a line. "POR" followed by "T 5000\n" waits in pending and is
      // stored as one line, "PORT 5000"; text with no newline at the end is never stored.
      while ((n = read(fd, chunk, sizeof chunk)) > 0) {
        pending.append(chunk, size_t(n));
        for (size_t nl; (nl = pending.find('\n')) != std::string::npos; pending.erase(0, nl + 1)) {
          std::lock_guard lock(mutex_);
          lines_.push_back(pending.substr(0, nl));
        }
      }
      close(fd);
    });
  }
  ~ProcessPeer() {
    // Guards against pid -1, which kill would take as every process it may signal.
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    // Comes after the kill: the reader's loop ends once the child has exited and its end of the
    // pipe is closed, so joining first could wait forever.
    if (reader_.joinable()) reader_.join();
  }
  // Returns a copy made under the lock, so callers can walk the lines while the reader thread goes
  // on adding.
  std::vector<std::string> Lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  bool Has(const std::string& line) {
    for (const std::string& l : Lines())
      if (l == line) return true;
    return false;
  }
  bool HasPrefix(const std::string& prefix) {
    for (const std::string& l : Lines())
      if (l.rfind(prefix, 0) == 0) return true;
    return false;
  }

 private:
  pid_t pid_ = -1;
  std::thread reader_;
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

// What the client callbacks reported, in order. Clients made by one WssWorld share it, so counts
// run on from one to the next.
struct Seen {
  int opens = 0;
  std::vector<std::string> texts, errors;
  std::vector<std::pair<int, std::string>> closes;
};

class WssWorld : public zeve::test::TestWorld {
 public:
  // A server whose certificate names `certName`, the client trusting it unless told otherwise.
  explicit WssWorld(const std::string& certName = "localhost") {
    cert_ = dir_.path() / "cert.pem";
    key_ = dir_.path() / "key.pem";
    made_ = chattest::MakeCertificate(certName, cert_, key_);
    server_ = std::make_unique<ProcessPeer>(std::vector<std::string>{
        "/usr/bin/python3", (chattest::kPeerDir / "wss_peer.py").string(), cert_.string(), key_.string()});
    // The outcome is not kept here; if the server never prints its port, port() stays 0 and the
    // tests stop on that.
    StepUntil(*this, [&] { return port() > 0; });
  }
  // Reads the number from the server's "PORT n" line, or gives 0 while that line has not arrived.
  int port() {
    for (const std::string& l : server_->Lines())
      if (l.rfind("PORT ", 0) == 0) return std::stoi(l.substr(5));
    return 0;
  }
  // The callbacks hold a pointer to this world, so a client has to be destroyed before it. The
  // tests get this by declaring the client after the world.
  std::unique_ptr<zeve::WebSocketClient> Client(bool trust = true, std::size_t cap = 1u << 20) {
    zeve::WebSocketClientEvents events;
    events.onOpen = [this] { ++seen.opens; };
    events.onText = [this](std::string t) { seen.texts.push_back(t); };
    events.onError = [this](std::string e) { seen.errors.push_back(e); };
    events.onClose = [this](int code, std::string reason) { seen.closes.emplace_back(code, reason); };
    zeve::WebSocketClientOptions options;
    if (trust) options.trustFile = cert_.string();
    options.maxMessageBytes = cap;
    return std::make_unique<zeve::WebSocketClient>(events, options);
  }
  ProcessPeer& server() { return *server_; }
  bool made() const { return made_; }
  Seen seen;

 private:
  zeve::test::TempDir dir_;
  std::filesystem::path cert_, key_;
  bool made_ = false;
  // Declared last and so destroyed first: the process has ended before dir_, where its certificate
  // and key lie, is torn down.
  std::unique_ptr<ProcessPeer> server_;
};

// A macro because GTEST_SKIP returns from the function it stands in; inside a helper it would
// leave the test running.
#define NEED_PEERS()                                                          \
  if (!chattest::HavePythonWebsockets()) GTEST_SKIP() << "python3-websockets is not installed"

TEST(WssAddress, TakesOnlyWssWithAHost) {
  struct Case {
    const char* text;
    bool ok;
    const char* host;
    int port;
    const char* target;
  } cases[] = {
      {"wss://backend.example/ws", true, "backend.example", 443, "/ws"},
      {"WSS://backend.example:8443", true, "backend.example", 8443, "/"},
      {"wss://backend.example?session=1#x", true, "backend.example", 443, "/?session=1"},
      {"ws://backend.example/ws", false, "", 0, ""},
      {"https://backend.example", false, "", 0, ""},
      {"wss://:443/", false, "", 0, ""},
      {"wss://user@backend.example/", false, "", 0, ""},
      {"wss://backend.example:0/", false, "", 0, ""},
      {"wss://backend.example:65536/", false, "", 0, ""},
      {"wss://backend.example:4a3/", false, "", 0, ""},
      {"", false, "", 0, ""},
  };
  // The scheme is matched in any case, the port defaults to 443, a missing path becomes "/" and
  // the fragment is cut: "?session=1#x" gives "/?session=1". "4a3" is refused rather than read as
  // 4.
  for (const Case& c : cases) {
    zeve::WssAddress a;
    std::string error;
    ASSERT_EQ(zeve::WssAddress::Parse(c.text, a, error), c.ok) << c.text;
    if (!c.ok) {
      EXPECT_FALSE(error.empty()) << c.text;
      continue;
    }
    EXPECT_EQ(a.host, c.host);
    EXPECT_EQ(a.port, c.port);
    EXPECT_EQ(a.target, c.target);
  }
}

TEST(WebSocketClient, TalksToACheckedServerAndClosesWithItsCode) {
  NEED_PEERS();
  WssWorld world;
  ASSERT_TRUE(world.made());
  ASSERT_GT(world.port(), 0);
  auto client = world.Client();
  std::string error;
  // A true result means only that the attempt has started; the outcome arrives later through the
  // callbacks while the world steps.
  ASSERT_TRUE(client->Connect("wss://localhost:" + std::to_string(world.port()) + "/backend?x=1", error)) << error;
  ASSERT_TRUE(StepUntil(world, [&] { return world.seen.opens == 1; })) << ::testing::PrintToString(world.seen.errors);
  EXPECT_TRUE(client->IsAlive());
  EXPECT_TRUE(world.server().Has("OPEN /backend?x=1 -")) << "the path, and no sub-protocol";
  client->Send(R"({"type":"ping"})");
  client->Send("second");
  ASSERT_TRUE(StepUntil(world, [&] { return world.seen.texts.size() == 2; }));
  EXPECT_EQ(world.seen.texts, (std::vector<std::string>{R"(echo:{"type":"ping"})", "echo:second"}));
  EXPECT_TRUE(world.server().Has(R"(TEXT "{\"type\":\"ping\"}")"));
  // The peer takes this text as an order to close with the given code and reason.
  client->Send("close:1011:backend restarting");
  ASSERT_TRUE(StepUntil(world, [&] { return !world.seen.closes.empty(); }));
  EXPECT_EQ(world.seen.closes[0], (std::pair<int, std::string>{1011, "backend restarting"}));
  EXPECT_FALSE(client->IsAlive());
  // errors[0] is evaluated only if the check fails, that is when the list has an entry.
  EXPECT_TRUE(world.seen.errors.empty()) << world.seen.errors[0];

  auto second = world.Client();
  ASSERT_TRUE(second->Connect("wss://localhost:" + std::to_string(world.port()) + "/", error));
  ASSERT_TRUE(StepUntil(world, [&] { return world.seen.opens == 2; }));
  second->Close(1000, "bye");
  // The client's callback and the server's printed line come from two processes in no fixed order,
  // so both are awaited.
  ASSERT_TRUE(StepUntil(world, [&] { return world.seen.closes.size() == 2 && world.server().Has("CLOSED 1000 bye"); }));
  EXPECT_EQ(world.seen.closes[1], (std::pair<int, std::string>{1000, "bye"}));
}

// A certificate that is not trusted or names another host is refused, with no plain fallback.
TEST(WebSocketClient, RefusesAServerItCannotCheck) {
  NEED_PEERS();
  struct Case {
    const char* name;
    const char* certName;
    // The first case trusts the certificate but connects to localhost, which it does not name. The
    // second has the right name, but no trust file is set.
    bool trust;
  } cases[] = {{"another name's certificate", "other.test", true}, {"a certificate nobody vouches for", "localhost", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WssWorld world(c.certName);
    ASSERT_GT(world.port(), 0);
    auto client = world.Client(c.trust);
    std::string error;
    ASSERT_TRUE(client->Connect("wss://localhost:" + std::to_string(world.port()) + "/", error));
    ASSERT_TRUE(StepUntil(world, [&] { return !world.seen.closes.empty(); }));
    // 1006 is the WebSocket code for a connection that ended without a close frame, fitting one
    // that failed before it opened.
    EXPECT_EQ(world.seen.closes[0].first, 1006);
    ASSERT_EQ(world.seen.errors.size(), 1u);
    EXPECT_NE(world.seen.errors[0].find("TLS"), std::string::npos) << world.seen.errors[0];
    EXPECT_EQ(world.seen.opens, 0);
    EXPECT_FALSE(world.server().HasPrefix("OPEN"));
  }
}

TEST(WebSocketClient, RefusesBinaryFramesAndClosesOnAMessageOverTheCap) {
  NEED_PEERS();
  WssWorld world;
  ASSERT_GT(world.port(), 0);
  // The cap is 65536 bytes, so the 70000 asked for further down exceeds it.
  auto client = world.Client(true, 64 * 1024);
  std::string error;
  ASSERT_TRUE(client->Connect("wss://localhost:" + std::to_string(world.port()) + "/", error));
  ASSERT_TRUE(StepUntil(world, [&] { return world.seen.opens == 1; }));
  client->Send("binary");
  // An echo of this text shows that the binary frame before it was reported as an error without
  // ending the connection.
  client->Send("still here");
  ASSERT_TRUE(StepUntil(world, [&] { return world.seen.texts.size() == 1; }));
  EXPECT_EQ(world.seen.texts[0], "echo:still here");
  ASSERT_EQ(world.seen.errors.size(), 1u);
  EXPECT_NE(world.seen.errors[0].find("binary"), std::string::npos);
  client->Send("big:70000");
  ASSERT_TRUE(StepUntil(world, [&] { return !world.seen.closes.empty(); }));
  EXPECT_EQ(world.seen.closes[0].first, 1009) << ::testing::PrintToString(world.seen.errors);
  EXPECT_TRUE(StepUntil(world, [&] { return world.server().HasPrefix("CLOSED 1009"); }, 5)) << ::testing::PrintToString(world.server().Lines());
  // The oversized message closes the connection with 1009 and never reaches onText, not even in
  // part.
  EXPECT_EQ(world.seen.texts.size(), 1u);
}

TEST(WebSocketClient, ANewClientGoneBeforeItsEventsRunHearsNothing) {
  NEED_PEERS();
  WssWorld world;
  ASSERT_GT(world.port(), 0);
  {
    auto client = world.Client();
    std::string error;
    ASSERT_TRUE(client->Connect("wss://localhost:" + std::to_string(world.port()) + "/", error));
    ASSERT_TRUE(StepUntil(world, [&] { return world.server().HasPrefix("OPEN"); }));
  }  // destroyed with its open event perhaps still posted
  // Gives any event still queued for the destroyed client its chance to run.
  world.Step(3);
  // The open may have been delivered before the client went, so both 0 and 1 are right; a close
  // must not be heard at all.
  EXPECT_LE(world.seen.opens, 1);
  EXPECT_TRUE(world.seen.closes.empty());
  // Destroying the client also ends the connection on the server's side.
  EXPECT_TRUE(StepUntil(world, [&] { return world.server().HasPrefix("CLOSED"); }));
}

}  // namespace

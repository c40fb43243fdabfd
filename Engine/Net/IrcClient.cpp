/*
 * Keeps one IRC connection on its own thread and hands received messages to the caller through an
 * inbox. Connect makes a Link and starts a thread that runs its io_context; Join, Part and
 * Disconnect post work to that thread. A link goes through Start, OnConnect, a TLS handshake if
 * asked for, and Register; then Read and OnRead feed Handle while Send and Write drain the outbox.
 * Link's working state belongs to that thread, except the inbox behind inboxMutex and the atomic
 * closed. A link ends through Fail, which reports why, or through Close alone.
 */
#include "Engine/Net/IrcClient.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <utility>  // before Boost 1.74's Asio, which uses std::exchange without it
#include <deque>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>

#include "Engine/Core/Log.h"

namespace zeve {
namespace {

namespace asio = boost::asio;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using boost::system::error_code;

// Undoes the escapes of IRC tag values, which cannot hold ';' or a blank as such: a\sb\:c becomes
// "a b;c". Before any other character the backslash goes and the character stays.
std::string UnescapeTag(std::string_view value) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\') {
      out += value[i];
      continue;
    }
    if (++i == value.size()) break;  // a lone trailing backslash is dropped
    switch (value[i]) {
      case ':': out += ';'; break;
      case 's': out += ' '; break;
      case 'r': out += '\r'; break;
      case 'n': out += '\n'; break;
      default: out += value[i]; break;
    }
  }
  return out;
}

// Cuts the first word off rest along with all blanks after it: "a  b" returns "a" and leaves "b".
// Without a blank the whole text is the word and rest becomes empty.
std::string_view NextWord(std::string_view& rest) {
  const size_t end = rest.find(' ');
  std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  return word;
}

std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", seconds);
  return text;
}

std::chrono::steady_clock::duration After(double seconds) {
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

// A line the client sends must be one line.
bool IsOneLine(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos; }

// Whether a line being received (all of it or its start, without the LF that ends it) is already
// longer than IRC allows: its tags from '@' to the space after them, and the whole line with its
// line end. The rest may use what short tags leave over, since chat servers send messages whose
// rest runs past 512 bytes (500 characters of multi-byte text).
bool LongerThanIrcAllows(std::string_view line) {
  size_t tags = 0;
  if (!line.empty() && line.front() == '@') {
    const size_t space = line.find(' ');
    if (space == std::string_view::npos) return line.size() + 1 > IrcClient::kMaxTagsBytes;  // its space is yet to come
    tags = space + 1;
    if (tags > IrcClient::kMaxTagsBytes) return true;
  }
  return line.size() + 1 > IrcClient::kMaxTagsBytes + IrcClient::kMaxRestBytes;  // + the LF, come or to come
}

}  // namespace

// Cuts tags, prefix, command and parameters off the front of line, in that order. "@id=7;x :nick
// PRIVMSG #a :hi there" gives tags id "7" and x "", prefix "nick", command "PRIVMSG" and the
// parameters "#a" and "hi there". False when no command is left, as for an empty line.
bool IrcMessage::Parse(std::string_view line, IrcMessage& out) {
  out = IrcMessage();
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  if (!line.empty() && line.front() == '@') {
    std::string_view tags = NextWord(line).substr(1);
    while (!tags.empty()) {
      const size_t end = tags.find(';');
      const std::string_view tag = tags.substr(0, end);
      tags = end == std::string_view::npos ? std::string_view() : tags.substr(end + 1);
      const size_t eq = tag.find('=');
      if (tag.empty() || eq == 0) continue;
      out.tags[std::string(tag.substr(0, eq))] = eq == std::string_view::npos ? std::string() : UnescapeTag(tag.substr(eq + 1));
    }
  }
  if (!line.empty() && line.front() == ':') out.prefix = std::string(NextWord(line).substr(1));
  out.command = std::string(NextWord(line));
  if (out.command.empty()) return false;
  for (char& c : out.command)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  while (!line.empty()) {
    // A leading ':' marks the last parameter, which may hold blanks or be empty.
    if (line.front() == ':') {
      out.params.emplace_back(line.substr(1));
      break;
    }
    out.params.emplace_back(NextWord(line));
  }
  return true;
}

// After the scheme, "host:7000/" loses its slash and gives port 7000 and host "host". On failure
// out may be partly filled, so use it only when this returns true.
bool IrcAddress::Parse(std::string_view text, IrcAddress& out, std::string& error) {
  out = IrcAddress();
  if (text.starts_with("ircs://")) {
    out.tls = true;
    out.port = 6697;
    text.remove_prefix(7);
  } else if (text.starts_with("irc://")) {
    text.remove_prefix(6);
  } else {
    error = "the chat address must start with irc:// or ircs://";
    return false;
  }
  if (!text.empty() && text.back() == '/') text.remove_suffix(1);
  if (const size_t colon = text.rfind(':'); colon != std::string_view::npos) {
    const std::string_view digits = text.substr(colon + 1);
    int port = 0;
    // The order matters: stoi runs only on one to five digits, so it can neither throw nor
    // overflow.
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string_view::npos ||
        (port = std::stoi(std::string(digits))) < 1 || port > 65535) {
      error = "bad port in the chat address";
      return false;
    }
    out.port = static_cast<std::uint16_t>(port);
    text = text.substr(0, colon);
  }
  if (text.empty() || text.size() > 253 ||
      text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-") != std::string_view::npos) {
    error = "bad host in the chat address";
    return false;
  }
  out.host = std::string(text);
  return true;
}

// Must be owned by a shared_ptr: the handlers capture one from shared_from_this, so the link
// outlives any wait, read or write under way. That call would throw in the constructor, so Start
// is a separate step.
struct IrcClient::Link : std::enable_shared_from_this<Link> {
  Link(IrcAddress a, IrcLogin l, IrcLinkSettings s) : address(std::move(a)), login(std::move(l)), settings(std::move(s)) {}

  void Start() {
    if (!trustError.empty()) return Fail(trustError);
    // One timer covers lookup, connecting and the TLS handshake; Register cancels it. A handler
    // already due at that moment still runs without an error, so ready is checked too.
    timer.expires_after(After(settings.connectTimeoutSeconds));
    timer.async_wait([self = shared_from_this()](error_code ec) {
      if (!ec && !self->ready)
        self->Fail("no answer from " + self->address.host + " within " + Seconds(self->settings.connectTimeoutSeconds) + " seconds");
    });
    resolver.async_resolve(address.host, std::to_string(address.port),
                           [self = shared_from_this()](error_code ec, tcp::resolver::results_type results) {
                             if (ec) return self->Fail("cannot find " + self->address.host + ": " + ec.message());
                             asio::async_connect(self->stream.next_layer(), results,
                                                 [self](error_code e, const tcp::endpoint&) { self->OnConnect(e); });
                           });
  }

  void OnConnect(error_code ec) {
    if (ec) return Fail("cannot connect to " + address.host + ": " + ec.message());
    if (!address.tls) return Register();
    // Both are set before the handshake: the certificate must chain to a trusted root and carry
    // the host's name. The name is also sent to the server (SNI), so one that serves several hosts
    // can pick the matching certificate.
    stream.set_verify_mode(ssl::verify_peer);
    stream.set_verify_callback(ssl::host_name_verification(address.host));
    SSL_set_tlsext_host_name(stream.native_handle(), address.host.c_str());
    stream.async_handshake(ssl::stream_base::client, [self = shared_from_this()](error_code e) {
      if (e) return self->Fail("TLS with " + self->address.host + " failed: " + e.message());
      self->Register();
    });
  }

  void Register() {
    ready = true;
    timer.cancel();
    Heard();
    // CAP REQ makes the server hold registration back until CAP END, so the capabilities are
    // settled before the 001. Entries a and b give "CAP REQ :a b". PASS has to come before NICK
    // and USER.
    if (!login.capabilities.empty()) {
      std::string caps;
      for (const std::string& c : login.capabilities) caps += (caps.empty() ? "" : " ") + c;
      Send("CAP REQ :" + caps);
    }
    if (!login.password.empty()) Send("PASS " + login.password);
    Send("NICK " + login.nick);
    Send("USER " + login.nick + " 0 * :" + login.nick);
    if (!login.capabilities.empty()) Send("CAP END");
    Read();
  }

  void Read() {
    auto onData = [self = shared_from_this()](error_code ec, std::size_t n) { self->OnRead(ec, n); };
    if (address.tls) stream.async_read_some(asio::buffer(chunk), onData);
    else stream.next_layer().async_read_some(asio::buffer(chunk), onData);
  }

  // A read may end in the middle of a line: the start of the next line waits in pending until a
  // later chunk brings its LF. The loop also stops when handling a line closes the link.
  void OnRead(error_code ec, std::size_t n) {
    if (closing) return;
    if (ec) return Fail(ec == asio::error::eof ? std::string("the server closed the connection") : ec.message());
    Heard();
    for (std::string_view data(chunk.data(), n); !data.empty() && !closing;) {
      const size_t nl = data.find('\n');
      const std::string_view part = data.substr(0, nl);
      data = nl == std::string_view::npos ? std::string_view() : data.substr(nl + 1);
      // A line over the cap is dropped up to its end; the lines after it are the server's again.
      if (!overlong) {
        pending.append(part);
        if (LongerThanIrcAllows(pending)) {
          Log::Error("❌ IRC: dropped a line longer than IRC allows (" + std::to_string(kMaxTagsBytes) + " bytes of tags, " +
                     std::to_string(kMaxTagsBytes + kMaxRestBytes) + " in all) from " + address.host);
          overlong = true;
          pending.clear();
        }
      }
      if (nl == std::string_view::npos) break;
      if (!overlong) {
        IrcMessage message;
        if (IrcMessage::Parse(pending, message)) Handle(std::move(message));
      }
      pending.clear();
      overlong = false;
    }
    if (!closing) Read();
  }

  // Any line proves the link alive; silence earns a PING, and silence after it closes the link.
  void Heard() {
    pinged = false;
    Watch(settings.pingAfterSeconds);
  }

  // Each call replaces the running wait. expires_after cancels the old one, but a handler already
  // due would still run without an error; its older generation number makes it return. The first
  // wait to run out sends a PING; the second fails the link unless Heard has reset pinged.
  void Watch(double seconds) {
    const unsigned generation = ++watchGeneration;
    keepAlive.expires_after(After(seconds));
    keepAlive.async_wait([self = shared_from_this(), generation](error_code ec) {
      if (ec || generation != self->watchGeneration || self->closing) return;
      if (self->pinged)
        return self->Fail("no answer to PING within " + Seconds(self->settings.pongWithinSeconds) + " seconds");
      self->pinged = true;
      self->Send("PING :" + self->address.host);
      self->Watch(self->settings.pongWithinSeconds);
    });
  }

  // PING is answered here and never reaches the inbox, while 001 is both acted on and kept.
  void Handle(IrcMessage message) {
    if (message.command == "PING") {
      Send("PONG :" + (message.params.empty() ? std::string() : message.params.back()));
      return;
    }
    if (message.command == "433" && !welcomed) {
      // Registration cannot go on; the name may be free on a later try (a stale link of ours).
      Fail("the server says the name " + login.nick + " is taken");
      return;
    }
    if (message.command == "001") {
      welcomed = true;
      for (const std::string& channel : pendingJoins) Send("JOIN " + channel);
      pendingJoins.clear();
    }
    Keep(std::move(message));
  }

  // Runs on the link's thread while Poll empties the inbox from the caller's. At kMaxWaiting the
  // new message is dropped, not the oldest, and the warning comes once until a message fits again.
  void Keep(IrcMessage message) {
    std::lock_guard lock(inboxMutex);
    if (inbox.size() >= kMaxWaiting) {
      if (!overflowLogged) Log::Warning("⚠️ IRC: the game is not keeping up with the chat; lines are dropped");
      overflowLogged = true;
      return;
    }
    overflowLogged = false;
    inbox.push_back(std::move(message));
  }

  // closing is set first, so only the first failure is reported and cancelled handlers that come
  // in later do nothing. The report is handed over before Close sets closed, so before IsOpen()
  // can turn false.
  void Fail(const std::string& why) {
    if (closing) return;
    closing = true;
    IrcMessage lost;
    lost.command = kNoConnection;
    lost.params = {why};
    Keep(std::move(lost));
    Close();
  }

  // Cancelling the timers and closing the socket makes the pending handlers finish, which leaves
  // io.run() without work and lets the thread end. Errors are ignored because the socket may never
  // have been connected.
  void Close() {
    closing = true;
    closed = true;
    timer.cancel();
    keepAlive.cancel();
    resolver.cancel();
    error_code ignored;
    stream.next_layer().shutdown(tcp::socket::shutdown_both, ignored);
    stream.next_layer().close(ignored);
  }

  void Join(const std::string& channel) {
    if (welcomed) Send("JOIN " + channel);
    else pendingJoins.push_back(channel);
  }

  void Send(std::string line) {
    if (closing || !IsOneLine(line)) return;
    line += "\r\n";
    // The kernel's buffers are full and the lines pile up here: the server has stopped reading.
    if (outbox.size() + 1 > kMaxOutgoingLines || outboxBytes + line.size() > kMaxOutgoingBytes)
      return Fail("the server stopped reading what the game sends (" + std::to_string(outbox.size()) + " lines, " +
                  std::to_string(outboxBytes) + " bytes waiting)");
    outboxBytes += line.size();
    outbox.push_back(std::move(line));
    // Only one write runs at a time; onSent goes on to the queued lines. Overlapping writes could
    // mix the bytes of two lines.
    if (outbox.size() == 1) Write();
  }

  // The buffer points into the front string, so that string stays in the deque until its write is
  // done; push_back does not move it.
  void Write() {
    auto onSent = [self = shared_from_this()](error_code ec, std::size_t) {
      if (ec) return self->Fail(ec.message());
      self->outboxBytes -= self->outbox.front().size();
      self->outbox.pop_front();
      if (!self->outbox.empty()) self->Write();
    };
    if (address.tls) asio::async_write(stream, asio::buffer(outbox.front()), onSent);
    else asio::async_write(stream.next_layer(), asio::buffer(outbox.front()), onSent);
  }

  static ssl::context MakeTlsContext(const std::string& trustFile, std::string& error) {
    ssl::context context(ssl::context::tls_client);
    context.set_default_verify_paths();
    error_code ec;
    if (!trustFile.empty()) context.load_verify_file(trustFile, ec);
    if (ec)
      error = "cannot read the trusted certificates in " + trustFile + ": " + ec.message();
    return context;
  }

  // Members are initialised in the order they are declared: settings and trustError must come
  // before tls, which uses both, and io and tls before stream.
  IrcAddress address;
  IrcLogin login;
  IrcLinkSettings settings;
  std::string trustError;  // set while making `tls`; the link fails at once with it
  asio::io_context io;
  ssl::context tls = MakeTlsContext(settings.trustFile, trustError);
  ssl::stream<tcp::socket> stream{io, tls};
  tcp::resolver resolver{io};
  asio::steady_timer timer{io};
  asio::steady_timer keepAlive{io};
  unsigned watchGeneration = 0;  // a keep-alive wait that was replaced does nothing
  bool pinged = false;           // a PING is out and nothing has been heard since
  std::array<char, 4096> chunk{};
  std::string pending;    // the line being received
  bool overlong = false;  // the line being received is over the cap and dropped
  std::deque<std::string> outbox;  // the front one is being written
  std::size_t outboxBytes = 0;
  std::vector<std::string> pendingJoins;
  bool ready = false;     // connected (and TLS done): registering
  bool welcomed = false;  // the server sent 001
  bool closing = false;
  std::atomic<bool> closed{false};

  std::mutex inboxMutex;
  std::vector<IrcMessage> inbox;
  bool overflowLogged = false;
};

IrcClient::IrcClient() = default;

bool IrcClient::IsOpen() const { return link_ && !link_->closed; }

IrcClient::~IrcClient() { Disconnect(); }

// Disconnect comes first, since assigning to a thread that is still joinable ends the program.
// Start is posted before the thread exists so that run() finds work; with none it would return at
// once.
void IrcClient::Connect(const IrcAddress& address, const IrcLogin& login, const IrcLinkSettings& settings) {
  Disconnect();
  link_ = std::make_shared<Link>(address, login, settings);
  asio::post(link_->io, [link = link_] { link->Start(); });
  thread_ = std::thread([link = link_] { link->io.run(); });
}

void IrcClient::Join(const std::string& channel) {
  if (link_ && IsOneLine(channel)) asio::post(link_->io, [link = link_, channel] { link->Join(channel); });
}

void IrcClient::Part(const std::string& channel) {
  if (link_ && IsOneLine(channel)) asio::post(link_->io, [link = link_, channel] { link->Send("PART " + channel); });
}

// Blocks until the link's thread has ended. A link still connecting closes at once; a registered
// one sends QUIT and closes 200 ms later. Messages not polled before this call returns are gone
// with the link.
void IrcClient::Disconnect() {
  if (!thread_.joinable()) return;
  asio::post(link_->io, [link = link_] {
    if (link->closing) return;
    if (!link->ready) return link->Close();
    // QUIT is written first so the server hears it; the close follows once it is out.
    link->Send("QUIT");
    auto closeAfter = std::make_shared<asio::steady_timer>(link->io, std::chrono::milliseconds(200));
    closeAfter->async_wait([link, closeAfter](error_code) { link->Close(); });
  });
  thread_.join();
  link_.reset();
}

// Takes the whole inbox under the lock and leaves it empty. A failed link stays in place until
// Disconnect, so what it reported can still be polled.
std::vector<IrcMessage> IrcClient::Poll() {
  if (!link_) return {};
  std::lock_guard lock(link_->inboxMutex);
  return std::exchange(link_->inbox, {});
}

}  // namespace zeve

/*
 * Runs one secure WebSocket link on a network thread and hands its events to the main thread.
 * Connect checks the address, makes a Link and starts the thread, where lookup, TCP, TLS and the
 * upgrade each begin when the step before completes. From then on Read restarts itself after a
 * message and Write sends one queued text at a time. Send and Close only post work to that thread,
 * so the Link's queue and flags need no lock. EmitClose lets one close report through per link.
 */
#include "Engine/Net/WebSocketClient.h"

#include <cctype>
#include <chrono>
#include <algorithm>
#include <deque>
#include <optional>
#include <utility>  // before Boost 1.74's Asio, which uses std::exchange without it

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "Engine/Core/MainThread.h"

namespace zeve {
namespace {

namespace asio = boost::asio;
namespace ssl = asio::ssl;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using beast::error_code;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

bool WssAddress::Parse(std::string_view text, WssAddress& out, std::string& error) {
  out = WssAddress();
  constexpr std::string_view kScheme = "wss://";
  if (text.size() < kScheme.size() || !EqualsIgnoringCase(text.substr(0, kScheme.size()), kScheme)) {
    error = "only wss:// addresses are used";
    return false;
  }
  std::string_view rest = text.substr(kScheme.size());
  const size_t end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, end);
  std::string_view target = end == std::string_view::npos ? std::string_view() : rest.substr(end);
  if (authority.find('@') != std::string_view::npos || authority.find('[') != std::string_view::npos) {
    error = "the address has a user name or a bracketed host";
    return false;
  }
  if (const size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
    const std::string_view digits = authority.substr(colon + 1);
    unsigned long port = 0;
    if (digits.empty() || digits.size() > 5) port = 0;
    // A character that isn't a digit sets 70000 and later digits only make it larger, so the range
    // test catches it: "8a1" goes 8, 70000, 700001. Text over five characters is refused by its
    // length, whatever the sum.
    for (char c : digits) port = std::isdigit(static_cast<unsigned char>(c)) ? port * 10 + unsigned(c - '0') : 70000;
    if (digits.empty() || digits.size() > 5 || port == 0 || port > 65535) {
      error = "the port is not a number from 1 to 65535";
      return false;
    }
    out.port = static_cast<std::uint16_t>(port);
    authority = authority.substr(0, colon);
  }
  if (authority.empty()) {
    error = "the address has no host";
    return false;
  }
  // The fragment is for the client alone and isn't sent. The rest must start with a slash: "?v=1"
  // becomes "/?v=1", and "#top" alone becomes "/".
  if (const size_t hash = target.find('#'); hash != std::string_view::npos) target = target.substr(0, hash);
  out.host = std::string(authority);
  out.target = target.empty() ? "/" : target.front() == '?' ? "/" + std::string(target) : std::string(target);
  return true;
}

struct WebSocketClient::Link {
  using Stream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

  Link(WebSocketClient& owner, WssAddress where) : owner(owner), address(std::move(where)) {}

  // The main thread runs `fn` unless the client has gone by then.
  void Emit(std::function<void(WebSocketClient&)> fn) {
    // The shared flag outlives the client, so it can be read before the pointer is used. The test
    // and the destructor's write both belong on the main thread, so the client can't go between
    // test and call.
    MainThread::Post([alive = alive, client = &owner, fn = std::move(fn)] {
      if (*alive) fn(*client);
    });
  }
  void EmitError(std::string message) {
    Emit([message](WebSocketClient& c) {
      if (c.events_.onError) c.events_.onError(message);
    });
  }
  // Several paths can find the same link dead; the first one here wins. open_ falls at once, so
  // Send stops before the main thread has heard of the close.
  void EmitClose(int code, std::string reason) {
    if (closeReported) return;
    closeReported = true;
    owner.open_ = false;
    Emit([code, reason](WebSocketClient& c) {
      if (c.events_.onClose) c.events_.onClose(code, reason);
    });
  }
  // Closing the socket makes pending operations fail in turn; those that come back here stop at
  // closeReported. 1006 is the code reserved for a link lost without a close frame.
  void Fail(const std::string& stage, const error_code& ec) {
    if (closeReported) return;
    const std::string message = stage + ": " + ec.message();
    EmitError(message);
    EmitClose(1006, message);
    error_code ignored;
    beast::get_lowest_layer(*ws).socket().close(ignored);
  }

  void Start() {
    const std::string trust = owner.options_.trustFile;
    tls.set_verify_mode(ssl::verify_peer);
    error_code ec;
    tls.set_default_verify_paths(ec);
    if (!trust.empty()) {
      tls.load_verify_file(trust, ec);
      if (ec) EmitError("the trusted certificates in " + trust + " could not be read: " + ec.message());
    }
    // The TLS object copies the verify mode from the context when it is made, so the context is
    // set up first.
    ws.emplace(io, tls);
    deadline = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(owner.options_.connectTimeoutSeconds > 0 ? owner.options_.connectTimeoutSeconds : 10));
    resolver.async_resolve(address.host, std::to_string(address.port), [this](error_code ec, tcp::resolver::results_type found) {
      if (ec) return Fail("could not find " + address.host, ec);
      beast::get_lowest_layer(*ws).expires_after(deadline);
      beast::get_lowest_layer(*ws).async_connect(found, [this](error_code ec, const tcp::endpoint&) {
        if (ec) return Fail("could not connect to " + address.host, ec);
        SSL* native = ws->next_layer().native_handle();
        if (!SSL_set_tlsext_host_name(native, address.host.c_str())) {
          return Fail("TLS", error_code(static_cast<int>(::ERR_get_error()), asio::error::get_ssl_category()));
        }
        // verify_peer alone would take a valid certificate issued for another host; this ties it
        // to the name asked for.
        ws->next_layer().set_verify_callback(ssl::host_name_verification(address.host));
        ws->next_layer().async_handshake(ssl::stream_base::client, [this](error_code ec) {
          if (ec) return Fail("TLS with " + address.host, ec);
          // The websocket stream keeps time itself from here. Left running, the TCP timer would
          // cut a healthy link once the connect deadline passed.
          beast::get_lowest_layer(*ws).expires_never();
          websocket::stream_base::timeout timeouts = websocket::stream_base::timeout::suggested(beast::role_type::client);
          timeouts.handshake_timeout = deadline;
          ws->set_option(timeouts);
          ws->read_message_max(0);  // Read holds the cap
          const std::string hostHeader = address.port == 443 ? address.host : address.host + ":" + std::to_string(address.port);
          ws->async_handshake(hostHeader, address.target, [this](error_code ec) {
            if (ec) return Fail("the WebSocket upgrade at " + address.host, ec);
            opened = true;
            owner.open_ = true;
            Emit([](WebSocketClient& c) {
              if (c.events_.onOpen) c.events_.onOpen();
            });
            Read();
            Write();
            if (closeAsked) StartClose();
          });
        });
      });
    });
  }

  // A message is read in pieces, so that one over the cap is met while the stream still works
  // and can be closed with 1009 (the stream's own cap ends the link without a word).
  void Read() {
    const std::size_t cap = owner.options_.maxMessageBytes;
    // One byte past the cap may be read, since that byte shows the message is too long. With a cap
    // of 10 and 4 bytes held the room is 7; with 10 held it is 1, never 0, which Beast takes as
    // leave to choose a size itself.
    const std::size_t room = cap + 1 - std::min(buffer.size(), cap);
    ws->async_read_some(buffer, std::min<std::size_t>(room, 64 * 1024), [this, cap](error_code ec, std::size_t) {
      if (ec == websocket::error::closed) {
        const websocket::close_reason& why = ws->reason();
        return EmitClose(closeAsked ? askedCode : int(why.code), closeAsked ? askedReason : std::string(why.reason.data(), why.reason.size()));
      }
      if (ec) {
        // Once a close was asked for, a failing read is expected, so the asked code is reported
        // and no error.
        if (closeAsked) return EmitClose(askedCode, askedReason);
        return Fail("the link to " + address.host + " failed", ec);
      }
      if (buffer.size() > cap) {
        EmitError("the server sent a message over " + std::to_string(cap) + " bytes");
        buffer.clear();
        return AskClose(1009, "message too big");
      }
      if (!ws->is_message_done()) return Read();
      if (ws->got_binary()) {
        EmitError("the server sent a binary frame, which is refused");
      } else {
        Emit([text = beast::buffers_to_string(buffer.data())](WebSocketClient& c) {
          if (c.events_.onText) c.events_.onText(text);
        });
      }
      buffer.consume(buffer.size());
      Read();
    });
  }

  void Queue(std::string text) {
    if (!opened || closeAsked || closeReported) return;
    // The text being sent stays in the queue until its write completes, so it counts too. With a
    // cap of 256, the 257th text ends the link.
    if (writes.size() >= owner.options_.maxWaitingWrites) {
      EmitError("the server has stopped reading; closing the link");
      EmitClose(1006, "the server has stopped reading");
      error_code ignored;
      beast::get_lowest_layer(*ws).socket().close(ignored);
      return;
    }
    writes.push_back(std::move(text));
    Write();
  }
  void Write() {
    if (writing || writes.empty() || !opened || closeReported) return;
    writing = true;
    ws->text(true);
    // The buffer points into the front string without copying it. Adding to the back of a deque
    // leaves that string in place, and it is popped only on completion.
    ws->async_write(asio::buffer(writes.front()), [this](error_code ec, std::size_t) {
      writing = false;
      writes.pop_front();
      if (ec) {
        if (!closeAsked) Fail("could not send to " + address.host, ec);
        return;
      }
      if (closeAsked) return StartClose();
      Write();
    });
  }

  // The first request fixes the code and reason, so a Close after an oversized message still
  // reports 1009. Before the upgrade no close frame can be sent, so the close is reported at once.
  void AskClose(int code, std::string reason) {
    if (closeAsked) return;
    closeAsked = true;
    askedCode = code;
    askedReason = std::move(reason);
    if (!opened) {  // still connecting: give up on it
      EmitClose(askedCode, askedReason);
      resolver.cancel();
      error_code ignored;
      if (ws) beast::get_lowest_layer(*ws).socket().close(ignored);
      return;
    }
    StartClose();
  }
  // A close frame is a write too and can't overlap one. While a text is on its way this returns,
  // and that write's completion calls it again. Texts still queued are dropped: of three, with the
  // first under way, only the first goes out.
  void StartClose() {
    if (writing || closing || closeReported) return;  // after the write under way
    closing = true;
    writes.clear();
    ws->async_close(websocket::close_reason(static_cast<websocket::close_code>(askedCode), askedReason), [this](error_code) {
      EmitClose(askedCode, askedReason);
      error_code ignored;
      beast::get_lowest_layer(*ws).socket().close(ignored);
    });
  }

  WebSocketClient& owner;
  std::shared_ptr<bool> alive;
  WssAddress address;
  asio::io_context io;
  ssl::context tls{ssl::context::tls_client};
  tcp::resolver resolver{io};
  std::optional<Stream> ws;
  std::chrono::steady_clock::duration deadline{};
  beast::flat_buffer buffer;
  std::deque<std::string> writes;
  bool writing = false, opened = false, closeAsked = false, closing = false, closeReported = false;
  int askedCode = 1000;
  std::string askedReason;
};

WebSocketClient::WebSocketClient(WebSocketClientEvents events, WebSocketClientOptions options)
    : events_(std::move(events)), options_(std::move(options)), alive_(std::make_shared<bool>(true)) {}

WebSocketClient::~WebSocketClient() {
  *alive_ = false;  // posted events still waiting find nobody
  if (link_) {
    // Ends the thread without a close frame. The stream goes only after the join, because a
    // running handler may still be using it.
    link_->io.stop();
    if (thread_.joinable()) thread_.join();
    link_->ws.reset();
  }
}

bool WebSocketClient::Connect(const std::string& url, std::string& error) {
  // link_ stays set after the link has closed, so a client makes one link in its life. A repeated
  // call returns true without looking at url.
  if (link_) return true;
  WssAddress address;
  if (!WssAddress::Parse(url, address, error)) return false;
  link_ = std::make_shared<Link>(*this, std::move(address));
  link_->alive = alive_;
  Link* link = link_.get();
  thread_ = std::thread([link] {
    link->Start();
    link->io.run();
  });
  return true;
}

void WebSocketClient::Send(std::string text) {
  // An early test only: the link may close before the posted work runs, so Queue tests again.
  if (!link_ || !open_) return;
  asio::post(link_->io, [link = link_.get(), text = std::move(text)]() mutable { link->Queue(std::move(text)); });
}

void WebSocketClient::Close(int code, std::string reason) {
  if (!link_) return;
  asio::post(link_->io, [link = link_.get(), code, reason = std::move(reason)]() mutable { link->AskClose(code, std::move(reason)); });
}

}  // namespace zeve

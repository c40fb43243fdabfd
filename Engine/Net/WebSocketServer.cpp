/*
 * Serves one WebSocket client at a time on the loopback address, from a thread that Start makes
 * and Stop joins. Impl accepts connections and gives each a Session, which reads the HTTP request,
 * refuses or upgrades it, then reads messages until the link ends. Sessions are kept alive by
 * their own pending handlers; Impl holds weak pointers, to close them and to know which one has
 * the client's place. The events run on the network thread, not on the caller's.
 */
#include "Engine/Net/WebSocketServer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>  // before Boost 1.74's Asio, which uses std::exchange without it

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

namespace zeve {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

class Session;

// %.6g drops trailing zeros: 1500 ms gives "1.5" and 2000 ms gives "2".
std::string Seconds(std::chrono::milliseconds wait) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", std::chrono::duration<double>(wait).count());
  return text;
}

}  // namespace

struct WebSocketServer::Impl {
  Impl(const WebSocketServerOptions& o, const WebSocketServerEvents& e) : options(o), events(e) {}
  void Accept();
  void Shutdown();

  const WebSocketServerOptions& options;
  const WebSocketServerEvents& events;
  asio::io_context io;
  tcp::acceptor acceptor{io};
  std::vector<std::weak_ptr<Session>> sessions;  // every open connection, upgraded or not
  std::weak_ptr<Session> client;                 // the one upgraded client
  bool stopping = false;                         // Stop is closing everything: report nothing
};

namespace {

class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket socket, WebSocketServer::Impl& server)
      : http_(std::move(socket)), admitTimer_(http_.get_executor()), server_(server) {}

  // The admit timer starts with the connection, so the request and the upgrade use up part of it.
  // This can't be done in the constructor: shared_from_this needs a shared_ptr that already owns
  // the session.
  void Run() {
    if (Admitting()) {
      admitTimer_.expires_after(server_.options.admitWithin);
      admitTimer_.async_wait([self = shared_from_this()](beast::error_code ec) {
        if (!ec) self->OnAdmitTimeout();
      });
    }
    http_.expires_after(10s);  // a request that never comes must not hold the connection
    http::async_read(http_, buffer_, request_,
                     [self = shared_from_this()](beast::error_code ec, std::size_t) { self->OnRequest(ec); });
  }

  void Close() {
    // A waiting timer holds the session and keeps io.run busy; uncancelled, it would hold up Stop
    // until it expired.
    admitTimer_.cancel();
    if (ws_) {
      ws_->async_close(websocket::close_code::going_away, [self = shared_from_this()](beast::error_code) {});
    } else {
      beast::error_code ignored;
      http_.socket().close(ignored);
    }
  }

 private:
  bool Admitting() const { return server_.options.admitWithin.count() > 0 && server_.options.admits; }
  bool IsClient() { return server_.client.lock().get() == this; }

  // Silent, or talking without saying who it is: the place goes to whoever comes next.
  void OnAdmitTimeout() {
    // A cancel comes too late for a timer whose handler is already queued, so the flags are
    // checked again here.
    if (admitted_ || server_.stopping) return;
    expired_ = true;
    // Giving up the place before the close finishes lets the next client in at once, and keeps
    // OnRead from reporting this one.
    if (IsClient()) server_.client.reset();
    if (server_.events.onRefused) server_.events.onRefused("no handshake within " + Seconds(server_.options.admitWithin) + " seconds");
    if (open_) {
      ws_->async_close(websocket::close_code::policy_error, [self = shared_from_this()](beast::error_code) {});
      return;
    }
    beast::error_code ignored;
    if (ws_) beast::get_lowest_layer(*ws_).socket().close(ignored);
    else http_.socket().close(ignored);
  }

  void OnRequest(beast::error_code ec) {
    if (ec) {  // went away or timed out before asking
      admitTimer_.cancel();
      return;
    }
    const std::string_view target(request_.target().data(), request_.target().size());
    const std::string_view path = target.substr(0, target.find('?'));
    if (path != server_.options.path) return Refuse(http::status::not_found, "no service at this path");
    if (!websocket::is_upgrade(request_)) return Refuse(http::status::upgrade_required, "not a WebSocket request");
    const auto origin = request_[http::field::origin];
    // Browsers name the page's origin here. Other programs usually send none and pass; one that is
    // given must equal a listed entry exactly.
    if (!origin.empty()) {
      const auto& allowed = server_.options.allowedOrigins;
      if (std::find(allowed.begin(), allowed.end(), std::string(origin)) == allowed.end())
        return Refuse(http::status::forbidden, "origin \"" + std::string(origin) + "\" is not allowed");
    }
    if (server_.client.lock()) return Refuse(http::status::conflict, "another client is connected");

    // Taken before the upgrade finishes, so a second request arriving meanwhile is refused.
    // OnAccept gives it back on failure.
    server_.client = weak_from_this();
    // The 10 seconds set in Run would otherwise move along with the stream and cut the client off.
    http_.expires_never();
    ws_ = std::make_unique<websocket::stream<beast::tcp_stream>>(std::move(http_));
    websocket::stream_base::timeout timeout{};
    // Beast applies this limit to the closing handshake as well, so a client that never answers a
    // close can't hold up Stop for long.
    timeout.handshake_timeout = 2s;
    timeout.idle_timeout = websocket::stream_base::none();
    timeout.keep_alive_pings = false;
    ws_->set_option(timeout);
    // Beast counts the whole message here, all its frames together.
    ws_->read_message_max(server_.options.maxFrameBytes);
    ws_->async_accept(request_, [self = shared_from_this()](beast::error_code e) { self->OnAccept(e); });
  }

  void Refuse(http::status status, std::string what) {
    admitTimer_.cancel();
    if (server_.events.onRefused) server_.events.onRefused(what);
    // async_write keeps only a reference, so the handler's copy holds the response until it is
    // sent. After that only the sending side is shut; the socket closes when the session goes.
    auto response = std::make_shared<http::response<http::string_body>>(status, request_.version());
    response->set(http::field::content_type, "text/plain");
    response->body() = what + "\n";
    response->keep_alive(false);
    response->prepare_payload();
    http::async_write(http_, *response, [self = shared_from_this(), response](beast::error_code, std::size_t) {
      beast::error_code ignored;
      self->http_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    });
  }

  void OnAccept(beast::error_code ec) {
    if (ec) {
      admitTimer_.cancel();
      if (IsClient()) server_.client.reset();
      return;
    }
    open_ = true;
    if (server_.events.onOpen) server_.events.onOpen();
    Read();
  }

  void Read() {
    ws_->async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) { self->OnRead(ec); });
  }

  void OnRead(beast::error_code ec) {
    if (ec) {
      // Beast has already answered an oversized frame with close code 1009. A connection closed
      // for want of a handshake gave up its place then and was never the client to report.
      admitTimer_.cancel();
      if (!IsClient()) return;
      server_.client.reset();
      if (!server_.stopping && server_.events.onClose)
        server_.events.onClose(ec == websocket::error::closed ? std::string("closed by the client") : ec.message());
      return;
    }
    if (ws_->got_text() && !expired_) {
      std::string text = beast::buffers_to_string(buffer_.data());
      // Texts are tried until one is admitted; after that admits isn't asked again. Those that
      // came before it are passed to onText too.
      if (!admitted_ && Admitting() && server_.options.admits(text)) {
        admitted_ = true;
        admitTimer_.cancel();
      }
      if (server_.events.onText) server_.events.onText(std::move(text));
    }
    buffer_.consume(buffer_.size());
    Read();
  }

  // Declared before admitTimer_, which takes its executor. The upgrade moves it into ws_, which is
  // used from then on.
  beast::tcp_stream http_;
  asio::steady_timer admitTimer_;
  bool open_ = false;      // upgraded: a WebSocket close can be sent
  bool admitted_ = false;  // sent the frame that lets it stay
  bool expired_ = false;   // did not, in time; being closed
  std::unique_ptr<websocket::stream<beast::tcp_stream>> ws_;
  beast::flat_buffer buffer_;
  http::request<http::string_body> request_;
  WebSocketServer::Impl& server_;
};

}  // namespace

void WebSocketServer::Impl::Accept() {
  acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
    if (ec) return;  // the listener was closed
    std::erase_if(sessions, [](const std::weak_ptr<Session>& s) { return s.expired(); });
    auto session = std::make_shared<Session>(std::move(socket), *this);
    sessions.push_back(session);
    session->Run();
    Accept();
  });
}

// Has to run on the network thread. Once the listener and the sessions are closed no work is left,
// so io.run returns, which is what Stop's join waits for.
void WebSocketServer::Impl::Shutdown() {
  stopping = true;
  beast::error_code ignored;
  acceptor.close(ignored);
  for (const auto& weak : sessions)
    if (auto session = weak.lock()) session->Close();
}

WebSocketServer::WebSocketServer(WebSocketServerOptions options, WebSocketServerEvents events)
    : options_(std::move(options)), events_(std::move(events)) {}

WebSocketServer::~WebSocketServer() { Stop(); }

bool WebSocketServer::Start(std::string& error) {
  if (listening_) return true;
  // Kept local until listening works, so a failed Start leaves impl_ alone and can be tried again.
  auto impl = std::make_shared<Impl>(options_, events_);
  beast::error_code ec;
  const tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"), options_.port);
  impl->acceptor.open(endpoint.protocol(), ec);
  if (!ec) impl->acceptor.set_option(asio::socket_base::reuse_address(true), ec);
  if (!ec) impl->acceptor.bind(endpoint, ec);
  if (!ec) impl->acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    error = "cannot listen on 127.0.0.1:" + std::to_string(options_.port) + ": " + ec.message();
    return false;
  }
  // With port 0 the system picks one, so the real number is read back.
  boundPort_ = impl->acceptor.local_endpoint().port();
  // The first accept is pending before the thread starts; with no work io.run would return at
  // once.
  impl->Accept();
  impl_ = impl;
  thread_ = std::thread([impl] { impl->io.run(); });
  listening_ = true;
  return true;
}

void WebSocketServer::Stop() {
  // The thread is joinable only between a successful Start and the join below, so a second Stop
  // does nothing. Don't call this from an event: the network thread would be joining itself.
  if (!thread_.joinable()) return;
  asio::post(impl_->io, [impl = impl_.get()] { impl->Shutdown(); });
  thread_.join();
  impl_.reset();
  listening_ = false;
}

}  // namespace zeve

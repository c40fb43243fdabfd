/*
 * Serves the online routes over HTTP and pushes committed events over WebSockets. Accept gives
 * each connection it admits a strand and a Session, which reads a request, has Routes answer it on
 * the worker pool through OnWorker, and writes the response back on the strand. An upgrade to
 * /v1/push leaves that loop for Push, which registers a PushSocket in the hub, where the storage's
 * event sink finds the player's sockets. The connection and in-flight counts are atomics because
 * several io threads share them. Start must come before RunUntilSignal, which blocks until a
 * signal has closed the acceptor and the work has drained.
 */
#include "Online/Server/HttpServer.h"

#include <utility>  // before Boost 1.74's Asio, which uses std::exchange without it

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "Online/Server/Log.h"
#include "Online/Server/Routes.h"
#include "Online/Wire/Wire.h"

// Asio's coroutine frames come from its own operator new and go to its own sized delete; an
// optimising g++ 12 sees the delete without the new and warns of a mismatch that is not there.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace online::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using asio::use_awaitable;
using namespace std::chrono_literals;

namespace {
constexpr int kMaxConnections = 1000;
constexpr std::size_t kMaxQueuedFrames = 256;
// Bounds the requests handed to the workers and not yet answered; past it Session refuses at once
// instead of queueing.
constexpr std::size_t kMaxWorkQueued = 512;
// Also covers the wait for the next request, so a keep-alive connection that stays idle for 10 s
// is dropped.
constexpr auto kReadTimeout = 10s;

// One client's push socket. Its frames are written one at a time on the socket's strand.
class PushSocket : public std::enable_shared_from_this<PushSocket> {
 public:
  PushSocket(websocket::stream<beast::tcp_stream> ws, PlayerId player) : ws_(std::move(ws)), player_(player) {}
  websocket::stream<beast::tcp_stream>& ws() { return ws_; }
  PlayerId player() const { return player_; }

  // Any thread.
  void Send(std::string frame) {
    // The queue and both flags are touched only on the strand, so they need no lock. The captured
    // shared pointer keeps the socket alive until the handler has run, even if the hub drops it
    // meanwhile.
    asio::post(ws_.get_executor(), [self = shared_from_this(), frame = std::move(frame)]() mutable {
      if (self->closing_) return;
      // The frame being written still counts, as it leaves the queue only when its write ends:
      // with one on the wire and 255 waiting, the next frame closes the socket.
      if (self->queue_.size() >= kMaxQueuedFrames) {
        Log::Line("push: player " + std::to_string(self->player_) + " stopped reading, closed with 1008");
        self->Close(websocket::close_code::policy_error);
        return;
      }
      self->queue_.push_back(std::move(frame));
      self->Pump();
    });
  }
  // Runs on the strand. Only the first call counts: its reason is the one sent, and closing_ makes
  // later sends return early.
  void Close(websocket::close_code why) {
    if (closing_) return;
    closing_ = true;
    queue_.clear();
    ws_.async_close(why, [self = shared_from_this()](beast::error_code) {});
  }
  void CloseFromAnyThread(websocket::close_code why) {
    asio::post(ws_.get_executor(), [self = shared_from_this(), why] { self->Close(why); });
  }

 private:
  // Starts a write only when none is under way, since a WebSocket stream takes one write at a
  // time. Each completion calls back here, so a single Send sets off the whole queue.
  void Pump() {
    if (writing_ || queue_.empty() || closing_) return;
    writing_ = true;
    ws_.text(true);
    // The frame stays at the front during the write because the buffer only points at its bytes;
    // adding to the end of a deque does not move them.
    ws_.async_write(asio::buffer(queue_.front()), [self = shared_from_this()](beast::error_code ec, std::size_t) {
      self->writing_ = false;
      if (ec) return;
      if (!self->queue_.empty()) self->queue_.pop_front();
      self->Pump();
    });
  }

  websocket::stream<beast::tcp_stream> ws_;
  PlayerId player_;
  std::deque<std::string> queue_;
  bool writing_ = false, closing_ = false;
};

// Every open push socket by player; events reach each of the player's sockets.
class PushHub {
 public:
  void Add(const std::shared_ptr<PushSocket>& s) {
    std::lock_guard lock(mutex_);
    sockets_[s->player()].insert(s);
  }
  void Remove(const std::shared_ptr<PushSocket>& s) {
    std::lock_guard lock(mutex_);
    auto it = sockets_.find(s->player());
    if (it == sockets_.end()) return;
    it->second.erase(s);
    // Drops the player's entry with the last socket, so the map holds connected players only.
    if (it->second.empty()) sockets_.erase(it);
  }
  void Send(const Event& e) {
    // The sockets are copied under the lock and sent to after it, so a slow fan-out does not hold
    // up Add and Remove. The shared pointers keep them alive in between.
    std::vector<std::shared_ptr<PushSocket>> to;
    {
      std::lock_guard lock(mutex_);
      auto it = sockets_.find(e.to);
      if (it == sockets_.end()) return;
      to.assign(it->second.begin(), it->second.end());
    }
    const std::string frame = wire::PushFrame(e);
    for (auto& s : to) s->Send(frame);
  }
  void CloseAll() {
    std::lock_guard lock(mutex_);
    // Closing is only posted here, never run in place, so no handler can come back for the mutex
    // while this loop holds it.
    for (auto& [player, set] : sockets_)
      for (auto& s : set) s->CloseFromAnyThread(websocket::close_code::going_away);
  }

 private:
  std::mutex mutex_;
  std::map<PlayerId, std::set<std::shared_ptr<PushSocket>>> sockets_;
};

std::string PeerAddress(const tcp::socket& s) {
  beast::error_code ec;
  // The peer may be gone already, which makes this fail; the error code form gives "?" instead of
  // throwing. The result is the key for the sign-in limit in Routes.
  auto ep = s.remote_endpoint(ec);
  return ec ? std::string("?") : ep.address().to_string();
}

}  // namespace

struct HttpServer::Impl {
  // routes and pool read the member options, not the moved-from parameter, so options must stay
  // declared before them.
  Impl(ServerOptions o, OnlineCore& c) : options(std::move(o)), core(c), routes(c, options.instance), pool(options.workers) {}

  ServerOptions options;
  OnlineCore& core;
  Routes routes;
  asio::io_context io;
  tcp::acceptor acceptor{io};
  asio::thread_pool pool;
  PushHub hub;
  std::atomic<int> connections{0};
  std::atomic<int> inFlight{0};  // requests taken and not yet answered
  std::atomic<bool> stopping{false};

  asio::awaitable<void> Accept();
  // Waits for the answers under way (until the deadline), then stops the io threads.
  void DrainThenStop(std::chrono::steady_clock::time_point deadline) {
    // Polled every 20 ms rather than signalled: each round either stops the io context or sets the
    // timer again, so a stuck request delays the stop only until the deadline.
    if (inFlight.load() == 0 || std::chrono::steady_clock::now() > deadline) {
      io.stop();
      return;
    }
    drainTimer.expires_after(20ms);
    drainTimer.async_wait([this, deadline](beast::error_code) { DrainThenStop(deadline); });
  }
  asio::steady_timer drainTimer{io};
  asio::awaitable<void> Session(tcp::socket socket);
  asio::awaitable<void> Push(beast::tcp_stream stream, http::request<http::string_body> upgrade, std::string address);

  // Runs the route on the worker pool and resumes on the connection's executor.
  template <class F>
  auto OnWorker(F work) {
    // Makes a callback-style operation awaitable: the coroutine suspends here, and calling handler
    // with the Response resumes it.
    return asio::async_initiate<decltype(use_awaitable), void(Response)>(
        [this, work = std::move(work)](auto handler) mutable {
          // The executor of the waiting coroutine, its connection's strand. Posting the result
          // there keeps the session's state off the pool threads.
          auto ex = asio::get_associated_executor(handler);
          asio::post(pool, [work = std::move(work), handler = std::move(handler), ex]() mutable {
            Response r = work();
            asio::post(ex, [handler = std::move(handler), r = std::move(r)]() mutable { handler(std::move(r)); });
          });
        },
        use_awaitable);
  }
};

namespace {

http::response<http::string_body> ToHttp(const Response& r, unsigned version, bool keepAlive) {
  http::response<http::string_body> res{static_cast<http::status>(r.status), version};
  res.set(http::field::server, "zeve-online");
  res.set(http::field::content_type, r.contentType);
  res.set(http::field::cache_control, "no-store");
  if (r.retryAfter > 0) res.set(http::field::retry_after, std::to_string(r.retryAfter));
  res.body() = r.body;
  res.keep_alive(keepAlive);
  // Sets Content-Length from the body, so it must follow the body; a HEAD response may be emptied
  // only after this.
  res.prepare_payload();
  return res;
}

// For requests turned down before any route runs; the body has the same wire form as the refusals
// from Routes.
Response Refusal(int code, const char* text) {
  Response r;
  r.status = StatusForCode(code);
  r.body = wire::Refusal(code, text).dump();
  return r;
}

}  // namespace

asio::awaitable<void> HttpServer::Impl::Accept() {
  for (;;) {
    beast::error_code ec;
    // The new socket's executor is a fresh strand, so everything later done for this connection
    // runs one step at a time however many io threads there are.
    tcp::socket socket = co_await acceptor.async_accept(asio::make_strand(io), asio::redirect_error(use_awaitable, ec));
    if (ec) {
      // Closing the acceptor on shutdown ends the pending accept with operation_aborted. Any other
      // error costs just that one connection attempt.
      if (stopping || ec == asio::error::operation_aborted) co_return;
      continue;
    }
    if (connections.load() >= kMaxConnections) {
      socket.close(ec);  // full: the client tries again later
      continue;
    }
    // Read before the socket is moved, since the arguments of a call may be evaluated in any
    // order.
    auto ex = socket.get_executor();
    asio::co_spawn(ex, Session(std::move(socket)), asio::detached);
  }
}

asio::awaitable<void> HttpServer::Impl::Session(tcp::socket socket) {
  ++connections;
  // Gives the slot back on every way out of the coroutine. Session awaits Push, so a push socket
  // holds its slot for as long as it is open.
  struct Leave {
    std::atomic<int>& n;
    ~Leave() { --n; }
  } leave{connections};
  const std::string address = PeerAddress(socket);
  beast::tcp_stream stream(std::move(socket));
  // Lives across requests: a read may take in the start of the next one, which has to be there for
  // the next parser. The parser itself serves one message only.
  beast::flat_buffer buffer;
  for (;;) {
    http::request_parser<http::string_body> parser;
    parser.header_limit(8 * 1024);
    parser.body_limit(Limits::kBlobBytes);  // narrowed to the route's once the headers are in
    beast::error_code ec;
    stream.expires_after(kReadTimeout);
    co_await http::async_read_header(stream, buffer, parser, asio::redirect_error(use_awaitable, ec));
    // The client left or went quiet between requests, so there is nobody to answer.
    if (ec == http::error::end_of_stream || ec == beast::error::timeout || ec == asio::error::operation_aborted) break;
    if (ec) {
      const bool big = ec == http::error::body_limit;
      Response r = big ? Refusal(code::kTooLarge, "the body is too large")
                       : Refusal(code::kBadRequest, ec == http::error::header_limit ? "headers over 8 KiB" : "not HTTP");
      stream.expires_after(kReadTimeout);
      co_await http::async_write(stream, ToHttp(r, 11, false), asio::redirect_error(use_awaitable, ec));
      break;
    }
    const auto& head = parser.get();
    // Copies, because head refers into the parser and release() below moves the message out of it.
    const std::string method(head.method_string());
    const std::string target(head.target());
    if (websocket::is_upgrade(head)) {
      if (target != "/v1/push") {
        co_await http::async_write(stream, ToHttp(Refusal(code::kNoRoute, "no such route"), head.version(), false),
                                   asio::redirect_error(use_awaitable, ec));
        break;
      }
      // The stream now belongs to Push, hence the return instead of the shutdown after the loop.
      co_await Push(std::move(stream), parser.release(), address);
      co_return;
    }
    const std::size_t limit = BodyLimitFor(method, target);
    // A declared length is judged before the body is read: a POST announcing 20,000 bytes to a
    // JSON route, capped at 16 KiB, is refused here. The parser's own limit catches a chunked
    // body, which announces none. The body read still runs on the deadline set for the headers.
    if (auto length = parser.content_length(); length && *length > limit) ec = http::error::body_limit;
    parser.body_limit(limit);
    if (!ec) co_await http::async_read(stream, buffer, parser, asio::redirect_error(use_awaitable, ec));
    if (ec) {
      if (ec == beast::error::timeout || ec == http::error::end_of_stream) break;
      const bool big = ec == http::error::body_limit;
      Response r = Refusal(big ? code::kTooLarge : code::kBadRequest, big ? "the body is too large" : "not HTTP");
      r.route = target.substr(0, target.find('?'));
      co_await http::async_write(stream, ToHttp(r, head.version(), false), asio::redirect_error(use_awaitable, ec));
      Log::Request(method, big ? "(body too large)" : "(unreadable)", r.status, 0, 0);
      // Let the client finish sending before closing, so it reads the refusal and not a reset.
      beast::error_code ignored;
      stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
      std::vector<char> scratch(64 * 1024);
      // Bounded both ways: it gives up after twice the blob limit, or when a single read brings
      // nothing for 2 s.
      for (std::size_t drained = 0; drained < 2 * Limits::kBlobBytes;) {
        stream.expires_after(2s);
        std::size_t n = co_await stream.async_read_some(asio::buffer(scratch), asio::redirect_error(use_awaitable, ignored));
        if (ignored) break;
        drained += n;
      }
      co_return;
    }
    auto msg = parser.release();
    Request req;
    req.method = method;
    req.target = target;
    req.authorization = std::string(msg[http::field::authorization]);
    req.body = std::move(msg.body());
    req.address = address;
    // Once stopping is set, answers tell the client to close, so open connections do not keep
    // coming back with new requests.
    const bool keepAlive = msg.keep_alive() && !stopping;
    const auto started = std::chrono::steady_clock::now();
    Response r;
    if (inFlight.load() >= static_cast<int>(kMaxWorkQueued)) {
      // Answered straight from the io thread with a one-second Retry-After; the connection itself
      // stays usable.
      r = Refusal(code::kRateLimited, "the server is busy");
      r.retryAfter = 1;
    } else {
      ++inFlight;
      // Named, not a temporary in the co_await: g++ 12 frees such temporaries' captures twice.
      auto shared = std::make_shared<const Request>(std::move(req));
      auto work = [this, shared]() {
        // An exception leaving this lambda would escape on a pool thread and the session would
        // never resume, so it becomes an ordinary refusal.
        try {
          return routes.Handle(*shared);
        } catch (const std::exception&) {
          return Refusal(code::kInternal, "the server failed");
        }
      };
      r = co_await OnWorker(std::move(work));
      --inFlight;
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    Log::Request(method, r.route, r.status, static_cast<long>(ms.count()), r.player);
    auto res = ToHttp(r, msg.version(), keepAlive);
    if (method == "HEAD") res.body().clear();  // the length stays; HEAD carries no body
    // A new deadline for the write: the one set for reading has been running while the route
    // worked.
    stream.expires_after(kReadTimeout);
    co_await http::async_write(stream, res, asio::redirect_error(use_awaitable, ec));
    if (ec || !keepAlive) break;
  }
  beast::error_code ignored;
  stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
}

asio::awaitable<void> HttpServer::Impl::Push(beast::tcp_stream stream, http::request<http::string_body> upgrade,
                                             std::string) {
  auto authorization = std::make_shared<const std::string>(upgrade[http::field::authorization]);
  auto work = [this, authorization]() {
    Response r;
    // Authentication goes to the core, so it runs on a worker too. The player id travels back
    // inside a Response because that is the one type OnWorker returns.
    r.player = routes.Authenticate(*authorization);
    return r;
  };
  Response who = co_await OnWorker(std::move(work));
  beast::error_code ec;
  if (!who.player) {
    Log::Request("GET", "/v1/push", 401, 0, 0);
    co_await http::async_write(stream, ToHttp(Refusal(code::kUnauthorized, "sign in first"), upgrade.version(), false),
                               asio::redirect_error(use_awaitable, ec));
    co_return;
  }
  // Lifts the read deadline left by Session, which would otherwise cut a quiet push socket; the
  // WebSocket stream's own timeouts take over from here.
  stream.expires_never();
  websocket::stream<beast::tcp_stream> ws(std::move(stream));
  // A ping after 20 s of quiet; no answer to it and the next, and the socket closes.
  ws.set_option(websocket::stream_base::timeout{10s, 40s, true});
  ws.read_message_max(4096);
  co_await ws.async_accept(upgrade, asio::redirect_error(use_awaitable, ec));
  if (ec) co_return;
  Log::Request("GET", "/v1/push", 101, 0, who.player);
  // Shared by the hub, this coroutine and the handlers still pending, and freed when the last of
  // them lets go.
  auto socket = std::make_shared<PushSocket>(std::move(ws), who.player);
  hub.Add(socket);
  beast::flat_buffer buffer;
  for (;;) {
    // The read has to stay pending though its data is thrown away: pings, pongs and close frames
    // are handled inside it, and its error is how a lost client is noticed.
    co_await socket->ws().async_read(buffer, asio::redirect_error(use_awaitable, ec));
    if (ec) break;
    buffer.clear();  // a client has nothing to say here
  }
  hub.Remove(socket);
}

HttpServer::HttpServer(ServerOptions options, OnlineCore& core, Storage& storage)
    : impl_(std::make_unique<Impl>(std::move(options), core)) {
  // Runs on whichever thread raises the event. The hub only looks up sockets and posts frames, so
  // the caller never waits for a client.
  storage.SetEventSink([impl = impl_.get()](const Event& e) { impl->hub.Send(e); });
}

// Tasks on the pool use the routes and the core through Impl, so they must end before its members
// are destroyed.
HttpServer::~HttpServer() { impl_->pool.join(); }

void HttpServer::Start() {
  auto& a = impl_->acceptor;
  beast::error_code ec;
  // The host has to be a numeric address; a name such as "localhost" is not looked up and throws
  // below.
  tcp::endpoint ep(asio::ip::make_address(impl_->options.host, ec), impl_->options.port);
  if (ec) throw std::runtime_error("not an address: " + impl_->options.host);
  a.open(ep.protocol());
  // Must precede the bind, so that a restart is not refused over connections the last run left in
  // TIME_WAIT.
  a.set_option(asio::socket_base::reuse_address(true));
  a.bind(ep, ec);
  if (ec) throw std::runtime_error("cannot listen on " + impl_->options.host + ":" + std::to_string(impl_->options.port) + ": " + ec.message());
  a.listen(asio::socket_base::max_listen_connections);
}

// Asks the bound socket, so with a configured port of 0 it gives the one the system chose. Valid
// after Start.
std::uint16_t HttpServer::port() const { return impl_->acceptor.local_endpoint().port(); }

void HttpServer::RunUntilSignal() {
  Impl& s = *impl_;
  asio::signal_set signals(s.io, SIGTERM, SIGINT);
  signals.async_wait([&](beast::error_code, int sig) {
    Log::Line(std::string("stopping on ") + (sig == SIGINT ? "SIGINT" : "SIGTERM") + ": finishing the requests under way");
    s.stopping = true;
    beast::error_code ec;
    // Ends the pending accept, which lets the Accept loop return.
    s.acceptor.close(ec);
    s.hub.CloseAll();
    s.DrainThenStop(std::chrono::steady_clock::now() + 10s);
  });
  asio::co_spawn(s.io, s.Accept(), asio::detached);
  std::vector<std::thread> threads;
  // Starts at 1 because the calling thread runs the io context as well: ioThreads of 2 adds one
  // thread, 1 adds none.
  for (int i = 1; i < s.options.ioThreads; ++i) threads.emplace_back([&s] { s.io.run(); });
  s.io.run();
  for (auto& t : threads) t.join();
  s.pool.join();
}

}  // namespace online::server

/*
 * Carries the game's online calls over HTTP and a WebSocket push link, both run on one network
 * thread. A main-thread call builds a Job; Send posts it to that thread, where Pump takes jobs one
 * by one through Perform over a kept connection. The answer is read there and posted back, and the
 * friend lists are mirrored before the completion runs. RunPush keeps the push link up beside the
 * queue and reports through OnPushState and OnPushEvent. The chat needs a sign-in, then
 * InitializeChat, then LoginChat.
 */
#include "Engine/Online/HttpServices.h"

#include <utility>  // before Boost 1.74's Asio, which uses std::exchange without it

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <sys/stat.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <deque>
#include <thread>

#include "Engine/Core/Log.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Core/Paths.h"
#include "Online/Core/Crypto.h"
#include "Online/Core/OnlineCore.h"
#include "Online/Wire/Wire.h"

namespace online {

namespace asio = boost::asio;
namespace ssl = asio::ssl;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using asio::use_awaitable;
using nlohmann::json;
using namespace std::chrono_literals;

namespace {

// A server address in parts. ParseUrl leaves the host without IPv6 brackets and the port as a
// non-empty string of digits.
struct Url {
  bool tls = false;
  std::string host, port;
};

// Cuts the address down in steps: scheme, trailing slashes, then host and port. On failure it
// returns nullopt with `why` set; on success `why` is left alone.
std::optional<Url> ParseUrl(const std::string& address, std::string& why) {
  Url u;
  std::string rest;
  if (address.rfind("http://", 0) == 0) rest = address.substr(7);
  else if (address.rfind("https://", 0) == 0) u.tls = true, rest = address.substr(8);
  else return why = "an online server is http://HOST:PORT or https://HOST", std::nullopt;
  while (!rest.empty() && rest.back() == '/') rest.pop_back();
  // Trailing slashes are gone by now, so a slash still here means a path. Paths, queries,
  // fragments and user names are refused, not ignored.
  if (rest.empty() || rest.find_first_of("/?#@ ") != std::string::npos) return why = "not a server address: " + address, std::nullopt;
  // An IPv6 literal stands in brackets because its own colons would otherwise be taken for the one
  // before the port.
  if (rest.front() == '[') {
    auto close = rest.find(']');
    if (close == std::string::npos) return why = "not a server address: " + address, std::nullopt;
    u.host = rest.substr(1, close - 1);
    if (close + 1 < rest.size()) {
      if (rest[close + 1] != ':') return why = "not a server address: " + address, std::nullopt;
      u.port = rest.substr(close + 2);
    }
  } else {
    // Without a colon, rfind gives npos and substr takes the whole rest as the host. With
    // "localhost:8080" the host is "localhost" and the port "8080".
    auto colon = rest.rfind(':');
    u.host = rest.substr(0, colon);
    if (colon != std::string::npos) u.port = rest.substr(colon + 1);
  }
  // Covers a missing port and a bare colon at the end alike.
  if (u.port.empty()) u.port = u.tls ? "443" : "80";
  for (char c : u.port)
    if (c < '0' || c > '9') return why = "not a port: " + u.port, std::nullopt;
  if (u.host.empty()) return why = "not a server address: " + address, std::nullopt;
  return u;
}

// This computer or a private LAN: where plain http may carry a token.
bool IsLocal(const asio::ip::address& a) {
  if (a.is_loopback()) return true;
  if (a.is_v4()) {
    auto b = a.to_v4().to_bytes();
    // The mask keeps the upper half of the second byte, so 16 to 31 pass after 172: 31 & 0xF0 is
    // 16, while 32 & 0xF0 is 32 and fails.
    return b[0] == 10 || (b[0] == 172 && (b[1] & 0xF0) == 16) || (b[0] == 192 && b[1] == 168) ||
           (b[0] == 169 && b[1] == 254);
  }
  auto v6 = a.to_v6();
  // An IPv4 address wrapped in IPv6 is judged by the IPv4 ranges. The call goes one level deep, as
  // its argument is plain IPv4.
  if (v6.is_v4_mapped()) return IsLocal(asio::ip::make_address_v4(asio::ip::v4_mapped, v6));
  auto b = v6.to_bytes();
  // Masking the lowest bit lets both 0xFC and 0xFD through, the first bytes of IPv6 unique local
  // addresses.
  return (b[0] & 0xFE) == 0xFC || v6.is_link_local();
}

// The system's proxy for an https server (https_proxy, then HTTPS_PROXY), unless no_proxy names
// the host; never for this computer.
std::optional<Url> ProxyFor(const Url& url) {
  // Plain http gets no proxy, so Connect resolves such a server itself and can hold its addresses
  // to the LAN rule.
  if (!url.tls || url.host == "localhost") return std::nullopt;
  beast::error_code ec;
  // A host name makes this fail and sets `ec`; `literal` means something only when `ec` is clear.
  auto literal = asio::ip::make_address(url.host, ec);
  if (!ec && literal.is_loopback()) return std::nullopt;
  const char* env = std::getenv("https_proxy");
  // A variable that is set but empty counts as not set, here and for no_proxy.
  if (!env || !*env) env = std::getenv("HTTPS_PROXY");
  if (!env || !*env) return std::nullopt;
  const char* skip = std::getenv("no_proxy");
  if (!skip || !*skip) skip = std::getenv("NO_PROXY");
  if (skip) {
    std::string list = skip;
    std::size_t at = 0;
    // The end position is allowed, so a list ending in a comma yields one last empty entry, which
    // matches nothing, and the loop breaks.
    while (at <= list.size()) {
      auto comma = list.find(',', at);
      std::string entry = list.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
      while (!entry.empty() && entry.front() == ' ') entry.erase(0, 1);
      while (!entry.empty() && entry.back() == ' ') entry.pop_back();
      if (entry == "*") return std::nullopt;
      // A leading dot is dropped, so ".lan" and "lan" mean the same.
      if (!entry.empty() && entry.front() == '.') entry.erase(0, 1);
      // An entry matches the host itself or whole labels at its end. "lan" matches "box.lan",
      // where the character at 7 - 3 - 1 = 3 is a dot, but not "wlan", where the one at 0 is "w".
      if (!entry.empty() && (url.host == entry || (url.host.size() > entry.size() &&
                                                   url.host.compare(url.host.size() - entry.size(), entry.size(), entry) == 0 &&
                                                   url.host[url.host.size() - entry.size() - 1] == '.')))
        return std::nullopt;
      if (comma == std::string::npos) break;
      at = comma + 1;
    }
  }
  std::string why;
  std::string proxy = env;
  // Proxy settings are often just HOST:PORT, which ParseUrl would refuse for want of a scheme.
  if (proxy.find("://") == std::string::npos) proxy = "http://" + proxy;
  auto parsed = ParseUrl(proxy, why);
  if (!parsed || parsed->tls) return std::nullopt;  // a proxy is reached in plain http and tunnels
  return parsed;
}

// Milliseconds on a clock that does not jump when the system time is changed. Only differences
// between two readings mean anything.
TimeMs SteadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// What came of one request. With `transport` set there is no status; any HTTP status, a refusal
// included, is a reply with `transport` false. Between Exchange and Perform, `error` may also hold
// the marker "close".
struct Reply {
  bool transport = false;
  std::string error;  // transport: what went wrong
  int status = 0;
  std::string body;
};

}  // namespace

// One request waiting in Net's queue. `done` may be empty, as for the health check, where the
// answer only refreshes lastAnswer.
struct HttpServices::Job {
  http::verb method = http::verb::get;
  std::string target;
  std::string body;
  bool octet = false;   // the body is bytes, not JSON
  bool auth = true;     // needs the session
  bool signIn = false;  // the body is made from the device secret on the network thread
  std::function<void(Reply)> done;  // on the network thread
};

// The state of the network side. Its coroutines all run on the one thread and give way to each
// other only at a co_await, so they share the members without locks. The main thread comes in
// through asio::post, and touches directly only the atomics, the callbacks set before the thread
// starts, and the thread itself.
struct HttpServices::Net {
  explicit Net(Url u) : url(std::move(u)) {
    tls.set_default_verify_paths();
    // Without this the client would accept a certificate that no known authority signed. The host
    // name is a separate check, made in Handshake.
    tls.set_verify_mode(ssl::verify_peer);
  }

  Url url;
  // Declared before the guard, the timer and the streams built on it, so that it is constructed
  // before them and destroyed after them.
  asio::io_context io;
  // Keeps io.run() from returning while there is nothing to do, such as before the first call.
  // Stop lets go of it.
  asio::executor_work_guard<asio::io_context::executor_type> guard{io.get_executor()};
  ssl::context tls{ssl::context::tls_client};
  std::thread thread;
  // The start value lies 1,000 seconds before the clock's zero, so IsReachable is false until a
  // first answer comes.
  std::atomic<TimeMs> lastAnswer{-1'000'000};
  std::atomic<bool> useProxy{true};  // the system's proxy settings, unless the chat was initialised without

  // ---- network thread only ----
  std::string secret, token;
  std::deque<Job> queue;
  // `pumping` is true while a Pump coroutine exists, so that there is one at most. `stopped` is
  // set once, by Stop, and ends the loops.
  bool pumping = false, stopped = false;
  // The kept request connection: `plain` for http, `secure` for https, and both null when none is
  // open. Perform opens one on need, and CloseConnection clears both.
  std::unique_ptr<beast::tcp_stream> plain;
  std::unique_ptr<beast::ssl_stream<beast::tcp_stream>> secure;
  asio::steady_timer health{io};
  // The push socket.
  bool pushWanted = false;
  // Names the RunPush that is current. Each login that starts a link and each ClosePush raises it,
  // and a coroutine holding an older number leaves its loop.
  int pushGeneration = 0;
  // The stream RunPush is working with, owned here so that ClosePush can reach its socket. RunPush
  // itself resets it.
  std::unique_ptr<websocket::stream<beast::tcp_stream>> wsPlain;
  std::unique_ptr<websocket::stream<beast::ssl_stream<beast::tcp_stream>>> wsSecure;
  // Taken out with std::exchange when it is called, so one login gets one answer.
  std::function<void(bool, std::string)> loginDone;  // the chat login waits for the first link
  std::function<void(bool)> onPushState;              // posts to the main thread
  std::function<void(const Event&)> onPushEvent;      // posts to the main thread

  // Starts Pump only when none runs; otherwise the running one finds the job at the end of its
  // queue.
  void Enqueue(Job job) {
    queue.push_back(std::move(job));
    if (pumping) return;
    pumping = true;
    asio::co_spawn(io, Pump(), asio::detached);
  }

  // Works the queue in order, with one request out at a time. That is what lets all the jobs share
  // a single connection.
  asio::awaitable<void> Pump() {
    while (!queue.empty() && !stopped) {
      Job job = std::move(queue.front());
      queue.pop_front();
      Reply r = co_await Perform(job);
      // A 401 earns one new sign-in and one repeat; a second 401 goes to the caller. Jobs without
      // `auth`, the sign-in among them, are not repeated, so this cannot go round in circles.
      if (r.status == 401 && job.auth && !secret.empty()) {  // the session is gone (expired, or a new server)
        bool again = co_await SignIn();
        if (again) r = co_await Perform(job);
      }
      if (job.done) job.done(std::move(r));
    }
    // There is no co_await between the loop's last test and this line, so Enqueue cannot slip in a
    // job while `pumping` is still true and leave it with nobody to send it.
    pumping = false;
  }

  // The error code overload keeps close from throwing on a socket that is already dead. The result
  // does not matter, since both streams go.
  void CloseConnection() {
    beast::error_code ec;
    if (plain) plain->socket().close(ec);
    if (secure) beast::get_lowest_layer(*secure).socket().close(ec);
    plain.reset();
    secure.reset();
  }

  // Resolves and connects a TCP stream, refusing plain http off this computer and the LAN; an
  // https server behind the system's proxy is reached through a CONNECT tunnel.
  asio::awaitable<std::string> Connect(beast::tcp_stream& stream) {
    // redirect_error puts failures in `ec` instead of throwing. An exception would end Pump with
    // `pumping` still true, and no later job would be sent. The returned string is empty on
    // success, else the reason.
    beast::error_code ec;
    tcp::resolver resolver(io);
    if (auto proxy = useProxy ? ProxyFor(url) : std::nullopt) {
      auto at = co_await resolver.async_resolve(proxy->host, proxy->port, asio::redirect_error(use_awaitable, ec));
      if (ec) co_return "cannot find the proxy " + proxy->host + ": " + ec.message();
      // One deadline for the whole approach to the proxy: the connect, the CONNECT request and its
      // answer share these ten seconds.
      stream.expires_after(10s);
      co_await stream.async_connect(at, asio::redirect_error(use_awaitable, ec));
      if (ec) co_return "cannot connect to the proxy " + proxy->host + ": " + ec.message();
      const std::string where = url.host + ":" + url.port;
      // The target of a CONNECT is host and port, not a path; 11 is how Beast writes HTTP/1.1.
      http::request<http::empty_body> req{http::verb::connect, where, 11};
      req.set(http::field::host, where);
      co_await http::async_write(stream, req, asio::redirect_error(use_awaitable, ec));
      beast::flat_buffer buffer;
      http::response_parser<http::empty_body> answer;
      // The answer to a CONNECT has no body. What follows its header belongs to the tunnel, so the
      // parser must not wait for more.
      answer.skip(true);
      if (!ec) co_await http::async_read_header(stream, buffer, answer, asio::redirect_error(use_awaitable, ec));
      if (ec || answer.get().result_int() != 200) co_return "the proxy " + proxy->host + " would not tunnel to " + where;
      co_return std::string();
    }
    auto found = co_await resolver.async_resolve(url.host, url.port, asio::redirect_error(use_awaitable, ec));
    if (ec) co_return "cannot find " + url.host + ": " + ec.message();
    // One address outside the LAN refuses the server as a whole, because async_connect may settle
    // on any of those found. The test comes before connecting, so no token has left yet.
    if (!url.tls)
      for (const auto& entry : found)
        if (!IsLocal(entry.endpoint().address()))
          co_return "plain http is only for this computer or a LAN; this server needs https://";
    stream.expires_after(10s);
    co_await stream.async_connect(found, asio::redirect_error(use_awaitable, ec));
    if (ec) co_return "cannot connect to " + url.host + ":" + url.port + ": " + ec.message();
    co_return std::string();
  }

  // Makes the TLS session over a connected stream. Like Connect, it returns an empty string on
  // success, else the reason.
  asio::awaitable<std::string> Handshake(beast::ssl_stream<beast::tcp_stream>& s) {
    // Tells the server which host is wanted, as one address may serve several names with different
    // certificates.
    if (!SSL_set_tlsext_host_name(s.native_handle(), url.host.c_str())) co_return "TLS refused the host name";
    // The chain check alone would accept a valid certificate issued for some other host; this ties
    // it to the name in the address.
    s.set_verify_callback(ssl::host_name_verification(url.host));
    beast::error_code ec;
    // Gives the handshake ten seconds of its own; otherwise it would run on what Connect's
    // deadline has left.
    beast::get_lowest_layer(s).expires_after(10s);
    co_await s.async_handshake(ssl::stream_base::client, asio::redirect_error(use_awaitable, ec));
    if (ec) co_return "the server's certificate was not accepted: " + ec.message();
    co_return std::string();
  }

  // Sends one request and reads one answer on an open stream. `lowest` is the TCP layer under `s`,
  // where the deadline lives; for plain http the two are the same object.
  template <class Stream>
  static asio::awaitable<Reply> Exchange(Stream& s, http::request<http::string_body>& req, beast::tcp_stream& lowest) {
    Reply out;
    beast::error_code ec;
    lowest.expires_after(10s);
    co_await http::async_write(s, req, asio::redirect_error(use_awaitable, ec));
    if (ec) {
      out.transport = true;
      out.error = ec.message();
      co_return out;
    }
    beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    parser.header_limit(16 * 1024);
    // Room for a stored blob of the largest size and 65,536 bytes more. A longer body fails with
    // body_limit, which gets its own text below.
    parser.body_limit(Limits::kBlobBytes + 64 * 1024);
    // The answer to a HEAD may state a Content-Length without any body following, and the parser
    // would wait for bytes that do not come.
    if (req.method() == http::verb::head) parser.skip(true);
    co_await http::async_read(s, buffer, parser, asio::redirect_error(use_awaitable, ec));
    if (ec) {
      out.transport = true;
      out.error = ec == http::error::body_limit ? "the answer is too large" : ec.message();
      co_return out;
    }
    auto res = parser.release();
    out.status = res.result_int();
    out.body = std::move(res.body());
    // Not a failure: it tells Perform that the server will not take another request on this
    // connection.
    if (!res.keep_alive()) out.error = "close";
    co_return out;
  }

  // Builds the request once, then sends it on the kept connection or on a new one. It leaves the
  // connection open for the next job unless the server or a failure ends it.
  asio::awaitable<Reply> Perform(const Job& job) {
    http::request<http::string_body> req{job.method, job.target, 11};
    req.set(http::field::host, url.host);
    req.set(http::field::user_agent, "zeve/" ZEVE_VERSION);
    // The token is read at each call, so the repeat that Pump makes after SignIn carries the new
    // one.
    if (job.auth && !token.empty()) req.set(http::field::authorization, "Bearer " + token);
    if (job.signIn) {
      // Written as hex because the secret is raw bytes, which need not be valid text for a JSON
      // string.
      req.body() = json{{"secret", ToHex(secret)}}.dump();
      req.set(http::field::content_type, "application/json");
    } else if (!job.body.empty() || job.method == http::verb::put || job.method == http::verb::post) {
      // A PUT or POST comes here with an empty body too, as Block does, and is still given a
      // content type.
      req.body() = job.body;
      req.set(http::field::content_type, job.octet ? "application/octet-stream" : "application/json");
    }
    req.keep_alive(true);
    // Works out Content-Length from the body, so it must come after the body is filled in.
    req.prepare_payload();
    Reply r;
    // The server may have dropped a kept connection since the last answer. A failure on one
    // therefore gets a second round on a fresh connection, while a failure on a fresh one ends the
    // loop.
    for (int attempt = 0; attempt < 2; ++attempt) {
      const bool reused = plain || secure;
      if (!reused) {
        auto stream = std::make_unique<beast::tcp_stream>(io);
        std::string why = co_await Connect(*stream);
        if (!why.empty()) {
          r.transport = true;
          r.error = why;
          co_return r;
        }
        if (url.tls) {
          secure = std::make_unique<beast::ssl_stream<beast::tcp_stream>>(std::move(*stream), tls);
          std::string bad = co_await Handshake(*secure);
          if (!bad.empty()) {
            CloseConnection();
            r.transport = true;
            r.error = bad;
            co_return r;
          }
        } else {
          plain = std::move(stream);
        }
      }
      if (secure) r = co_await Exchange(*secure, req, beast::get_lowest_layer(*secure));
      else r = co_await Exchange(*plain, req, *plain);
      if (!r.transport) {
        // Any answer shows that the server is there, even a refusal or a 500.
        lastAnswer = SteadyMs();
        // The marker is cleared here, so callers see an empty `error` with every HTTP answer.
        if (r.error == "close") {
          CloseConnection();
          r.error.clear();
        }
        co_return r;
      }
      CloseConnection();
      if (!reused) break;  // a fresh connection failed: no second try
    }
    co_return r;
  }

  // Signs in again with the device secret; the new token replaces the old one.
  asio::awaitable<bool> SignIn() {
    // Calls Perform directly, not Enqueue: Pump waits for this inside its own loop, and a queued
    // job would wait for Pump.
    Job job;
    job.method = http::verb::post;
    job.target = "/v1/auth/device";
    job.auth = false;
    job.signIn = true;
    Reply r = co_await Perform(job);
    co_return TakeSession(r);
  }
  // Takes the token out of a sign-in answer and rewrites the body without it. False leaves the old
  // token and the body as they were.
  bool TakeSession(Reply& r) {
    if (r.transport || r.status != 200) return false;
    auto j = wire::Parse(r.body);
    auto t = j ? wire::String(*j, "token") : std::nullopt;
    if (!t) return false;
    token = *t;
    j->erase("token");  // the main thread never sees it
    r.body = j->dump();
    return true;
  }

  // Puts a health request in the queue every 15 seconds, setting the timer again each time.
  // Calling it anew moves the expiry, which cancels the pending wait; that handler gets an error
  // and returns, so the chains do not add up. The job needs no session, so it works before the
  // sign-in.
  void StartHealth() {
    health.expires_after(15s);
    health.async_wait([this](beast::error_code ec) {
      if (ec || stopped) return;
      Job job;
      job.target = "/v1/health";
      job.auth = false;
      Enqueue(std::move(job));
      StartHealth();
    });
  }

  // ---- push ----
  template <class WS>
  asio::awaitable<bool> ReadPushes(WS& ws, int generation) {
    beast::error_code ec;
    // Ten seconds for the handshake, 45 for a silent link, and pings while it is idle. A peer that
    // is alive answers the pings, so a quiet link stays up and a dead one fails the read.
    ws.set_option(websocket::stream_base::timeout{10s, 45s, true});
    ws.read_message_max(wire::kMaxJsonBytes);
    // The token is copied into the decorator, so a link keeps the one it was opened with; a newer
    // token is used from the next link on.
    ws.set_option(websocket::stream_base::decorator([auth = "Bearer " + token](websocket::request_type& req) {
      req.set(http::field::authorization, auth);
      req.set(http::field::user_agent, "zeve/" ZEVE_VERSION);
    }));
    // The WebSocket stream keeps its own timeouts from here on. The ten-second deadline left on
    // the TCP stream would otherwise cut the link.
    beast::get_lowest_layer(ws).expires_never();
    co_await ws.async_handshake(url.host, "/v1/push", asio::redirect_error(use_awaitable, ec));
    if (ec) co_return false;
    lastAnswer = SteadyMs();
    if (loginDone) std::exchange(loginDone, nullptr)(true, "");
    if (onPushState) onPushState(true);
    beast::flat_buffer buffer;
    // ClosePush changes both values and closes the socket, so a read that is waiting fails and the
    // loop ends.
    while (pushWanted && generation == pushGeneration) {
      co_await ws.async_read(buffer, asio::redirect_error(use_awaitable, ec));
      if (ec) break;
      lastAnswer = SteadyMs();
      std::string text = beast::buffers_to_string(buffer.data());
      // async_read appends to the buffer, so without this the next message would arrive glued to
      // the one just read.
      buffer.consume(buffer.size());
      if (auto e = wire::PushFrom(text)) {
        if (onPushEvent) onPushEvent(*e);
      } else {
        zeve::Log::Warning("online: a push frame the game does not understand was dropped");
      }
    }
    // Reached only when the open state was reported above, so the two reports come in pairs. A
    // refused handshake returned earlier without either.
    if (onPushState) onPushState(false);
    co_return true;
  }

  // Keeps the push link up until ClosePush or Stop: connect, read until the link fails, wait, try
  // again.
  asio::awaitable<void> RunPush(int generation) {
    auto backoff = 1s;
    while (pushWanted && generation == pushGeneration && !stopped) {
      std::string why;
      bool linked = false;
      auto stream = std::make_unique<beast::tcp_stream>(io);
      why = co_await Connect(*stream);
      if (why.empty()) {
        if (url.tls) {
          wsSecure = std::make_unique<websocket::stream<beast::ssl_stream<beast::tcp_stream>>>(std::move(*stream), tls);
          why = co_await Handshake(wsSecure->next_layer());
          if (why.empty()) linked = co_await ReadPushes(*wsSecure, generation);
          wsSecure.reset();
        } else {
          wsPlain = std::make_unique<websocket::stream<beast::tcp_stream>>(std::move(*stream));
          linked = co_await ReadPushes(*wsPlain, generation);
          wsPlain.reset();
        }
      }
      // A link that was up sets the wait back to one second, so only failures in a row make it
      // grow.
      if (linked) backoff = 1s;
      // The login gets its answer from the first try. If that failed, the loop still goes on, and
      // a later link is reported through onPushState alone.
      if (loginDone) std::exchange(loginDone, nullptr)(false, why.empty() ? "the push link was refused" : why);
      if (!pushWanted || generation != pushGeneration || stopped) break;
      if (!linked && !secret.empty()) {
        bool again = co_await SignIn();  // a refused link may be an old session
        (void)again;
      }
      // ClosePush does not cut this wait short. The loop's test notices the change of generation
      // when the wait is over.
      asio::steady_timer wait(io);
      wait.expires_after(backoff);
      beast::error_code ec;
      co_await wait.async_wait(asio::redirect_error(use_awaitable, ec));
      // The waits run 1, 2, 4, 8, 16, 32 and then 60 seconds, as 64 is cut to 60.
      backoff = std::min<std::chrono::seconds>(backoff * 2, 60s);
    }
  }

  // Closes the sockets but leaves the stream objects alone, because RunPush is still using them
  // and resets them once its read has failed.
  void ClosePush() {
    ++pushGeneration;
    pushWanted = false;
    beast::error_code ec;
    if (wsPlain) beast::get_lowest_layer(*wsPlain).socket().close(ec);
    if (wsSecure) beast::get_lowest_layer(*wsSecure).socket().close(ec);
  }

  void Stop() {
    // Handlers and routines hold this Net by plain pointer: it outlives the thread, and what is
    // left queued dies with the io context after the join.
    asio::post(io, [this] {
      // Runs on the network thread, like all other use of these members, so no lock is needed.
      stopped = true;
      ClosePush();
      CloseConnection();
      health.cancel();
      guard.reset();
      // Makes run() return although operations are still pending; the join below would otherwise
      // wait for them.
      io.stop();
    });
    if (thread.joinable()) thread.join();
  }
};

// ---- main thread ----

std::string HttpServices::AddressProblem(const std::string& serverAddress) {
  // Returns an empty string when the address can be used. It makes no connection and looks nothing
  // up.
  if (serverAddress.empty()) return "no online server is set";
  std::string why;
  auto url = ParseUrl(serverAddress, why);
  if (!url) return why;
  if (!url->tls) {
    beast::error_code ec;
    auto literal = asio::ip::make_address(url->host, ec);
    // Only a literal address can be judged here. A host name passes, and Connect applies the same
    // rule to what it resolves to.
    if (!ec && !IsLocal(literal)) return "plain http is only for this computer or a LAN; this server needs https://";
  }
  return {};
}

// The hash gives a file name without the slashes and colons of an address. It covers the address
// as written, so two spellings of one server get two keys. 32 hex digits are the first 16 bytes of
// the hash.
std::filesystem::path HttpServices::KeyPath(const std::filesystem::path& configDir, const std::string& serverAddress) {
  return configDir / "online" / (Sha256Hex(serverAddress).substr(0, 32) + ".key");
}

HttpServices::HttpServices(std::string serverAddress, std::filesystem::path configDir)
    : address_(std::move(serverAddress)), configDir_(std::move(configDir)) {
  // With a bad address `net_` stays null. The calls then fail with `problem_`, and no thread is
  // started.
  problem_ = AddressProblem(address_);
  if (!problem_.empty()) return;
  std::string why;
  // Can be dereferenced without a test, since AddressProblem has just parsed the same string.
  net_ = std::make_shared<Net>(*ParseUrl(address_, why));
  std::weak_ptr<bool> alive = alive_;
  // Both callbacks are set before the thread starts, so the network side reads them without a
  // lock. They test `alive` on the main thread, where the destructor clears it, so the object
  // cannot go between the test and the call.
  net_->onPushState = [this, alive](bool open) {
    zeve::MainThread::Post([this, alive, open] {
      if (auto a = alive.lock(); a && *a) OnPushState(open);
    });
  };
  net_->onPushEvent = [this, alive](const Event& e) {
    zeve::MainThread::Post([this, alive, e] {
      if (auto a = alive.lock(); a && *a) OnPushEvent(e);
    });
  };
  // Comes last, when all that the thread reads is in place.
  net_->thread = std::thread([net = net_.get()] { net->io.run(); });
}

HttpServices::~HttpServices() {
  *alive_ = false;
  // The flag is cleared first, because what was already posted to the main thread outlasts the
  // join and must find it false.
  if (net_) net_->Stop();
}

// Three health periods of 15 seconds: an answer 44,999 ms old still counts, one of 45,000 ms does
// not.
bool HttpServices::IsReachable() const { return net_ && SteadyMs() - net_->lastAnswer.load() < 45'000; }

namespace {
// What a refusal's JSON says, in the kind of the call that got it.
Error ErrorOf(const Reply& r, ErrorKind kind) {
  if (r.transport) return Error{ErrorKind::Transport, 0, r.error};
  auto j = wire::Parse(r.body);
  auto code = j ? wire::Int(*j, "code") : std::nullopt;
  auto text = j ? wire::String(*j, "text") : std::nullopt;
  // Without a code in the body, the HTTP status times 100 stands in, so a bare 404 becomes 40400,
  // and the kind is Request whatever the call was.
  if (!code) return Error{ErrorKind::Request, r.status * 100, "the server answered " + std::to_string(r.status)};
  // A missing session is an Auth error in whichever call it shows up.
  if (*code == code::kUnauthorized) kind = ErrorKind::Auth;
  return Error{kind, static_cast<int>(*code), text.value_or("")};
}
}  // namespace

template <class T>
Call HttpServices::FailNow(Completion<T> done, Error error) {
  // The failure takes the same way as an answer, through MainThread::Post and Deliver, so dropping
  // the Call silences it too.
  PendingCall<T> pending{std::make_shared<detail::CallState>(), std::move(done)};
  Call call(pending.state);
  zeve::MainThread::Post([pending, error] { pending.Deliver(error); });
  return call;
}

// Sends the job; `read` turns a 2xx answer into the value (on the network thread), nullopt when
// the answer makes no sense. With `mirrorLists` the answer's "lists" replace the mirror first.
template <class T, class Read>
Call HttpServices::Send(Job job, ErrorKind kind, Completion<T> done, Read read, bool mirrorLists) {
  if (!net_) return FailNow<T>(std::move(done), Error{ErrorKind::Transport, 0, problem_});
  PendingCall<T> pending{std::make_shared<detail::CallState>(), std::move(done)};
  Call call(pending.state);
  std::weak_ptr<bool> alive = alive_;
  const bool signIn = job.signIn;
  // Runs on the network thread, where `this` is merely carried along. It is used only in the
  // posted part, after the `alive` test.
  job.done = [this, alive, pending, kind, read, mirrorLists, signIn, net = net_.get()](Reply r) mutable {
    std::optional<FriendLists> lists;
    std::optional<Result<T>> result;
    // A sign-in answered with 200 but without a token is no success; as a 502 it goes down the
    // refusal path below.
    if (signIn && !net->TakeSession(r) && !r.transport && r.status == 200) r.status = 502;
    if (r.transport || r.status < 200 || r.status >= 300) {
      if constexpr (std::is_same_v<T, bool>) {
        if (!r.transport && r.status == 404) result.emplace(false);  // HEAD: not there
      }
      if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        // For a stored value, "no such key" is an answer, not an error: the call succeeds with an
        // empty optional.
        auto e = ErrorOf(r, kind);
        if (e.code == code::kNoKey) result.emplace(std::optional<std::string>());
      }
      if (!result) result.emplace(ErrorOf(r, kind));
    } else {
      // Parsing stays on the network thread, so that a large answer does not hold up the game.
      std::optional<T> value = read(r);
      if (value) result.emplace(std::move(*value));
      else result.emplace(Error{ErrorKind::Request, 0, "the server's answer was not understood"});
      if (mirrorLists && value) {
        // The lists stand under "lists" when the answer carries something else as well; otherwise
        // the whole body is read as the lists.
        auto j = wire::Parse(r.body);
        if (j && j->contains("lists")) lists = wire::ListsFrom((*j)["lists"]);
        else if (j) lists = wire::ListsFrom(*j);
      }
    }
    // The mirror is set before the completion runs, so the completion sees the new lists. It is
    // set even when the Call was dropped, as the server's state has changed either way.
    zeve::MainThread::Post([this, alive, pending, res = std::move(*result), lists = std::move(lists)]() mutable {
      auto a = alive.lock();
      if (a && *a && lists) SetLists(std::move(*lists));
      pending.Deliver(std::move(res));
    });
  };
  // The queue has no lock, so the job crosses over by asio::post. Jobs keep the order in which the
  // main thread sent them.
  asio::post(net_->io, [net = net_.get(), job = std::move(job)]() mutable { net->Enqueue(std::move(job)); });
  return call;
}

namespace {
// Wraps `f` so that it sees parsed JSON only. A body that does not parse, or an `f` that returns
// nullopt, becomes the "not understood" error in Send.
template <class T, class F>
auto JsonReader(F f) {
  return [f](const Reply& r) -> std::optional<T> {
    auto j = wire::Parse(r.body);
    if (!j) return std::nullopt;
    return f(*j);
  };
}
// For calls where a 2xx status says it all; the body is not looked at.
auto DoneReader() {
  return [](const Reply&) -> std::optional<Done> { return Done{}; };
}
// Keeps letters, digits, "-" and "_" and writes other bytes as a percent sign and two hex digits:
// "a b/c" becomes "a%20b%2Fc". The bytes are unsigned because isalnum must not be given a negative
// value.
std::string Escape(const std::string& id) {
  std::string out;  // ids and keys are checked by the server; this only keeps the path whole
  for (unsigned char c : id) {
    if (std::isalnum(c) || c == '-' || c == '_') out += static_cast<char>(c);
    else {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;
}
}  // namespace

// Starts the health timer and sends a first check at once. The timer keeps running even if this
// check fails, so IsReachable can turn true later.
Call HttpServices::Initialize(Completion<Done> done) {
  if (!net_) return FailNow<Done>(std::move(done), Error{ErrorKind::Transport, 0, problem_});
  Job job;
  job.target = "/v1/health";
  job.auth = false;
  asio::post(net_->io, [net = net_.get()] { net->StartHealth(); });
  // The flag is set inside the completion, so a Call dropped before its answer leaves it unset. An
  // empty `done` does not matter here, as the wrapper is always callable.
  auto wrapped = [this, done = std::move(done)](Result<Done> r) {
    if (r.ok()) initialized_ = true;
    if (done) done(std::move(r));
  };
  return Send<Done>(std::move(job), ErrorKind::Request, std::move(wrapped), DoneReader());
}

Call HttpServices::SignInAnonymously(Completion<Done> done) {
  if (!net_) return FailNow<Done>(std::move(done), Error{ErrorKind::Auth, 0, problem_});
  // The device's secret: made once per server, kept where only this user reads it.
  const auto path = KeyPath(configDir_, address_);
  std::string secret;
  struct stat st {};
  // lstat looks at a link itself, not at its target, so a symbolic link fails the plain-file test.
  // Mode 0600 & 077 is 0 and passes; 0640 & 077 is 040 and is refused.
  if (::lstat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode) || (st.st_mode & 077)) {
      zeve::Log::Error("online: the key file " + path.string() +
                       " may be read by others or is no plain file; it is not used (make it yours alone: chmod 600)");
      return FailNow<Done>(std::move(done), Error{ErrorKind::Auth, 0, "the key file is readable by others"});
    }
    if (!zeve::ReadFileBytes(path, secret) || secret.size() != Limits::kSecretBytes) {
      zeve::Log::Error("online: the key file " + path.string() + " is damaged; it is not used");
      return FailNow<Done>(std::move(done), Error{ErrorKind::Auth, 0, "the key file is damaged"});
    }
  } else {
    // The new secret is stored before it is used. If it cannot be kept, the sign-in fails, since
    // the next start would have to make a different one.
    secret = RandomBytes(Limits::kSecretBytes);
    std::error_code ec;
    // An error here is not looked at; if the folder is missing, the write below fails and reports
    // it.
    std::filesystem::create_directories(path.parent_path(), ec);
    std::string why;
    if (!zeve::WriteFileAtomic(path, secret, &why, 0600)) {
      zeve::Log::Error("online: cannot keep the key file " + path.string() + ": " + why);
      return FailNow<Done>(std::move(done), Error{ErrorKind::Auth, 0, "cannot keep the key file"});
    }
  }
  // Posted before Send posts the job, so the network thread has the secret by the time Perform
  // builds the body.
  asio::post(net_->io, [net = net_.get(), secret] { net->secret = secret; });
  Job job;
  job.method = http::verb::post;
  job.target = "/v1/auth/device";
  job.auth = false;
  job.signIn = true;
  // Send reads the player id as the value, while the caller is told only Done. The id must be
  // kept: InitializeChat and PutPublic depend on it.
  auto wrapped = [this, done = std::move(done)](Result<std::string> r) {
    if (r.ok()) playerId_ = r.value();
    if (!done) return;
    if (r.ok()) done(Done{});
    else done(r.error());
  };
  return Send<std::string>(std::move(job), ErrorKind::Auth, std::move(wrapped),
                           JsonReader<std::string>([](const json& j) { return wire::String(j, "playerId"); }));
}

// The arguments are not used: each call gets an Auth error through FailNow.
Call HttpServices::SignInWithSteam(const std::string&, const std::string&, const std::string&, Completion<Done> done) {
  return FailNow<Done>(std::move(done), Error{ErrorKind::Auth, 0, "unsupported"});
}

Call HttpServices::GetPlayerName(bool generate, Completion<std::string> done) {
  Job job;
  job.target = generate ? "/v1/me?generate=1" : "/v1/me";
  return Send<std::string>(std::move(job), ErrorKind::Auth, std::move(done),
                           JsonReader<std::string>([](const json& j) { return wire::String(j, "name"); }));
}

Call HttpServices::UpdatePlayerName(const std::string& base, Completion<std::string> done) {
  Job job;
  job.method = http::verb::put;
  job.target = "/v1/me/name";
  // With `replace`, bytes that are not valid UTF-8 become a replacement character; by default dump
  // would throw on them.
  job.body = json{{"name", base}}.dump(-1, ' ', false, json::error_handler_t::replace);
  return Send<std::string>(std::move(job), ErrorKind::Auth, std::move(done),
                           JsonReader<std::string>([](const json& j) { return wire::String(j, "name"); }));
}

Call HttpServices::InitializeFriends(Completion<Done> done) {
  Job job;
  job.target = "/v1/friends";
  // Until this flag is set, OnPushEvent does not refresh the lists. Send has filled the mirror by
  // the time it turns true.
  auto wrapped = [this, done = std::move(done)](Result<Done> r) {
    if (r.ok()) friendsReady_ = true;
    if (done) done(std::move(r));
  };
  return Send<Done>(std::move(job), ErrorKind::Friends, std::move(wrapped), DoneReader(), true);
}

Call HttpServices::RefreshLists(Completion<Done> done) {
  Job job;
  job.target = "/v1/friends";
  return Send<Done>(std::move(job), ErrorKind::Friends, std::move(done), DoneReader(), true);
}

Call HttpServices::AddFriendByName(const std::string& name, Completion<Relationship> done) {
  Job job;
  job.method = http::verb::post;
  job.target = "/v1/friends";
  job.body = json{{"name", name}}.dump(-1, ' ', false, json::error_handler_t::replace);
  return Send<Relationship>(std::move(job), ErrorKind::Friends, std::move(done), JsonReader<Relationship>([](const json& j) {
    // An answer without a relationship counts as not understood, and Send then leaves the mirror
    // as it was.
    return j.contains("relationship") ? wire::RelationshipFrom(j["relationship"]) : std::nullopt;
  }), true);
}

Call HttpServices::AddFriendById(const std::string& memberId, Completion<Relationship> done) {
  Job job;
  job.method = http::verb::post;
  job.target = "/v1/friends";
  job.body = json{{"memberId", memberId}}.dump(-1, ' ', false, json::error_handler_t::replace);
  return Send<Relationship>(std::move(job), ErrorKind::Friends, std::move(done), JsonReader<Relationship>([](const json& j) {
    return j.contains("relationship") ? wire::RelationshipFrom(j["relationship"]) : std::nullopt;
  }), true);
}

// These calls differ only in verb and path. Escape keeps the id to one path segment, and the
// answer's lists replace the mirror.
#define ZEVE_HTTP_LIST_CHANGE(Name, Verb, Prefix)                                                     \
  Call HttpServices::Name(const std::string& memberId, Completion<Done> done) {                     \
    Job job;                                                                                        \
    job.method = http::verb::Verb;                                                                  \
    job.target = std::string(Prefix) + Escape(memberId);                                            \
    return Send<Done>(std::move(job), ErrorKind::Friends, std::move(done), DoneReader(), true);     \
  }
ZEVE_HTTP_LIST_CHANGE(DeleteFriend, delete_, "/v1/friends/")
ZEVE_HTTP_LIST_CHANGE(DeleteIncomingRequest, delete_, "/v1/friends/incoming/")
ZEVE_HTTP_LIST_CHANGE(DeleteOutgoingRequest, delete_, "/v1/friends/outgoing/")
ZEVE_HTTP_LIST_CHANGE(Block, put, "/v1/blocks/")
ZEVE_HTTP_LIST_CHANGE(Unblock, delete_, "/v1/blocks/")
#undef ZEVE_HTTP_LIST_CHANGE

Call HttpServices::InitializeChat(bool useSystemProxy, Completion<Done> done) {
  // The chat needs nothing more than the sign-in; it only settles whether the proxy is used.
  if (!net_) return FailNow<Done>(std::move(done), Error{ErrorKind::Request, 0, problem_});
  // Connect reads this each time it opens a connection, for requests as well as the push link. A
  // connection that is already open stays as it is.
  net_->useProxy = useSystemProxy;
  if (playerId_.empty()) return FailNow<Done>(std::move(done), Error{ErrorKind::Request, 0, "sign in first"});
  chatReady_ = true;
  PendingCall<Done> pending{std::make_shared<detail::CallState>(), std::move(done)};
  Call call(pending.state);
  zeve::MainThread::Post([pending] { pending.Deliver(Done{}); });
  return call;
}

// Asks for the push link and answers when its first try succeeds or fails. The unnamed arguments
// are not used, as the link goes by the session's token.
Call HttpServices::LoginChat(const std::string&, bool, Completion<Done> done) {
  if (!net_) return FailNow<Done>(std::move(done), Error{ErrorKind::Request, 0, problem_});
  if (!chatReady_) return FailNow<Done>(std::move(done), Error{ErrorKind::Request, 0, "the text chat is not initialised"});
  PendingCall<Done> pending{std::make_shared<detail::CallState>(), std::move(done)};
  Call call(pending.state);
  chatWanted_ = true;
  std::weak_ptr<bool> alive = alive_;
  asio::post(net_->io, [this, alive, net = net_.get(), pending] {
    net->loginDone = [this, alive, pending](bool ok, std::string why) {
      zeve::MainThread::Post([this, alive, pending, ok, why] {
        auto a = alive.lock();
        // A LogoutChat made while this was on its way has cleared chatWanted_, and it wins.
        if (a && *a) chatLoggedIn_ = ok && chatWanted_;
        if (ok) pending.Deliver(Done{});
        else pending.Deliver(Error{ErrorKind::Request, 0, why});
      });
    };
    // No link is wanted yet, so a new RunPush starts with a generation of its own.
    if (!net->pushWanted) {
      net->pushWanted = true;
      asio::co_spawn(net->io, net->RunPush(++net->pushGeneration), asio::detached);
    } else if (net->wsPlain || net->wsSecure) {
      std::exchange(net->loginDone, nullptr)(true, "");
    }
  });
  return call;
}

Call HttpServices::LogoutChat(Completion<Done> done) {
  // Both flags go before the link is closed, so the closing report finds chatLoggedIn_ false and
  // ChatLoginLost is not raised for a logout the game asked for.
  chatWanted_ = false;
  chatLoggedIn_ = false;
  if (net_) asio::post(net_->io, [net = net_.get()] { net->ClosePush(); });
  PendingCall<Done> pending{std::make_shared<detail::CallState>(), std::move(done)};
  Call call(pending.state);
  zeve::MainThread::Post([pending] { pending.Deliver(Done{}); });
  return call;
}

void HttpServices::OnPushState(bool open) {
  if (open) {
    // Also runs when a dropped link is back: the login returns without another LoginChat, unless a
    // logout came in between.
    chatLoggedIn_ = chatWanted_;
    return;
  }
  if (!chatLoggedIn_) return;
  chatLoggedIn_ = false;
  zeve::Log::Info("online: the push link dropped; the chat login ends until it is back");
  ChatLoginLost.Invoke();
}

void HttpServices::OnPushEvent(const Event& e) {
  if (e.kind == Event::Kind::Dm) {
    if (chatLoggedIn_) DirectMessageReceived.Invoke(e.message);
    return;
  }
  // Events other than messages are not applied one by one; the full lists are fetched and Send
  // mirrors them. The completion is empty because nothing more is needed.
  if (friendsReady_) RefreshLists([](Result<Done>) {}).Detach();
}

Call HttpServices::SendDirectMessage(const std::string& to, const std::string& text, Completion<SentMessage> done) {
  if (!chatLoggedIn_) return FailNow<SentMessage>(std::move(done), Error{ErrorKind::Request, 0, "the chat login is not held"});
  Job job;
  job.method = http::verb::post;
  job.target = "/v1/messages";
  job.body = json{{"to", to}, {"text", text}}.dump(-1, ' ', false, json::error_handler_t::replace);
  return Send<SentMessage>(std::move(job), ErrorKind::Request, std::move(done),
                           JsonReader<SentMessage>([](const json& j) { return wire::SentFrom(j); }));
}

Call HttpServices::History(const std::string& with, int count, Completion<std::vector<DirectMessage>> done) {
  Job job;
  // Escape matters in the query as well: an "&" in the id becomes "%26" and cannot start another
  // parameter.
  job.target = "/v1/messages?with=" + Escape(with) + "&limit=" + std::to_string(count);
  return Send<std::vector<DirectMessage>>(std::move(job), ErrorKind::Request, std::move(done),
                                          JsonReader<std::vector<DirectMessage>>([](const json& j) { return wire::MessagesFrom(j); }));
}

Call HttpServices::PutPublic(const std::string& key, std::string bytes, Completion<Done> done) {
  Job job;
  job.method = http::verb::put;
  // Writes go under the signed-in player's own id, while the two readers below take the player as
  // an argument.
  job.target = "/v1/cloud/public/" + Escape(playerId_) + "/" + Escape(key);
  job.body = std::move(bytes);
  job.octet = true;
  return Send<Done>(std::move(job), ErrorKind::Request, std::move(done), DoneReader());
}

Call HttpServices::GetPublic(const std::string& player, const std::string& key, Completion<std::optional<std::string>> done) {
  Job job;
  job.target = "/v1/cloud/public/" + Escape(player) + "/" + Escape(key);
  return Send<std::optional<std::string>>(std::move(job), ErrorKind::Request, std::move(done),
                                          [](const Reply& r) -> std::optional<std::optional<std::string>> {
                                            // The outer optional says that the answer was
                                            // understood, the inner one that the key exists. An
                                            // empty body is thus a stored empty value, different
                                            // from a missing key.
                                            return std::optional<std::string>(r.body);
                                          });
}

// Asks with HEAD, so the value itself is not sent. A 2xx gives true and a 404 gives false, both as
// successes; other refusals are errors.
Call HttpServices::ExistsPublic(const std::string& player, const std::string& key, Completion<bool> done) {
  Job job;
  job.method = http::verb::head;
  job.target = "/v1/cloud/public/" + Escape(player) + "/" + Escape(key);
  return Send<bool>(std::move(job), ErrorKind::Request, std::move(done),
                    [](const Reply&) -> std::optional<bool> { return true; });
}

}  // namespace online

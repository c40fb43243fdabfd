/*
 * Fetches one address over a plain socket in a single blocking call. ParseUrl splits and checks
 * the address; HttpGet connects to the first resolved address that accepts, sends an HTTP/1.0
 * request, reads until the server closes and only then parses the answer. The sockets are
 * non-blocking, and waits go through WaitFor against one deadline shared by connecting, sending
 * and receiving. Failures return early with error set; ok turns true only at the very end.
 */
#include "Engine/Net/HttpGet.h"

#include <arpa/inet.h>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zeve {
namespace {

struct Url {
  std::string host;
  int port = 80;
  std::string target = "/";
};

// After the scheme, "host:8080?x=1" gives host "host", port 8080 and target "/?x=1". Without a
// port or path the defaults 80 and "/" stay.
bool ParseUrl(const std::string& url, Url& out, std::string& error) {
  const std::string scheme = "http://";
  if (url.compare(0, scheme.size(), scheme) != 0) {
    error = "only http:// addresses are supported";
    return false;
  }
  std::string rest = url.substr(scheme.size());
  size_t slash = rest.find_first_of("/?");
  std::string authority = rest.substr(0, slash);
  if (slash != std::string::npos) out.target = rest[slash] == '/' ? rest.substr(slash) : "/" + rest.substr(slash);
  if (size_t colon = authority.rfind(':'); colon != std::string::npos) {
    std::string digits = authority.substr(colon + 1);
    authority.resize(colon);
    // At most five digits keep stoi from overflowing; 99999 passes here and fails the range check
    // below.
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) {
      error = "bad port in address";
      return false;
    }
    out.port = std::stoi(digits);
    if (out.port < 1 || out.port > 65535) {
      error = "bad port in address";
      return false;
    }
  }
  // A host name or an IPv4 literal; anything else (user info, brackets, odd characters) is refused
  // before a lookup is made.
  if (authority.empty() || authority.size() > 253 ||
      authority.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-") != std::string::npos ||
      authority.front() == '.' || authority.front() == '-') {
    error = "bad host in address";
    return false;
  }
  out.host = authority;
  // The target is pasted into the request line, where a blank would end it early and a line break
  // would start a new header. The cast lets bytes above 0x7f pass; as signed chars they would
  // count as below ' '.
  for (char c : out.target)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) {
      error = "address holds a blank or control character";
      return false;
    }
  return true;
}

// Closes its descriptor when it goes out of scope. A copy would close it twice, so ownership moves
// by swapping fd.
class Socket {
 public:
  ~Socket() {
    if (fd >= 0) ::close(fd);
  }
  int fd = -1;
};

using Clock = std::chrono::steady_clock;

// Waits for `events` on fd until the deadline; false on timeout or error.
bool WaitFor(int fd, short events, Clock::time_point deadline) {
  // The time left is worked out anew each round, so a signal (EINTR) does not extend the wait. A
  // poll result above 0 may also mean an error or hang-up; the caller's next call on the socket
  // shows which.
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd p{fd, events, 0};
    int r = ::poll(&p, 1, static_cast<int>(left));
    if (r > 0) return true;
    if (r == 0) return false;
    if (errno != EINTR) return false;
  }
}

}  // namespace

HttpGetResult HttpGet(const std::string& url, const HttpGetOptions& options) {
  HttpGetResult result;
  Url parsed;
  if (!ParseUrl(url, parsed, result.error)) return result;
  const auto deadline = Clock::now() + std::chrono::milliseconds(options.timeoutMs);

  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (int rc = ::getaddrinfo(parsed.host.c_str(), std::to_string(parsed.port).c_str(), &hints, &found); rc != 0) {
    result.error = std::string("lookup of ") + parsed.host + ": " + ::gai_strerror(rc);
    return result;
  }
  std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, ::freeaddrinfo);

  Socket s;
  // Tries each address in turn. A failed attempt leaves its message in error and its socket closes
  // at the end of the round, so error holds the last failure if none connects.
  for (addrinfo* a = found; a; a = a->ai_next) {
    Socket attempt;
    attempt.fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    if (attempt.fd < 0) {
      result.error = std::string("socket: ") + std::strerror(errno);
      continue;
    }
    if (::connect(attempt.fd, a->ai_addr, a->ai_addrlen) != 0) {
      if (errno != EINPROGRESS) {
        result.error = std::string("connect: ") + std::strerror(errno);
        continue;
      }
      // A non-blocking connect makes the socket writable when it ends, whether it worked or not;
      // SO_ERROR then tells which.
      if (!WaitFor(attempt.fd, POLLOUT, deadline)) {
        result.error = "connect: timed out";
        continue;
      }
      int err = 0;
      socklen_t len = sizeof err;
      ::getsockopt(attempt.fd, SOL_SOCKET, SO_ERROR, &err, &len);
      if (err != 0) {
        result.error = std::string("connect: ") + std::strerror(err);
        continue;
      }
    }
    std::swap(s.fd, attempt.fd);
    break;
  }
  if (s.fd < 0) return result;
  result.error.clear();

  const std::string request = "GET " + parsed.target + " HTTP/1.0\r\nHost: " + parsed.host + ":" +
                              std::to_string(parsed.port) + "\r\nConnection: close\r\n\r\n";
  for (size_t sent = 0; sent < request.size();) {
    if (!WaitFor(s.fd, POLLOUT, deadline)) {
      result.error = "send: timed out";
      return result;
    }
    // MSG_NOSIGNAL turns a closed connection into an error here instead of a SIGPIPE, which by
    // default ends the process. send may take only part of the request, hence the loop.
    ssize_t n = ::send(s.fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    if (n <= 0) {
      result.error = std::string("send: ") + std::strerror(errno);
      return result;
    }
    sent += static_cast<size_t>(n);
  }

  std::string answer;
  char buffer[16384];
  for (;;) {
    if (!WaitFor(s.fd, POLLIN, deadline)) {
      result.error = "receive: timed out";
      return result;
    }
    ssize_t n = ::recv(s.fd, buffer, sizeof buffer, 0);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    if (n < 0) {
      result.error = std::string("receive: ") + std::strerror(errno);
      return result;
    }
    if (n == 0) break;
    // Checked before appending, so answer never grows past maxBytes.
    if (answer.size() + static_cast<size_t>(n) > options.maxBytes) {
      result.error = "answer is larger than " + std::to_string(options.maxBytes) + " bytes";
      return result;
    }
    answer.append(buffer, static_cast<size_t>(n));
  }

  size_t headerEnd = answer.find("\r\n\r\n");
  if (answer.compare(0, 5, "HTTP/") != 0 || headerEnd == std::string::npos) {
    result.error = "answer is not HTTP";
    return result;
  }
  size_t space = answer.find(' ');
  // In "HTTP/1.0 200 OK" the space is at 8 and the code is the three characters from 9; the size
  // check makes sure all three are there.
  if (space == std::string::npos || space > headerEnd || space + 4 > answer.size() ||
      answer.substr(space + 1, 3).find_first_not_of("0123456789") != std::string::npos) {
    result.error = "answer has no status code";
    return result;
  }
  result.status = std::stoi(answer.substr(space + 1, 3));
  std::string headers = answer.substr(0, headerEnd);
  for (char& c : headers) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (headers.find("\r\ntransfer-encoding:") != std::string::npos) {
    result.error = "answer uses a transfer encoding this client does not read";
    return result;
  }
  std::string body = answer.substr(headerEnd + 4);
  if (size_t at = headers.find("\r\ncontent-length:"); at != std::string::npos) {
    size_t from = headers.find_first_not_of(' ', at + 17);
    size_t to = headers.find("\r\n", at + 2);
    std::string digits = headers.substr(from, to == std::string::npos ? std::string::npos : to - from);
    while (!digits.empty() && digits.back() == ' ') digits.pop_back();
    if (digits.empty() || digits.size() > 12 || digits.find_first_not_of("0123456789") != std::string::npos) {
      result.error = "answer has a bad Content-Length";
      return result;
    }
    // The body ends when the server closes, so a broken transfer looks like a finished one unless
    // the sizes are compared. The limit of 12 digits keeps stoull in range.
    if (std::stoull(digits) != body.size()) {
      result.error = "answer was cut short (" + std::to_string(body.size()) + " of " + digits + " bytes)";
      return result;
    }
  }
  // Redirects are not followed: a 301 comes back as an error with status 301 and an empty body.
  if (result.status < 200 || result.status > 299) {
    result.error = "HTTP status " + std::to_string(result.status);
    return result;
  }
  result.body = std::move(body);
  result.ok = true;
  return result;
}

}  // namespace zeve

#pragma once
// The routes of zeve-online: one request in, one answer out, on a worker thread. Every answer is
// JSON except the public data's bytes; a refusal is {"code":...,"text":...} with the status its
// code travels with (Codes.h).
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "Online/Core/OnlineCore.h"

namespace online::server {

struct Request {
  std::string method;         // "GET", "PUT", ...
  std::string target;         // path and query as sent
  std::string authorization;  // the header's value; never logged
  std::string body;
  std::string address;  // the peer's IP, for the sign-in limit
};

struct Response {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
  int retryAfter = 0;      // seconds, for a 429
  std::string route;       // the route's pattern, for the log ("/v1/friends/{id}")
  PlayerId player = 0;     // the session's player, for the log
};

// Counts per key over a sliding window: at most `limit` in `window`.
class RateLimiter {
 public:
  RateLimiter(int limit, std::chrono::milliseconds window) : limit_(limit), window_(window.count()) {}
  // 0 when allowed (and counted), else the seconds to wait.
  int Take(const std::string& key, TimeMs now);

 private:
  struct Bucket {
    TimeMs start = 0;
    int used = 0;
  };
  std::mutex mutex_;
  int limit_;
  TimeMs window_;
  std::map<std::string, Bucket> buckets_;
};

// Where each body may be read to: the public data's bytes, or a JSON body.
std::size_t BodyLimitFor(const std::string& method, const std::string& target);
inline constexpr std::size_t kJsonBodyBytes = 16 * 1024;

class Routes {
 public:
  explicit Routes(OnlineCore& core, std::string instance = "zeve-online") : core_(core), instance_(std::move(instance)) {}
  Response Handle(const Request& request);
  // The player of a bearer token, for the push socket; 0 when none.
  PlayerId Authenticate(const std::string& authorization);

 private:
  Response Route(const Request& request, Response& out);
  OnlineCore& core_;
  std::string instance_;  // named in the health answer
  RateLimiter messages_{30, std::chrono::minutes(1)};
  RateLimiter friendRequests_{20, std::chrono::hours(1)};
  RateLimiter signIns_{10, std::chrono::minutes(1)};
};

}  // namespace online::server

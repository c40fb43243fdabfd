#pragma once
// The server's log: one line per request (method, route, status, milliseconds, player id) and a
// few lines of its own, on standard error. It is given no header, body, secret or token to write.
#include <string>

namespace online::server {

class Log {
 public:
  static void Line(const std::string& text);
  static void Request(const std::string& method, const std::string& route, int status, long ms, long long player);
};

}  // namespace online::server

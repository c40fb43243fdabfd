#pragma once
// A plain HTTP GET for developer tools, of the address the developer gives. The answer is
// outside input, so it is capped in size and time, and anything malformed is an error, never a
// crash.
#include <cstddef>
#include <string>

namespace zeve {

struct HttpGetOptions {
  std::size_t maxBytes = 16u << 20;  // the whole answer, headers included
  int timeoutMs = 10000;             // for the whole exchange
};

struct HttpGetResult {
  bool ok = false;   // a 2xx answer was read completely
  int status = 0;    // the answer's status code (0 when none was read)
  std::string body;  // the answer's body when ok
  std::string error; // why not, when !ok
};

HttpGetResult HttpGet(const std::string& url, const HttpGetOptions& options = {});

}  // namespace zeve

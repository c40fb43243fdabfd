/*
 * Writes each entry to standard error as one line led by the UTC time; Line and Request both end
 * in Write.
 */
#include "Online/Server/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace online::server {

namespace {
std::mutex mutex;

void Write(const std::string& text) {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &tm);
  // Held over print and flush, so entries from different threads come out whole.
  std::lock_guard lock(mutex);
  std::fprintf(stderr, "%s %s\n", stamp, text.c_str());
  std::fflush(stderr);
}
}  // namespace

void Log::Line(const std::string& text) { Write(text); }

void Log::Request(const std::string& method, const std::string& route, int status, long ms, long long player) {
  std::string line = method + " " + route + " " + std::to_string(status) + " " + std::to_string(ms) + " ms";
  // Player 0 means nobody was signed in.
  if (player) line += " player " + std::to_string(player);
  Write(line);
}

}  // namespace online::server

#include "Engine/Core/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>

#include "Engine/Core/EngineState.h"

namespace zeve {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<LogCapture*> captures;
  std::ofstream file;
  bool echo = true;
  LogLevel echoLevel = LogLevel::Info;
  std::atomic<int> errors{0};
  // The file and the echo are how the program was started, not a run's state: they stay.
  void Reset() { errors = 0; }
};

LogState& State() { return EngineState::Of<LogState>(); }  // blocks are never destroyed: logging may run during exit

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  if (level == LogLevel::Error) s.errors++;
  std::lock_guard lock(s.mutex);
  for (LogCapture* c : s.captures) c->Push(level, text);
  if (s.echo && level >= s.echoLevel) {
    std::fprintf(stderr, "%s: %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  }
  if (s.file.is_open()) {
    s.file << Prefix(level) << ": " << text << '\n';
    s.file.flush();
  }
}

void Log::SetFile(const std::filesystem::path& path) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file.is_open()) s.file.close();
  if (!path.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    s.file.open(path, std::ios::out | std::ios::trunc);
  }
}

void Log::SetEcho(bool echo) {
  std::lock_guard lock(State().mutex);
  State().echo = echo;
}

void Log::SetEchoLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().echoLevel = level;
}

int Log::ErrorCount() { return State().errors.load(); }
void Log::ResetErrorCount() { State().errors = 0; }

LogCapture::LogCapture() {
  std::lock_guard lock(State().mutex);
  State().captures.push_back(this);
}

LogCapture::~LogCapture() {
  std::lock_guard lock(State().mutex);
  auto& v = State().captures;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void LogCapture::Push(LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); }

std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard lock(State().mutex);
  return lines_;
}

std::string LogCapture::Text() const {
  std::string out;
  for (const LogLine& l : Lines()) {
    if (!out.empty()) out += '\n';
    out += l.text;
  }
  return out;
}

bool LogCapture::Contains(std::string_view fragment) const { return IndexOf(fragment) >= 0; }

int LogCapture::Count(std::string_view fragment) const {
  int n = 0;
  for (const LogLine& l : Lines())
    if (l.text.find(fragment) != std::string::npos) n++;
  return n;
}

int LogCapture::IndexOf(std::string_view fragment) const {
  auto lines = Lines();
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].text.find(fragment) != std::string::npos) return static_cast<int>(i);
  return -1;
}

void LogCapture::Clear() {
  std::lock_guard lock(State().mutex);
  lines_.clear();
}

}  // namespace zeve

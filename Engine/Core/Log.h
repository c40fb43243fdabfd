#pragma once
// The engine's log: information, warning and error lines to stderr and, when set, a file.
// Thread-safe. Tests open a LogCapture to read back what was written while it lives. What is
// written out is one line per message with control characters escaped and long texts cut, and
// the file moves aside to "<name>.1" when it reaches kMaxFileBytes.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zeve {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  // What is written out: control characters as \xNN, cut after kMaxLineBytes.
  static constexpr size_t kMaxLineBytes = 4096;
  static constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

  // Also write every line to this file, from empty (empty path stops it). A link there is replaced
  // by a file, never followed.
  static void SetFile(const std::filesystem::path& path);
  // Echo to stderr (on by default; tests that capture may turn it off).
  static void SetEcho(bool echo);
  // Lowest level echoed to stderr; captures always see everything.
  static void SetEchoLevel(LogLevel level);
  // Errors written since start (or the last reset); the app uses it to fail a headless run.
  static int ErrorCount();
  static void ResetErrorCount();
};

// Collects every line written while it is alive. Captures nest.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> Lines() const;
  // Lines' texts joined with '\n'.
  std::string Text() const;
  bool Contains(std::string_view fragment) const;
  int Count(std::string_view fragment) const;
  // Index of the first line containing fragment, or -1.
  int IndexOf(std::string_view fragment) const;
  void Clear();

 private:
  friend class Log;
  void Push(LogLevel level, std::string_view text);
  std::vector<LogLine> lines_;
};

}  // namespace zeve

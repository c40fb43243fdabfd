/*
 * Sends each message to the open captures, to stderr if the echo lets its level through, and to a
 * file if one is set. All of it shares one LogState, whose mutex is held for the whole of a write,
 * so lines from different threads do not mix and the list of captures cannot change midway.
 * Log::Write is the single way in: it feeds the captures, echoes, moves a full file aside, then
 * appends and flushes. A LogCapture keeps itself registered in that state for its lifetime and
 * reads its lines under the same mutex.
 */
#include "Engine/Core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <mutex>

#include "Engine/Core/EngineState.h"

namespace zeve {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<LogCapture*> captures;
  std::FILE* file = nullptr;
  std::filesystem::path path;
  std::uintmax_t written = 0;  // bytes in the file so far
  bool echo = true;
  LogLevel echoLevel = LogLevel::Info;
  // Atomic because it is raised, read and reset without the mutex.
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

// Opens the file for writing from empty without following a link: a link planted where the log
// goes is replaced by a fresh file instead of truncating what it points at.
std::FILE* OpenFresh(const std::filesystem::path& path, bool& replacedLink) {
  replacedLink = false;
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  // O_NOFOLLOW makes open fail with ELOOP when the last path component is a symbolic link. unlink
  // removes the link, not its target, and O_EXCL makes the second open fail if something has taken
  // the name in between.
  if (fd < 0 && errno == ELOOP && ::unlink(path.c_str()) == 0) {
    replacedLink = true;
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  }
  if (fd < 0) return nullptr;
  struct stat st {};
  // Checks the descriptor already open rather than the path, so the answer is about the very file
  // that will be written. Devices and pipes are refused.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  std::FILE* f = ::fdopen(fd, "w");
  // On success the stream owns the descriptor and fclose closes it; only a failed fdopen leaves it
  // to be closed here.
  if (!f) ::close(fd);
  return f;
}

}  // namespace

namespace {

// Takes an unsigned char so that bytes from 0x80 up, as in UTF-8 text, are not negative and pass
// unescaped.
bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

// Writes text with control characters escaped and cut after kMaxLineBytes, without building it:
// logging allocates nothing.
size_t WritePrintable(std::FILE* f, std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  const size_t shown = std::min(text.size(), Log::kMaxLineBytes);
  size_t written = 0, run = 0;
  // Runs one step past the last shown byte to write out the final stretch of plain text. For "a",
  // newline, "b": i = 1 writes "a" and \x0a and sets run to 2, then i = 3 writes "b", 6 bytes in
  // all.
  for (size_t i = 0; i <= shown; ++i) {
    const bool end = i == shown;
    const auto c = end ? 0 : static_cast<unsigned char>(text[i]);
    if (!end && !IsControl(c)) continue;
    if (i > run) written += std::fwrite(text.data() + run, 1, i - run, f);
    run = i + 1;
    if (end) break;
    const char escape[4] = {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
    written += std::fwrite(escape, 1, sizeof escape, f);
  }
  if (shown < text.size()) written += static_cast<size_t>(std::fprintf(f, " ... (%zu more bytes)", text.size() - shown));
  return written;
}

size_t PrintableSize(std::string_view text) {
  const size_t shown = std::min(text.size(), Log::kMaxLineBytes);
  size_t n = shown;
  // An escape takes four bytes in place of one, hence 3 more. The 32 below is room for the note on
  // cut bytes: 18 characters of text and up to 14 digits.
  for (size_t i = 0; i < shown; ++i) n += IsControl(static_cast<unsigned char>(text[i])) ? 3 : 0;
  return n + (shown < text.size() ? 32 : 0);
}

size_t WriteLine(std::FILE* f, LogLevel level, std::string_view text) {
  size_t n = static_cast<size_t>(std::fprintf(f, "%s: ", Prefix(level)));
  n += WritePrintable(f, text);
  std::fputc('\n', f);
  return n + 1;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  if (level == LogLevel::Error) s.errors++;
  std::lock_guard lock(s.mutex);
  // Captures get the text as passed in, before any escaping or cutting and whatever the echo
  // level.
  for (LogCapture* c : s.captures) c->Push(level, text);
  // One line per message, whatever it holds: outside text cannot forge lines or flood the file.
  if (s.echo && level >= s.echoLevel) WriteLine(stderr, level, text);
  if (!s.file) return;
  // Checked before writing, so that the line about to be added still fits under the limit. The 16
  // covers the longest prefix, "warning: " with 9 characters, and the newline.
  if (s.written + PrintableSize(text) + 16 > kMaxFileBytes) {
    // The full log moves aside once; the newest lines start a fresh file.
    std::fclose(s.file);
    // The error_code forms keep a failed move from throwing out of a log call. If the rename
    // fails, OpenFresh empties the file in place, so the size limit still holds.
    std::error_code ec;
    std::filesystem::path old = s.path;
    old += ".1";
    std::filesystem::remove(old, ec);
    std::filesystem::rename(s.path, old, ec);
    bool replaced = false;
    s.file = OpenFresh(s.path, replaced);
    s.written = 0;
    // If the fresh file cannot be opened, file output stays off until the next SetFile; captures
    // and echo go on.
    if (!s.file) return;
  }
  s.written += WriteLine(s.file, level, text);
  std::fflush(s.file);
}

void Log::SetFile(const std::filesystem::path& path) {
  LogState& s = State();
  bool replacedLink = false;
  {
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.path = path;
    s.written = 0;
    if (path.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    s.file = OpenFresh(path, replacedLink);
  }
  // Logged only after the block above has released the mutex: Warning ends in Write, which locks
  // it again and would deadlock.
  if (replacedLink) Warning("[Log]The log file was a link; it is replaced by a file of its own: " + path.string());
  else if (!State().file) Warning("[Log]The log file cannot be written: " + path.string());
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

// Taking the mutex means no Write can be pushing into this capture while it is removed.
LogCapture::~LogCapture() {
  std::lock_guard lock(State().mutex);
  auto& v = State().captures;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

// Takes no lock itself: Log::Write calls it with the mutex held.
void LogCapture::Push(LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); }

std::vector<LogLine> LogCapture::Lines() const {
  // Returns a copy, so Text, Count and IndexOf can search it without holding up other threads'
  // logging.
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

// Counts lines, not occurrences: a line holding the fragment twice adds 1.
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

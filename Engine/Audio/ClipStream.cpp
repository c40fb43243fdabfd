/*
 * Serves a clip's stereo 16-bit samples from an open file through four reusable chunks. Frame, in
 * the header, answers from the last chunk touched and calls Fetch only when the index changes.
 * Fetch looks through the chunks already held, then refills the least recently used one with
 * positioned reads. The stream owns the descriptor from construction until its destructor closes
 * it.
 */
#include "Engine/Audio/ClipStream.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace zeve {

std::unique_ptr<ClipStream> ClipStream::Open(int fd, std::int64_t offset, std::int64_t frames) {
  if (fd < 0 || frames <= 0) return nullptr;
  // The whole file into the page cache now, so the audio thread rarely waits on the disk.
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_WILLNEED);
  return std::unique_ptr<ClipStream>(new ClipStream(fd, offset, frames));
}

ClipStream::ClipStream(int fd, std::int64_t offset, std::int64_t frames) : fd_(fd), offset_(offset), frames_(frames) {
  for (Chunk& c : chunks_) c.pcm.assign(static_cast<size_t>(kChunkFrames) * 2, 0);
}

ClipStream::~ClipStream() { ::close(fd_); }

ClipStream::Chunk* ClipStream::Fetch(std::int64_t index) {
  Chunk* c = nullptr;
  for (Chunk& k : chunks_)
    if (k.index == index) c = &k;
  // Chunks never filled keep used at 0 while the clock starts handing out 1, so they are taken
  // before any chunk holding samples is given up.
  if (!c) {
    c = &*std::min_element(chunks_.begin(), chunks_.end(), [](const Chunk& a, const Chunk& b) { return a.used < b.used; });
    c->index = index;
    const std::int64_t first = index * kChunkFrames;
    // The last chunk is usually short: with 40000 frames, chunk 2 starts at frame 32768 and holds
    // 7232.
    const std::int64_t count = std::clamp<std::int64_t>(frames_ - first, 0, kChunkFrames);
    const size_t want = static_cast<size_t>(count) * 4;
    auto* out = reinterpret_cast<char*>(c->pcm.data());
    size_t got = 0;
    while (got < want) {
      const ssize_t n = ::pread(fd_, out + got, want - got, static_cast<off_t>(offset_ + first * 4 + got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;  // the file shrank or failed: the rest is silence
      got += static_cast<size_t>(n);
    }
    std::fill(out + got, out + c->pcm.size() * 2, 0);
    reads_++;
  }
  c->used = ++clock_;
  last_ = c;
  return c;
}

}  // namespace zeve

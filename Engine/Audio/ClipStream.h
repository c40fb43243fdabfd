#pragma once
// ClipStream: a clip's 16-bit samples read from its file in the sound cache a chunk at a time as
// voices reach them, so a song costs a few chunks of memory instead of its whole length. The
// file was checked when the stream opened; if it shrinks or fails later, the missing part plays
// as silence. Used under the mixer's lock only (one thread at a time).
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zeve {

class ClipStream {
 public:
  static constexpr std::int64_t kChunkFrames = 16384;  // about a third of a second

  // Opens a file whose samples start at `offset` and hold `frames` stereo frames.
  static std::unique_ptr<ClipStream> Open(int fd, std::int64_t offset, std::int64_t frames);
  ~ClipStream();
  ClipStream(const ClipStream&) = delete;
  ClipStream& operator=(const ClipStream&) = delete;

  std::int64_t frames() const { return frames_; }
  // The left and right samples of a frame in [0, frames).
  const std::int16_t* Frame(std::int64_t frame) {
    const std::int64_t index = frame / kChunkFrames;
    Chunk* c = last_ && last_->index == index ? last_ : Fetch(index);
    return c->pcm.data() + (frame - index * kChunkFrames) * 2;
  }
  size_t ReadCount() const { return reads_; }  // chunks read so far (tests)

 private:
  struct Chunk {
    std::int64_t index = -1;
    std::uint64_t used = 0;
    std::vector<std::int16_t> pcm;
  };
  ClipStream(int fd, std::int64_t offset, std::int64_t frames);
  Chunk* Fetch(std::int64_t index);

  int fd_;
  std::int64_t offset_, frames_;
  std::array<Chunk, 4> chunks_;  // a looping voice reads its end and start; a few voices share
  Chunk* last_ = nullptr;
  std::uint64_t clock_ = 0;
  size_t reads_ = 0;
};

}  // namespace zeve

#pragma once
// The clips loaded banks hold, shared by name and counted. When the back end is heard, a
// synthesised clip is rendered on a worker thread; its voices wait silently until it is ready,
// so loading a bank never stalls a frame.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "Engine/Audio/ClipLibrary.h"
#include "Engine/Audio/SoftMixer.h"

namespace zeve {

class AudioClipCache {
 public:
  AudioClipCache(SoftMixer& mixer, const ClipLibrary& library, bool needsSamples);
  ~AudioClipCache();
  AudioClipCache(const AudioClipCache&) = delete;
  AudioClipCache& operator=(const AudioClipCache&) = delete;

  // 0 (logged) when the clip cannot be made.
  SoftMixer::ClipId Acquire(const std::string& name);
  void Release(const std::string& name);
  SoftMixer::ClipId Find(const std::string& name) const;
  // Blocks until every queued render is done (tools and checks that want sound at once).
  void WaitIdle();

 private:
  struct Entry {
    SoftMixer::ClipId id = 0;
    int refs = 0;
  };
  struct Job {
    SoftMixer::ClipId id;
    std::string name;
  };
  void Work();

  SoftMixer& mixer_;
  const ClipLibrary& library_;
  const bool needsSamples_;
  std::map<std::string, Entry> entries_;

  std::mutex jobsMutex_;
  std::condition_variable jobsCv_, idleCv_;
  std::deque<Job> jobs_;
  bool busy_ = false;
  bool quit_ = false;
  std::thread worker_;
};

}  // namespace zeve

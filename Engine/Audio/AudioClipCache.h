#pragma once
// The clips loaded banks hold, shared by name and counted. When the back end is heard, a
// synthesised clip is rendered on the engine's worker pool; its voices wait silently until it is
// ready, so loading a bank never stalls a frame. Songs and long loops are rendered when their bank
// loads, kept in the sound cache and played from their files (a few chunks in memory), then and on
// later starts; a song is written to its file a piece at a time, so it is never in memory whole.
// Short sounds render in a moment, so each is made when it is first played: a bank of a hundred
// effects costs nothing until they are heard. Samples go straight to the mixer, which
// the audio thread reads; nothing of the game is touched from the worker.
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "Engine/Audio/ClipLibrary.h"
#include "Engine/Audio/SoftMixer.h"
#include "Engine/Audio/SoundCache.h"
#include "Engine/Core/WorkerPool.h"

namespace zeve {

class AudioClipCache {
 public:
  AudioClipCache(SoftMixer& mixer, const ClipLibrary& library, bool needsSamples,
                 SoundCache cache = SoundCache());
  ~AudioClipCache() = default;  // the queues go first: drop what is waiting, finish the renders under way
  AudioClipCache(const AudioClipCache&) = delete;
  AudioClipCache& operator=(const AudioClipCache&) = delete;

  // 0 (logged) when the clip cannot be made.
  SoftMixer::ClipId Acquire(const std::string& name);
  void Release(const std::string& name);
  SoftMixer::ClipId Find(const std::string& name) const;
  // Called before a voice starts on the clip: a short sound not made yet is made now.
  void Prepare(SoftMixer::ClipId id);
  // Blocks until every queued render is done (tools and checks that want sound at once).
  void WaitIdle();

 private:
  struct Entry {
    SoftMixer::ClipId id = 0;
    int refs = 0;
  };
  void Make(SoftMixer::ClipId id, const std::string& name);  // on a worker
  bool Wanted(SoftMixer::ClipId id);
  void Done(SoftMixer::ClipId id);

  SoftMixer& mixer_;
  const ClipLibrary& library_;
  const bool needsSamples_;
  const SoundCache cache_;
  std::map<std::string, Entry> entries_;
  std::mutex wantedMutex_;
  std::set<SoftMixer::ClipId> wanted_;  // queued renders still wanted
  std::map<SoftMixer::ClipId, std::string> unmade_;  // short sounds not played yet (main thread)
  WorkQueue queue_;                     // last: its jobs use everything above
  WorkQueue quickQueue_;                // short sounds, so a first click never waits behind a song
};

}  // namespace zeve

/*
 * Keeps one mixer clip per sound name and decides when and where its samples are made. Acquire
 * hands out an id at once, and for synthesised sounds the render follows later in Make, on a
 * queue. Three records follow an id: entries_ counts its holders, unmade_ holds short sounds until
 * Prepare, and wanted_ tells a worker whether its job still matters. Only wanted_ is touched from
 * both sides, so it alone has a mutex.
 */
#include "Engine/Audio/AudioClipCache.h"

#include "Engine/Core/Log.h"

namespace zeve {

AudioClipCache::AudioClipCache(SoftMixer& mixer, const ClipLibrary& library, bool needsSamples, SoundCache cache)
    : mixer_(mixer), library_(library), needsSamples_(needsSamples), cache_(std::move(cache)) {}

// A clip that cannot be made returns 0 and leaves no entry, so a later Release of that name does
// nothing.
SoftMixer::ClipId AudioClipCache::Acquire(const std::string& name) {
  auto it = entries_.find(name);
  if (it != entries_.end()) {
    it->second.refs++;
    return it->second.id;
  }
  const int rate = mixer_.SampleRate();
  SoftMixer::ClipId id = 0;
  if (needsSamples_ && library_.IsSynth(name)) {
    // The length is known before any sample exists, so a pending clip can already report its
    // duration.
    const std::int64_t frames = library_.Frames(name, rate);
    if (frames <= 0) return 0;
    id = mixer_.AddPendingClip(name, frames);
    if (library_.CacheDescription(name).empty()) {
      unmade_[id] = name;
    } else {
      {
        std::lock_guard lock(wantedMutex_);
        // Must come before Enqueue: a worker that ran first would find the id unwanted and drop
        // the render.
        wanted_.insert(id);
      }
      queue_.Enqueue([this, id, name] { Make(id, name); });
    }
  } else if (needsSamples_) {
    ClipData data;
    data.name = name;
    std::vector<float> pcm;
    if (!library_.Render(name, rate, pcm)) return 0;
    data.pcm = ToPcm16(pcm);
    // Samples are interleaved left and right, so 96000 of them make 48000 frames. Counted before
    // ToMonoIfSame, while the pairs are still there.
    data.frames = static_cast<std::int64_t>(data.pcm.size() / 2);
    data.channels = ToMonoIfSame(data.pcm);
    id = mixer_.AddClip(std::move(data));
  } else {
    // With a back end that needs no samples the clip has just a name and a length, enough for its
    // voices to run their time.
    ClipData data;
    data.name = name;
    data.frames = library_.Frames(name, rate);
    if (data.frames <= 0) {
      Log::Error("Audio: no sound \"" + name + "\": add Assets/Audio/" + name + ".wav or describe it under Data/Audio/Sounds/");
      return 0;
    }
    id = mixer_.AddClip(std::move(data));
  }
  entries_[name] = {id, 1};
  return id;
}

void AudioClipCache::Release(const std::string& name) {
  auto it = entries_.find(name);
  if (it == entries_.end()) return;
  if (--it->second.refs > 0) return;
  unmade_.erase(it->second.id);
  {
    std::lock_guard lock(wantedMutex_);
    // Before RemoveClip, so that a job still in the queue sees the id is gone and returns.
    wanted_.erase(it->second.id);
  }
  mixer_.RemoveClip(it->second.id);
  entries_.erase(it);
}

SoftMixer::ClipId AudioClipCache::Find(const std::string& name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? 0 : it->second.id;
}

void AudioClipCache::Prepare(SoftMixer::ClipId id) {
  auto it = unmade_.find(id);
  if (it == unmade_.end()) return;
  std::string name = std::move(it->second);
  // Leaving unmade_ here means that a second play of the same sound queues nothing.
  unmade_.erase(it);
  {
    std::lock_guard lock(wantedMutex_);
    wanted_.insert(id);
  }
  quickQueue_.Enqueue([this, id, name = std::move(name)] { Make(id, name); });
}

// Short sounds still in unmade_ have no job yet, so they are not waited for.
void AudioClipCache::WaitIdle() {
  queue_.WaitIdle();
  quickQueue_.WaitIdle();
}

bool AudioClipCache::Wanted(SoftMixer::ClipId id) {
  std::lock_guard lock(wantedMutex_);
  return wanted_.count(id) > 0;
}

void AudioClipCache::Make(SoftMixer::ClipId id, const std::string& name) {
  if (!Wanted(id)) return;  // released before its turn
  const int rate = mixer_.SampleRate();
  const std::string description = library_.CacheDescription(name);
  // Key 0 stands for "do not cache" and skips both the lookup and the store below.
  const std::uint64_t key = description.empty() ? 0 : SoundCache::Key(description, rate);
  const std::int64_t frames = mixer_.ClipFrames(id);
  if (frames <= 0) return;  // unloaded meanwhile
  if (key) {
    auto stream = cache_.OpenStream(key, rate, frames);
    // A song goes to its file a piece at a time, a long loop whole but unscaled: neither is
    // held again as 16-bit beside its floats.
    if (!stream && library_.RendersInPieces(name) &&
        cache_.StoreRendered(key, rate, frames, [&](const SoundCache::Sink& sink, float& gain) {
          return library_.RenderPieces(name, rate, sink, gain);
        }))
      stream = cache_.OpenStream(key, rate, frames);
    if (stream) {
      mixer_.SetClipStream(id, std::move(stream));
      Done(id);
      return;
    }
  }
  Pcm16 samples;
  std::vector<float> pcm;
  // A failed render (logged) still hands over silence, so its voices end on time.
  if (library_.Render(name, rate, pcm)) {
    samples = ToPcm16(pcm);
    pcm = {};
    if (key) {
      // If the file cannot be opened afterwards, the samples are still in hand and go to the mixer
      // from memory.
      cache_.Store(key, rate, samples);
      // Played from the file just written, so the samples need not stay in memory.
      if (auto stream = cache_.OpenStream(key, rate, frames)) {
        mixer_.SetClipStream(id, std::move(stream));
        Done(id);
        return;
      }
    }
  }
  const int channels = ToMonoIfSame(samples);
  mixer_.SetClipSamples(id, std::move(samples), channels);
  Done(id);
}

void AudioClipCache::Done(SoftMixer::ClipId id) {
  std::lock_guard lock(wantedMutex_);
  wanted_.erase(id);
}

}  // namespace zeve

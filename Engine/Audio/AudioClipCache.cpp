#include "Engine/Audio/AudioClipCache.h"

#include "Engine/Core/Log.h"

namespace zeve {

AudioClipCache::AudioClipCache(SoftMixer& mixer, const ClipLibrary& library, bool needsSamples)
    : mixer_(mixer), library_(library), needsSamples_(needsSamples) {}

AudioClipCache::~AudioClipCache() {
  {
    std::lock_guard lock(jobsMutex_);
    quit_ = true;
    jobs_.clear();
  }
  jobsCv_.notify_all();
  if (worker_.joinable()) worker_.join();
}

SoftMixer::ClipId AudioClipCache::Acquire(const std::string& name) {
  auto it = entries_.find(name);
  if (it != entries_.end()) {
    it->second.refs++;
    return it->second.id;
  }
  const int rate = mixer_.SampleRate();
  SoftMixer::ClipId id = 0;
  if (needsSamples_ && library_.IsSynth(name)) {
    const std::int64_t frames = library_.Frames(name, rate);
    if (frames <= 0) return 0;
    id = mixer_.AddPendingClip(name, frames);
    {
      std::lock_guard lock(jobsMutex_);
      jobs_.push_back({id, name});
      if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
    }
    jobsCv_.notify_one();
  } else if (needsSamples_) {
    ClipData data;
    data.name = name;
    if (!library_.Render(name, rate, data.pcm)) return 0;
    data.frames = static_cast<std::int64_t>(data.pcm.size() / 2);
    id = mixer_.AddClip(std::move(data));
  } else {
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
  {
    std::lock_guard lock(jobsMutex_);
    std::erase_if(jobs_, [&](const Job& j) { return j.id == it->second.id; });
  }
  mixer_.RemoveClip(it->second.id);
  entries_.erase(it);
}

SoftMixer::ClipId AudioClipCache::Find(const std::string& name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? 0 : it->second.id;
}

void AudioClipCache::WaitIdle() {
  std::unique_lock lock(jobsMutex_);
  idleCv_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void AudioClipCache::Work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(jobsMutex_);
      jobsCv_.wait(lock, [this] { return quit_ || !jobs_.empty(); });
      if (quit_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
      busy_ = true;
    }
    std::vector<float> pcm;
    // A failed render (logged) still hands over silence, so its voices end on time.
    if (!library_.Render(job.name, mixer_.SampleRate(), pcm)) pcm.clear();
    mixer_.SetClipSamples(job.id, std::move(pcm));
    {
      std::lock_guard lock(jobsMutex_);
      busy_ = false;
    }
    idleCv_.notify_all();
  }
}

}  // namespace zeve

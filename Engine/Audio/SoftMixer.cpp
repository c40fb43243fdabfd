/*
 * Keeps clips and the voices playing them, and moves each voice through its clip frame by frame,
 * adding its samples to a buffer when one is given. Mix and Advance both go through RunAll, which
 * calls Run for the voices in start order and retires those that report their end. The control
 * calls mostly just set targets and flags on a voice under the lock, and the next run acts on
 * them. A voice holds a pointer to its clip, and the clip's voice count keeps a removed clip alive
 * until the last such voice is gone.
 */
#include "Engine/Audio/SoftMixer.h"

#include <algorithm>
#include <cmath>

namespace zeve {

namespace {
constexpr int kShortFadeFrames = 32;  // shortest stop fade, so a cut never clicks
}

Pcm16 ToPcm16(const std::vector<float>& pcm) {
  Pcm16 out(pcm.size());
  for (size_t i = 0; i < pcm.size(); ++i)
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(pcm[i], -1.0f, 1.0f) * 32767.0f));
  return out;
}

int ToMonoIfSame(Pcm16& pcm) {
  for (size_t i = 0; i + 1 < pcm.size(); i += 2)
    if (pcm[i] != pcm[i + 1]) return 2;
  // Packing in place works because the write index never passes the read index: 5 5 7 7 becomes 5
  // 7.
  for (size_t i = 0; i < pcm.size() / 2; ++i) pcm[i] = pcm[i * 2];
  pcm.resize(pcm.size() / 2);
  pcm.shrink_to_fit();
  return 1;
}

SoftMixer::SoftMixer(int sampleRate)
    : sampleRate_(sampleRate > 0 ? sampleRate : 44100),
      gainStep_(1.0f / (0.02f * static_cast<float>(sampleRate_))),
      pauseStep_(1.0f / (0.008f * static_cast<float>(sampleRate_))) {
  // Room for a busy scene's voices up front, so a new high of voices at once allocates nothing.
  constexpr VoiceId kSpare = 512;  // a busy café day has over 250 voices at once
  voices_.reserve(kSpare);
  order_.reserve(kSpare);
  finished_.reserve(kSpare);
  spareVoices_.reserve(kSpare * 2);
  // The map nodes are made by filling the map and then pulling every node out again, so voices_ is
  // empty once the constructor ends and the nodes wait in spareVoices_.
  for (VoiceId i = 1; i <= kSpare; ++i) voices_.try_emplace(i);
  for (VoiceId i = 1; i <= kSpare; ++i) spareVoices_.push_back(voices_.extract(i));
}

SoftMixer::ClipId SoftMixer::AddClip(ClipData clip) {
  std::lock_guard lock(mutex_);
  ClipId id = ++lastClip_;
  clips_[id].data = std::move(clip);
  return id;
}

SoftMixer::ClipId SoftMixer::AddPendingClip(std::string name, std::int64_t frames) {
  std::lock_guard lock(mutex_);
  ClipId id = ++lastClip_;
  Clip& c = clips_[id];
  c.data.name = std::move(name);
  c.data.frames = frames;
  c.pending = true;
  return id;
}

void SoftMixer::SetClipSamples(ClipId id, Pcm16 pcm, int channels) {
  std::lock_guard lock(mutex_);
  auto it = clips_.find(id);
  if (it == clips_.end()) return;  // unloaded while it was being made
  // Keep the announced length so positions and durations already reported stay true.
  channels = channels == 1 ? 1 : 2;
  // Shorter samples are padded with silence and longer ones cut, for one or two values a frame.
  pcm.resize(static_cast<size_t>(it->second.data.frames) * channels, 0);
  it->second.data.pcm = std::move(pcm);
  it->second.data.channels = channels;
  it->second.pending = false;
}

void SoftMixer::SetClipStream(ClipId id, std::unique_ptr<ClipStream> stream) {
  std::lock_guard lock(mutex_);
  auto it = clips_.find(id);
  // A stream of another length is dropped and the clip stays pending, so its voices go on waiting.
  if (it == clips_.end() || !stream || stream->frames() != it->second.data.frames) return;
  it->second.data.stream = std::move(stream);
  it->second.pending = false;
}

bool SoftMixer::IsClipPending(ClipId id) const {
  std::lock_guard lock(mutex_);
  auto it = clips_.find(id);
  return it != clips_.end() && it->second.pending;
}

void SoftMixer::RemoveClip(ClipId id) {
  std::lock_guard lock(mutex_);
  auto it = clips_.find(id);
  if (it == clips_.end()) return;
  // The flag makes Start refuse the clip from now on; ReleaseClip erases the entry when the voice
  // count reaches zero.
  it->second.removed = true;
  if (it->second.voices == 0) {
    clips_.erase(it);
    return;
  }
  for (auto& [vid, v] : voices_)
    if (v.clipId == id && !v.stopping) {
      v.stopping = true;
      v.fadeStep = -1.0f / kShortFadeFrames;
    }
}

std::int64_t SoftMixer::ClipFrames(ClipId id) const {
  std::lock_guard lock(mutex_);
  auto it = clips_.find(id);
  return it == clips_.end() ? 0 : it->second.data.frames;
}

SoftMixer::VoiceId SoftMixer::Start(ClipId clipId, const VoiceStart& start) {
  std::lock_guard lock(mutex_);
  auto it = clips_.find(clipId);
  if (it == clips_.end() || it->second.removed || it->second.data.frames <= 0) return 0;
  // Ids count up from 1, which leaves 0 free to mean that nothing was started.
  VoiceId id = ++lastVoice_;
  Voice v;
  v.clipId = clipId;
  // The pointer stays good while other clips come and go, since an unordered_map does not move its
  // elements when it rehashes.
  v.clip = &it->second;
  v.loop = start.loop;
  v.rate = start.rate > 0 ? start.rate : 1.0f;
  // Both gains start equal, so a new voice sounds at its own level from the first frame; only
  // later changes are ramped.
  v.gain = v.targetGain = std::max(0.0f, start.gain);
  const std::int64_t len = v.clip->data.frames;
  // A looping start past the end wraps round: in a clip of 1000 frames, 2500 begins at 500.
  v.pos = static_cast<double>(start.loop ? start.startFrame % len : std::clamp<std::int64_t>(start.startFrame, 0, len));
  if (start.fadeInFrames > 0) {
    v.fade = 0;
    v.fadeStep = 1.0f / static_cast<float>(start.fadeInFrames);
  }
  it->second.voices++;
  if (spareVoices_.empty()) {
    voices_.emplace(id, v);
  } else {
    // A spare node is given the new id and a fresh Voice, overwriting all that its former voice
    // left behind.
    auto node = std::move(spareVoices_.back());
    spareVoices_.pop_back();
    node.key() = id;
    node.mapped() = v;
    voices_.insert(std::move(node));
  }
  order_.push_back(id);
  return id;
}

void SoftMixer::Stop(VoiceId id, int fadeFrames) {
  std::lock_guard lock(mutex_);
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  Voice& v = it->second;
  const float frames = static_cast<float>(std::max(fadeFrames, kShortFadeFrames));
  // The step is measured from the present fade, so a voice only half faded in, stopped over 100
  // frames, drops 0.005 a frame and still takes the full 100. Steps are negative here, so the
  // smaller one is the faster.
  const float step = -std::max(v.fade, 1e-6f) / frames;
  // A second stop may shorten a fade, never lengthen it.
  if (!v.stopping || step < v.fadeStep) v.fadeStep = step;
  v.stopping = true;
  if (v.paused) v.fade = 0;  // a paused voice is silent already: it ends at once
}

void SoftMixer::SetPaused(VoiceId id, bool paused) {
  std::lock_guard lock(mutex_);
  auto it = voices_.find(id);
  if (it != voices_.end()) it->second.paused = paused;
}

void SoftMixer::Seek(VoiceId id, std::int64_t frame) {
  std::lock_guard lock(mutex_);
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  Voice& v = it->second;
  // Never zero, because Start refuses clips without frames; the modulo below relies on it.
  const std::int64_t len = v.clip->data.frames;
  frame = std::max<std::int64_t>(0, frame);
  v.pos = static_cast<double>(v.loop ? frame % len : std::min(frame, len));
}

void SoftMixer::SetGain(VoiceId id, float gain) {
  std::lock_guard lock(mutex_);
  auto it = voices_.find(id);
  // Only the target moves here; Run walks the real gain toward it by gainStep_ a frame.
  if (it != voices_.end()) it->second.targetGain = std::max(0.0f, gain);
}

void SoftMixer::SetRate(VoiceId id, float rate) {
  std::lock_guard lock(mutex_);
  auto it = voices_.find(id);
  // The new speed applies from the next frame without a ramp. Zero and negative rates are ignored,
  // so a position never runs backward.
  if (it != voices_.end() && rate > 0) it->second.rate = rate;
}

bool SoftMixer::Position(VoiceId id, double& frame) const {
  std::lock_guard lock(mutex_);
  auto it = voices_.find(id);
  if (it == voices_.end()) return false;
  frame = it->second.pos;
  return true;
}

bool SoftMixer::IsPlaying(VoiceId id) const {
  std::lock_guard lock(mutex_);
  return voices_.count(id) > 0;
}

int SoftMixer::VoiceCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(voices_.size());
}

std::vector<SoftMixer::VoiceId> SoftMixer::TakeFinished() {
  std::vector<VoiceId> out;
  TakeFinished(out);
  return out;
}

void SoftMixer::TakeFinished(std::vector<VoiceId>& out) {
  std::lock_guard lock(mutex_);
  out.clear();
  out.swap(finished_);
}

bool SoftMixer::Ramping(const Voice& v) const {
  // While this is true, Run must step frame by frame even without a buffer, so that fades end on
  // the same frame with or without sound.
  return v.gain != v.targetGain || v.fadeStep != 0 || (v.paused ? v.pauseLevel > 0 : v.pauseLevel < 1);
}

// Checks for the end and for a frozen pause come before any movement, so a frozen voice keeps its
// exact position and a fully faded one adds nothing more.
bool SoftMixer::Run(Voice& v, float* out, std::int64_t frames) {
  const std::int64_t len = v.clip->data.frames;
  const std::int16_t* pcm = v.clip->data.pcm.empty() ? nullptr : v.clip->data.pcm.data();
  ClipStream* stream = v.clip->data.stream.get();
  const int ch = v.clip->data.channels == 1 ? 1 : 2;
  // A clip with too few samples for its length counts as having none: its voices advance silently
  // instead of reading past the data.
  const bool hasPcm = stream || (pcm && static_cast<std::int64_t>(v.clip->data.pcm.size()) >= len * ch);
  const double dlen = static_cast<double>(len);
  if (v.clip->pending) return v.stopping;  // waits for its samples; a stop ends it at once
  for (std::int64_t done = 0; done < frames; ++done) {
    if (v.stopping && v.fade <= 0) return true;
    if (v.paused && v.pauseLevel <= 0) return false;  // frozen until resumed
    if ((!out || !hasPcm) && !Ramping(v)) {
      // Nothing audible changes from here on: move the position in one go.
      const double pos = v.pos + static_cast<double>(v.rate) * static_cast<double>(frames - done);
      if (pos >= dlen && !v.loop) return true;
      // A loop may be crossed many times in one jump, and the remainder gives the place: position
      // 900 plus 250 frames in a clip of 1000 lands on 150.
      v.pos = v.loop ? std::fmod(pos, dlen) : pos;
      return false;
    }
    if (v.gain != v.targetGain)
      v.gain = v.gain < v.targetGain ? std::min(v.targetGain, v.gain + gainStep_) : std::max(v.targetGain, v.gain - gainStep_);
    // One step value serves both directions: positive for a fade-in, which clears itself at 1, and
    // negative for a stop, which ends the voice at 0.
    if (v.fadeStep != 0) {
      v.fade += v.fadeStep;
      if (v.fade >= 1) {
        v.fade = 1;
        v.fadeStep = 0;
      } else if (v.fade <= 0) {
        v.fade = 0;
        if (v.stopping) return true;
        v.fadeStep = 0;
      }
    }
    v.pauseLevel = v.paused ? std::max(0.0f, v.pauseLevel - pauseStep_) : std::min(1.0f, v.pauseLevel + pauseStep_);
    if (out && hasPcm) {
      // The position can fall between frames when the rate is not 1, so the two neighbours are
      // blended: samples 10 and 20 at a fraction of 0.25 give 12.5.
      const auto i0 = static_cast<std::int64_t>(v.pos);
      const float frac = static_cast<float>(v.pos - static_cast<double>(i0));
      std::int64_t i1 = i0 + 1;
      // After the last frame a loop blends into its first frame, so the seam is smooth; a single
      // play holds the last frame.
      if (i1 >= len) i1 = v.loop ? 0 : i0;
      // The factor 1/32767 also brings the 16-bit samples back to the float range.
      const float level = v.gain * v.fade * v.pauseLevel * (1.0f / 32767.0f);
      float l0, r0, l1, r1;
      if (stream) {
        const std::int16_t* a = stream->Frame(i0);
        l0 = a[0];
        r0 = a[1];
        const std::int16_t* b = stream->Frame(i1);
        l1 = b[0];
        r1 = b[1];
      } else if (ch == 1) {
        l0 = r0 = pcm[i0];
        l1 = r1 = pcm[i1];
      } else {
        l0 = pcm[i0 * 2];
        r0 = pcm[i0 * 2 + 1];
        l1 = pcm[i1 * 2];
        r1 = pcm[i1 * 2 + 1];
      }
      const float l = l0 + (l1 - l0) * frac;
      const float r = r0 + (r1 - r0) * frac;
      // Voices are summed onto what is there, so Mix has to clear the buffer first, and the total
      // may pass 1.
      out[done * 2] += l * level;
      out[done * 2 + 1] += r * level;
    }
    v.pos += v.rate;
    if (v.pos >= dlen) {
      if (!v.loop) return true;
      // A remainder, not a single subtraction, because a high rate can step over a very short clip
      // more than once.
      v.pos = std::fmod(v.pos, dlen);
    }
  }
  return false;
}

void SoftMixer::ReleaseClip(ClipId id, Clip* clip) {
  // Pairs with the count taken in Start. Erasing destroys the clip, so the pointer must not be
  // used after this.
  clip->voices--;
  if (clip->removed && clip->voices <= 0) clips_.erase(id);
}

void SoftMixer::Finish(VoiceId id, Voice& v) {
  finished_.push_back(id);
  ReleaseClip(v.clipId, v.clip);
}

void SoftMixer::Mix(float* out, int frames) {
  std::lock_guard lock(mutex_);
  if (out) std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
  RunAll(out, frames);
}

void SoftMixer::Advance(std::int64_t frames) {
  if (frames <= 0) return;
  std::lock_guard lock(mutex_);
  RunAll(nullptr, frames);
}

void SoftMixer::RunAll(float* out, std::int64_t frames) {
  bool anyDone = false;
  for (VoiceId id : order_) {
    Voice& v = voices_.at(id);
    if (Run(v, out, frames)) {
      Finish(id, v);
      // The node goes back to the spares for a later Start to reuse. Its id stays in order_ until
      // the loop is over, because erasing there now would upset the iteration.
      spareVoices_.push_back(voices_.extract(id));
      anyDone = true;
    }
  }
  if (anyDone) std::erase_if(order_, [this](VoiceId id) { return voices_.count(id) == 0; });
}

}  // namespace zeve

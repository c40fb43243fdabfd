#pragma once
// The voices every back end shares: clips, playing voices with gain, speed, fades, pause, seek
// and loop, and the end of each voice. The SDL back end mixes them into the device from its audio
// thread; the clock back ends only advance them, so positions and ends follow the same rules
// with or without a sound card. Thread-safe: every call takes the mixer's lock.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Audio/ClipStream.h"

namespace zeve {

// Clips are kept as 16-bit samples: a song is half the size of its float render.
using Pcm16 = std::vector<std::int16_t>;

struct ClipData {
  std::string name;
  std::int64_t frames = 0;  // length at the mixer's sample rate
  Pcm16 pcm;                // interleaved; empty when the back end plays no sound
  int channels = 2;         // 1: one sample a frame for both sides
  std::unique_ptr<ClipStream> stream;  // instead of pcm: read from the sound cache as played
};

// Float samples (-1..1, clipped beyond) as 16-bit.
Pcm16 ToPcm16(const std::vector<float>& pcm);
// Stereo samples whose sides are the same everywhere become one channel (half the memory);
// returns the channel count the samples now have.
int ToMonoIfSame(Pcm16& stereo);
inline float Pcm16ToFloat(std::int16_t s) { return static_cast<float>(s) * (1.0f / 32767.0f); }

struct VoiceStart {
  bool loop = false;
  float gain = 1.0f;
  float rate = 1.0f;  // playback speed; 2 is an octave up
  std::int64_t startFrame = 0;
  int fadeInFrames = 0;
};

class SoftMixer {
 public:
  using ClipId = std::uint32_t;
  using VoiceId = std::uint32_t;

  explicit SoftMixer(int sampleRate = 44100);
  SoftMixer(const SoftMixer&) = delete;
  SoftMixer& operator=(const SoftMixer&) = delete;

  int SampleRate() const { return sampleRate_; }
  double FramesToMs(double frames) const { return frames * 1000.0 / sampleRate_; }
  std::int64_t MsToFrames(double ms) const { return static_cast<std::int64_t>(ms * sampleRate_ / 1000.0); }

  ClipId AddClip(ClipData clip);
  // A clip whose samples are still being made: its voices wait at their start, silent and
  // unmoving, until SetClipSamples hands the samples over (from any thread).
  ClipId AddPendingClip(std::string name, std::int64_t frames);
  void SetClipSamples(ClipId id, Pcm16 pcm, int channels = 2);
  // The same with samples read from a file as they are played (its length must match).
  void SetClipStream(ClipId id, std::unique_ptr<ClipStream> stream);
  bool IsClipPending(ClipId id) const;
  // Voices still playing the clip fade out quickly; the data goes when the last one has.
  void RemoveClip(ClipId id);
  std::int64_t ClipFrames(ClipId id) const;  // 0 for an unknown clip

  VoiceId Start(ClipId clip, const VoiceStart& start);  // 0 when the clip is unknown
  // Fades the voice out over fadeFrames, then it finishes.
  void Stop(VoiceId voice, int fadeFrames);
  void SetPaused(VoiceId voice, bool paused);
  void Seek(VoiceId voice, std::int64_t frame);
  void SetGain(VoiceId voice, float gain);  // reached over a few milliseconds, without clicks
  void SetRate(VoiceId voice, float rate);
  // Frame within the clip; false for a voice that has finished.
  bool Position(VoiceId voice, double& frame) const;
  bool IsPlaying(VoiceId voice) const;
  int VoiceCount() const;
  // Voices that finished (ran out or faded out after Stop) since the last call, in order.
  std::vector<VoiceId> TakeFinished();
  // The same into `out` (cleared first), trading buffers so neither side allocates again.
  void TakeFinished(std::vector<VoiceId>& out);

  // Writes `frames` stereo frames of the mix into out (interleaved), advancing every voice.
  void Mix(float* out, int frames);
  // Moves every voice on by `frames` without producing sound.
  void Advance(std::int64_t frames);

 private:
  struct Clip {
    ClipData data;
    int voices = 0;
    bool removed = false;
    bool pending = false;
  };
  struct Voice {
    ClipId clipId = 0;
    Clip* clip = nullptr;
    double pos = 0;
    float rate = 1;
    bool loop = false;
    bool paused = false;
    bool stopping = false;
    float gain = 1, targetGain = 1;
    float fade = 1, fadeStep = 0;  // fade-in and stop fade
    float pauseLevel = 1;          // ramps to 0 on pause so pausing never clicks
  };

  // Runs one voice for `frames`; out may be null. Returns true when the voice has finished.
  bool Run(Voice& v, float* out, std::int64_t frames);
  void RunAll(float* out, std::int64_t frames);  // caller holds the lock
  bool Ramping(const Voice& v) const;
  void Finish(VoiceId id, Voice& v);
  void ReleaseClip(ClipId id, Clip* clip);

  const int sampleRate_;
  const float gainStep_;   // per frame while a gain change is smoothed
  const float pauseStep_;  // per frame while pausing or resuming
  mutable std::mutex mutex_;
  std::unordered_map<ClipId, Clip> clips_;
  std::unordered_map<VoiceId, Voice> voices_;
  std::vector<std::unordered_map<VoiceId, Voice>::node_type> spareVoices_;  // reused, so starting a voice allocates nothing
  std::vector<VoiceId> order_;  // voices in start order, so mixing is repeatable
  std::vector<VoiceId> finished_;
  ClipId lastClip_ = 0;
  VoiceId lastVoice_ = 0;
};

}  // namespace zeve

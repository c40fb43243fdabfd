#pragma once
// Plain types shared by the audio engine, its back ends and the game's sound managers.
#include <cstdint>
#include <functional>
#include <string_view>

namespace zeve {

// One posted event while it plays; 0 means "nothing was posted".
using PlayingId = std::uint32_t;
inline constexpr PlayingId kInvalidPlayingId = 0;

// Who an event plays on. The game passes a stable id per object (its address is fine while it lives).
using EmitterId = std::uint64_t;
// Events posted by name only play on this built-in emitter.
inline constexpr EmitterId kGlobalEmitter = ~std::uint64_t{0};

// What a poster wants to hear back about its event.
enum AudioPostFlags : std::uint32_t {
  kAudioEndOfEvent = 1u << 0,    // one report when the event stops, ended or stopped
  kAudioDuration = 1u << 1,      // one report with the event's length once it starts
  kAudioPlayPosition = 1u << 2,  // allow GetPlayPosition on this event
};

enum class AudioCallbackType { EndOfEvent, Duration };

struct AudioCallbackInfo {
  AudioCallbackType type = AudioCallbackType::EndOfEvent;
  PlayingId playingId = kInvalidPlayingId;
  std::string_view eventName;  // the project's own name for it, valid while the engine lives
  EmitterId emitter = kGlobalEmitter;
  double durationMs = 0;           // Duration: one pass of the longest sound
  double estimatedDurationMs = 0;  // Duration: what the player will hear, pitch included
  bool looping = false;            // Duration: the event repeats until stopped
};

// Reports are delivered on the main thread, from AudioEngine::RenderAudio.
using AudioCallback = std::function<void(const AudioCallbackInfo&)>;

// Actions that can be run on every instance of an event.
enum class AudioEventAction { Stop, Pause, Resume };

}  // namespace zeve

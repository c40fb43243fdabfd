#pragma once
// The game's audio middleware. Emitters are registered by name; events from the audio project
// are posted on an emitter (or by name on the global one) and report their end, their duration
// and, when asked, their play position. Banks are loaded and unloaded at run time; game
// parameters move bus gains and event pitch; states and switches pick sounds.
//
// Contract:
// - Main thread only. Reports are queued and delivered from RenderAudio; the installed engine
//   is rendered at the start of every frame by the engine's own frame hook (RenderAudioFrame()
//   below), so no game script has to pump it.
// - Every posted event that stops, by itself or by Stop, a bank unload or an action event,
//   gives exactly one end report to a poster that asked for it; stopping an event that has
//   already ended does nothing. Unregistering an emitter stops its events and drops every
//   report still owed to it (its owner is going away); CancelCallbacks drops one event's.
// - Bad names are logged and answered with kInvalidPlayingId or false; nothing throws.
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Engine/Audio/AudioBackend.h"
#include "Engine/Audio/AudioClipCache.h"
#include "Engine/Audio/AudioControls.h"
#include "Engine/Audio/AudioProject.h"
#include "Engine/Audio/ClipLibrary.h"
#include "Engine/Audio/SoftMixer.h"

namespace zeve {

class AudioEngine {
 public:
  explicit AudioEngine(std::unique_ptr<AudioBackend> backend);
  ~AudioEngine();
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  // Opens the back end (falling back to the silent one when it cannot open) and loads the
  // banks marked loadAtStart. The Data/Audio and Assets/Audio folders by default.
  bool Initialize();
  bool Initialize(AudioProject project, ClipLibrary library);

  // --- emitters ---
  bool RegisterEmitter(EmitterId emitter, const std::string& name);
  void UnregisterEmitter(EmitterId emitter);
  bool IsEmitterRegistered(EmitterId emitter) const;

  // --- events ---
  PlayingId PostEvent(const std::string& event, EmitterId emitter, std::uint32_t flags = 0, AudioCallback callback = {});
  PlayingId PostEvent(const std::string& event) { return PostEvent(event, kGlobalEmitter); }
  // fadeMs 0 stops at once (the end report comes at the next RenderAudio).
  void StopPlayingId(PlayingId id, int fadeMs = 0);
  void StopAll(EmitterId emitter);
  // Runs an action on every instance of the event on the emitter (kGlobalEmitter: on all).
  void ExecuteActionOnEvent(const std::string& event, AudioEventAction action, EmitterId emitter, int fadeMs = 0);
  bool Pause(PlayingId id);
  bool Resume(PlayingId id);
  bool Seek(PlayingId id, int positionMs);
  // Position within the event's sound, in ms; needs kAudioPlayPosition at post.
  bool GetPlayPosition(PlayingId id, int& positionMs) const;
  bool IsPlaying(PlayingId id) const { return instances_.count(id) > 0; }
  void CancelCallbacks(PlayingId id);

  // --- banks ---
  // Counted: each load needs its unload. Unloading stops the bank's events (with reports).
  bool LoadBank(const std::string& bank);
  bool UnloadBank(const std::string& bank);
  bool IsBankLoaded(const std::string& bank) const;

  // --- game parameters, states and switches ---
  bool SetGlobalParameter(const std::string& name, float value);
  bool GetGlobalParameter(const std::string& name, float& value) const { return controls_.GetParameter(name, value); }
  bool SetState(const std::string& group, const std::string& state);
  bool SetSwitch(const std::string& group, const std::string& value, EmitterId emitter);

  // --- the frame ---
  void RenderAudio();
  void WakeupFromSuspend();
  void Suspend();

  AudioBackend& Backend() { return *backend_; }
  SoftMixer& Mixer() { return *mixer_; }
  AudioClipCache& Clips() { return *clips_; }
  const AudioProject& Project() const { return project_; }
  const AudioControls& Controls() const { return controls_; }

  // The engine the game talks to. Get() makes a silent one over Data/Audio when none is installed.
  // InstallDefault is the game's start-up call: the sound card through SDL2_mixer, or the silent
  // back end for headless runs and whenever the card cannot be opened. Uninstall before SDL_Quit.
  static AudioEngine& InstallDefault(bool headless);
  static void Install(std::unique_ptr<AudioEngine> engine);
  static AudioEngine& Get();
  static AudioEngine* Current();
  static void Uninstall();

 private:
  struct Instance {
    PlayingId id = kInvalidPlayingId;
    const AudioEventDef* def = nullptr;
    EmitterId emitter = kGlobalEmitter;
    std::uint32_t flags = 0;
    AudioCallback callback;
    std::vector<SoftMixer::VoiceId> voices;
    float pitchJitter = 0;
    bool stopping = false;
  };
  struct Report {
    AudioCallback callback;
    AudioCallbackInfo info;
  };

  // Fills chosenClips_ with the event's sounds for this post.
  void ChooseClips(const AudioEventDef& def, EmitterId emitter);
  PlayingId NewInstance(const AudioEventDef& def, EmitterId emitter, std::uint32_t flags, AudioCallback cb);
  void RunAction(const AudioEventDef& def, EmitterId emitter);
  void Stop(Instance& inst, int fadeMs);
  bool SetPaused(PlayingId id, bool paused);
  void End(PlayingId id);  // queues the end report and forgets the instance
  void SetOwner(SoftMixer::VoiceId voice, PlayingId id);
  void ForgetOwner(SoftMixer::VoiceId voice);
  void ApplyGains();
  float VoiceRate(const Instance& inst) const;
  std::string EmitterName(EmitterId emitter) const;
  void Record(AudioCall::Kind kind, const std::string& name, PlayingId id = 0, double value = 0, std::string detail = {},
              EmitterId emitter = kGlobalEmitter);

  // Declared so the clip worker stops before the mixer goes, and the mixer outlives the device.
  AudioProject project_;
  ClipLibrary library_;
  std::unique_ptr<SoftMixer> mixer_;
  std::unique_ptr<AudioBackend> backend_;
  std::unique_ptr<AudioClipCache> clips_;
  AudioControls controls_;
  bool initialized_ = false;
  bool suspended_ = false;

  std::map<EmitterId, std::string> emitters_;
  std::map<std::string, int> bankLoads_;
  std::map<PlayingId, Instance> instances_;
  std::map<SoftMixer::VoiceId, PlayingId> voiceOwner_;
  // Map nodes of ended events and voices, reused so that posting allocates nothing in play.
  std::vector<std::map<PlayingId, Instance>::node_type> spareInstances_;
  std::vector<std::map<SoftMixer::VoiceId, PlayingId>::node_type> spareOwners_;
  std::vector<const std::string*> chosenClips_;
  std::vector<SoftMixer::VoiceId> finishedVoices_;
  std::vector<Report> reports_;
  std::vector<Report> delivering_;  // the batch RenderAudio is sending out
  bool inDelivery_ = false;
  std::vector<PlayingId> cancelled_;  // reports dropped while a batch is being delivered
  std::vector<EmitterId> cancelledEmitters_;
  PlayingId lastId_ = 0;
  std::mt19937 rng_;  // sound variations; kept apart from the game's generator
};

// Wakes and renders the installed engine; the frame loop calls it at the start of each frame.
// Another call in the same frame only delivers reports queued since (frame time is not added twice).
void RenderAudioFrame();

}  // namespace zeve

/*
 * Turns posted events into mixer voices and tells listeners how long they last and when they end.
 * PostEvent checks the event, its emitter and its bank, then NewInstance picks clips, starts their
 * voices and files the instance under a new playing id. voiceOwner_ leads from a voice back to its
 * instance, so RenderAudio can end an instance once its last voice finishes. Callbacks do not run
 * where things happen: they wait in reports_ and go out from RenderAudio. Initialize comes first,
 * then emitters must be registered and banks loaded before their events can be posted.
 */
#include "Engine/Audio/AudioEngine.h"

#include <algorithm>

#include "Engine/Audio/Synth/Dsp.h"
#include "Engine/Audio/SdlMixerBackend.h"
#include "Engine/Audio/SilentAudioBackend.h"
#include "Engine/Core/EngineState.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"

namespace zeve {

namespace {
struct State {
  std::unique_ptr<AudioEngine> engine;
  bool attached = false;  // to the frame loop's poll hook, which keeps it for the process
  // Leaves attached as it is: the hook is still registered, and clearing the flag would add it a
  // second time.
  void Reset() { engine.reset(); }
};
State& S() { return EngineState::Of<State>(); }
std::unique_ptr<AudioEngine>& Slot() { return S().engine; }
// Above zero, so Stop takes its fading path and the instances end later, through RenderAudio.
constexpr int kUnloadFadeMs = 30;
}  // namespace

// Without a back end the silent one is used. The generator starts from the run's seed, so the same
// seed and the same order of posts give the same random clips and pitch jitter.
AudioEngine::AudioEngine(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<SilentAudioBackend>()),
      rng_(static_cast<std::mt19937::result_type>(Random::CurrentSeed() ^ 0xA0D10u)) {}

// The back end closes first, while the mixer it was opened on still exists. The clip cache goes
// next, because renders under way still use the mixer and the library.
AudioEngine::~AudioEngine() {
  if (backend_) backend_->Close();
  clips_.reset();
}

bool AudioEngine::Initialize() {
  AudioProject project;
  ClipLibrary library;
  const bool ok = project.LoadFolder(Paths::DataPath("Audio"));
  library.Load(Paths::DataPath("Audio"), Paths::AssetPath("Audio"));
  // The engine is started even when the project did not load fully; ok is tested last and affects
  // just the result.
  return Initialize(std::move(project), std::move(library)) && ok;
}

bool AudioEngine::Initialize(AudioProject project, ClipLibrary library) {
  if (initialized_) {
    Log::Warning("Audio: the engine is already initialized");
    return false;
  }
  project_ = std::move(project);
  library_ = std::move(library);
  // Needed before Open, which takes the mixer, and before the clip cache, which keeps a reference
  // to it.
  mixer_ = std::make_unique<SoftMixer>(project_.sampleRate);
  if (!backend_->Open(*mixer_)) {
    Log::Warning(std::string("Audio: the ") + backend_->Name() + " back end did not open; the game runs silent");
    backend_ = std::make_unique<SilentAudioBackend>();
    backend_->Open(*mixer_);
  }
  // Made after the back end is settled, since a fall back to the silent one can change the answer
  // of NeedsSamples. Megabytes become bytes by the shift, 64 giving 67108864, and the cast comes
  // first so that 4096 does not overflow 32 bits.
  clips_ = std::make_unique<AudioClipCache>(
      *mixer_, library_, backend_->NeedsSamples(),
      SoundCache(SoundCache::DefaultFolder(), std::uint64_t(project_.songCacheMegabytes) << 20));
  controls_.Reset(project_);
  // Room for a busy scene's sounds up front, so a new high of sounds at once allocates nothing.
  constexpr PlayingId kSpareNodes = 512;  // a busy café day has over 250 sounds at once
  spareInstances_.reserve(kSpareNodes * 2);
  spareOwners_.reserve(kSpareNodes * 2);
  chosenClips_.reserve(8);
  finishedVoices_.reserve(kSpareNodes);
  reports_.reserve(kSpareNodes);
  delivering_.reserve(kSpareNodes);
  {
    // These maps exist just to allocate nodes. Extracted nodes keep their memory and can be given
    // another key, so later inserts into instances_ and voiceOwner_ need no allocation while
    // spares last.
    std::map<PlayingId, Instance> instances;
    std::map<SoftMixer::VoiceId, PlayingId> owners;
    for (PlayingId i = 1; i <= kSpareNodes; ++i) {
      instances.try_emplace(i).first->second.voices.reserve(2);
      owners.try_emplace(i);
    }
    while (!instances.empty()) spareInstances_.push_back(instances.extract(instances.begin()));
    while (!owners.empty()) spareOwners_.push_back(owners.extract(owners.begin()));
  }
  emitters_[kGlobalEmitter] = "Global";
  // Set before the banks load, because LoadBank refuses to work on an engine that is not
  // initialized.
  initialized_ = true;
  for (const AudioBankDef& b : project_.banks)
    if (b.loadAtStart) LoadBank(b.name);
  return true;
}

bool AudioEngine::RegisterEmitter(EmitterId emitter, const std::string& name) {
  if (emitter == kGlobalEmitter) return true;
  // Registering an id again replaces its name. This comes before Record, which looks the name up
  // in emitters_.
  emitters_[emitter] = name;
  Record(AudioCall::Kind::RegisterEmitter, name, 0, 0, {}, emitter);
  return true;
}

void AudioEngine::UnregisterEmitter(EmitterId emitter) {
  if (emitter == kGlobalEmitter || !emitters_.count(emitter)) return;
  // Ids are gathered first because stopping without a fade removes the instance from the map being
  // walked. Other methods here do the same.
  std::vector<PlayingId> ids;
  for (const auto& [id, inst] : instances_)
    if (inst.emitter == emitter) ids.push_back(id);
  for (PlayingId id : ids) {
    // Callbacks go before the stop, so End finds none and queues no end report for an emitter that
    // is going away.
    CancelCallbacks(id);
    Stop(instances_.at(id), 0);
  }
  // Reports already queued for the emitter (an event stopped just before) go too.
  std::erase_if(reports_, [emitter](const Report& r) { return r.info.emitter == emitter; });
  cancelledEmitters_.push_back(emitter);
  // While the emitter is still in emitters_, or the record would show "?" in place of its name.
  Record(AudioCall::Kind::UnregisterEmitter, "", 0, 0, {}, emitter);
  controls_.ForgetEmitter(emitter);
  emitters_.erase(emitter);
}

bool AudioEngine::IsEmitterRegistered(EmitterId emitter) const { return emitters_.count(emitter) > 0; }

PlayingId AudioEngine::PostEvent(const std::string& event, EmitterId emitter, std::uint32_t flags, AudioCallback callback) {
  if (!initialized_) {
    Log::Error("Audio: event \"" + event + "\" posted before the engine was initialized");
    return kInvalidPlayingId;
  }
  const AudioEventDef* def = project_.FindEvent(event);
  if (!def) {
    Log::Error("Audio: unknown event \"" + event + "\"; add it to a bank under Data/Audio/Banks/");
    return kInvalidPlayingId;
  }
  if (!emitters_.count(emitter)) {
    Log::Error("Audio: event \"" + event + "\" posted on an emitter that is not registered; register it first");
    return kInvalidPlayingId;
  }
  if (!IsBankLoaded(def->bank)) {
    Log::Error("Audio: event \"" + event + "\" needs bank \"" + def->bank + "\", which is not loaded");
    return kInvalidPlayingId;
  }
  // The instance keeps a pointer to this definition. That holds because project_ is filled once, a
  // second Initialize being refused.
  return NewInstance(*def, emitter, flags, std::move(callback));
}

// Layers up to three sources: every entry of clips, one drawn from random, and the list matching
// the current state or switch. With clips {a}, random {b, c} and a matching case {d}, the result
// is a, then b or c, then d. A value without a case uses defaultCase. The list holds pointers into
// the definition, so no strings are copied.
void AudioEngine::ChooseClips(const AudioEventDef& def, EmitterId emitter) {
  const AudioEventContent& c = def.content;
  chosenClips_.clear();
  for (const std::string& clip : c.clips) chosenClips_.push_back(&clip);
  // The distribution includes both ends, hence size - 1; on an empty list that would wrap round to
  // a huge index.
  if (!c.random.empty())
    chosenClips_.push_back(&c.random[std::uniform_int_distribution<size_t>(0, c.random.size() - 1)(rng_)]);
  if (!c.selectorGroup.empty()) {
    const std::string value = c.selectorIsState ? controls_.State(c.selectorGroup) : controls_.Switch(c.selectorGroup, emitter);
    auto it = c.cases.find(value);
    const auto& pick = it != c.cases.end() ? it->second : c.defaultCase;
    for (const std::string& clip : pick) chosenClips_.push_back(&clip);
  }
}

// Every voice an instance starts needs an entry here, or RenderAudio could not tell whose voice
// finished.
void AudioEngine::SetOwner(SoftMixer::VoiceId voice, PlayingId id) {
  if (spareOwners_.empty()) {
    voiceOwner_[voice] = id;
    return;
  }
  auto node = std::move(spareOwners_.back());
  spareOwners_.pop_back();
  node.key() = voice;
  node.mapped() = id;
  voiceOwner_.insert(std::move(node));
}

void AudioEngine::ForgetOwner(SoftMixer::VoiceId voice) {
  if (auto node = voiceOwner_.extract(voice)) spareOwners_.push_back(std::move(node));
}

PlayingId AudioEngine::NewInstance(const AudioEventDef& def, EmitterId emitter, std::uint32_t flags, AudioCallback cb) {
  // Callers read kInvalidPlayingId as a failed post, so the counter steps over it.
  if (++lastId_ == kInvalidPlayingId) ++lastId_;
  // A reused node keeps its voice list's room.
  std::map<PlayingId, Instance>::node_type node;
  if (spareInstances_.empty()) {
    std::map<PlayingId, Instance> fresh;
    fresh.try_emplace(lastId_);
    node = fresh.extract(lastId_);
  } else {
    node = std::move(spareInstances_.back());
    spareInstances_.pop_back();
    std::vector<SoftMixer::VoiceId> voices = std::move(node.mapped().voices);
    voices.clear();
    // Wipes what the last instance left, such as its stopping flag and pitch jitter, so nothing
    // carries over into the new one.
    node.mapped() = Instance{};
    node.mapped().voices = std::move(voices);
  }
  node.key() = lastId_;
  Instance& inst = node.mapped();
  inst.id = lastId_;
  inst.def = &def;
  inst.emitter = emitter;
  inst.flags = flags;
  inst.callback = std::move(cb);
  if (def.action != AudioEventDef::Action::Play) {
    Record(AudioCall::Kind::Post, def.name, inst.id, 0, {}, emitter);
    // Runs before this instance is in the map, so an action cannot find itself among its targets.
    // The instance is then filed and ended straight away, which gives its listener an end report
    // like any other event's.
    RunAction(def, emitter);
    const PlayingId id = inst.id;
    instances_.insert(std::move(node));
    End(id);
    return id;
  }
  // Drawn once and kept in the instance, so a later ApplyGains changes the rate without rolling a
  // new jitter.
  if (def.pitchJitter > 0) inst.pitchJitter = std::uniform_real_distribution<float>(-def.pitchJitter, def.pitchJitter)(rng_);
  const float gain = def.volume * controls_.EventGain(def.name) * controls_.BusGain(def.bus);
  const float rate = VoiceRate(inst);
  // The event lasts as long as its longest clip: clips of 1000 and 3000 frames count as 3000.
  std::int64_t longest = 0;
  std::string chosen;  // only for a back end that keeps calls
  const bool keepCalls = backend_->KeepsCalls();
  ChooseClips(def, emitter);
  for (const std::string* name : chosenClips_) {
    const std::string& clip = *name;
    const SoftMixer::ClipId cid = clips_->Find(clip);
    if (!cid) {
      Log::Warning("Audio: event \"" + def.name + "\" has no sound \"" + clip + "\" loaded");
      continue;
    }
    // Has to happen before Start: a short sound is not rendered until a play asks for it.
    clips_->Prepare(cid);
    VoiceStart start;
    start.loop = def.loop;
    start.gain = gain;
    start.rate = rate;
    start.fadeInFrames = static_cast<int>(mixer_->MsToFrames(def.fadeInMs));
    if (SoftMixer::VoiceId v = mixer_->Start(cid, start)) {
      inst.voices.push_back(v);
      SetOwner(v, inst.id);
      longest = std::max(longest, mixer_->ClipFrames(cid));
      if (keepCalls) chosen += (chosen.empty() ? "" : ",") + clip;
    }
  }
  const PlayingId id = inst.id;
  // Recorded after the loop, when the chosen clips are known.
  Record(AudioCall::Kind::Post, def.name, id, 0, chosen, emitter);
  if ((flags & kAudioDuration) && inst.callback) {
    AudioCallbackInfo info;
    info.type = AudioCallbackType::Duration;
    info.playingId = id;
    info.eventName = def.name;
    info.emitter = emitter;
    info.durationMs = mixer_->FramesToMs(static_cast<double>(longest));
    // A faster rate shortens the sound: 1000 ms at rate 2 is estimated at 500 ms, while durationMs
    // stays at 1000.
    info.estimatedDurationMs = info.durationMs / rate;
    info.looping = def.loop;
    // The callback is copied here, since End still needs it for the end report.
    reports_.push_back({inst.callback, std::move(info)});
  }
  const bool silent = inst.voices.empty();
  instances_.insert(std::move(node));
  // With no voice started, none would ever finish, so the event ends now and its listener still
  // hears of it.
  if (silent) End(id);
  return id;
}

void AudioEngine::RunAction(const AudioEventDef& def, EmitterId emitter) {
  const AudioEventAction action = def.action == AudioEventDef::Action::Stop    ? AudioEventAction::Stop
                                  : def.action == AudioEventDef::Action::Pause ? AudioEventAction::Pause
                                                                               : AudioEventAction::Resume;
  // kGlobalEmitter matches instances on every emitter, so allEmitters widens the action beyond the
  // emitter it was posted on.
  ExecuteActionOnEvent(def.target, action, def.allEmitters ? kGlobalEmitter : emitter, def.fadeOutMs);
}

void AudioEngine::ExecuteActionOnEvent(const std::string& event, AudioEventAction action, EmitterId emitter, int fadeMs) {
  std::vector<PlayingId> ids;
  for (const auto& [id, inst] : instances_)
    if (inst.def->name == event && (emitter == kGlobalEmitter || inst.emitter == emitter)) ids.push_back(id);
  for (PlayingId id : ids) {
    if (action == AudioEventAction::Stop) StopPlayingId(id, fadeMs);
    if (action == AudioEventAction::Pause) Pause(id);
    if (action == AudioEventAction::Resume) Resume(id);
  }
}

// Without a fade the instance is gone when this returns, and the reference passed in must not be
// used again. With a fade it stays until the mixer reports its voices finished.
void AudioEngine::Stop(Instance& inst, int fadeMs) {
  const int frames = fadeMs > 0 ? static_cast<int>(mixer_->MsToFrames(fadeMs)) : 0;
  for (SoftMixer::VoiceId v : inst.voices) mixer_->Stop(v, frames);
  if (fadeMs <= 0)
    End(inst.id);
  else
    inst.stopping = true;
}

void AudioEngine::StopPlayingId(PlayingId id, int fadeMs) {
  auto it = instances_.find(id);
  if (it == instances_.end()) return;  // ended already: no second report
  Record(AudioCall::Kind::Stop, it->second.def->name, id, fadeMs);
  Stop(it->second, fadeMs);
}

void AudioEngine::StopAll(EmitterId emitter) {
  std::vector<PlayingId> ids;
  for (const auto& [id, inst] : instances_)
    if (emitter == kGlobalEmitter || inst.emitter == emitter) ids.push_back(id);
  for (PlayingId id : ids) StopPlayingId(id, 0);
}

// The one way out for an instance. It drops the voice owners first, so that a voice the mixer
// reports later is ignored, then queues the end report and puts the node back among the spares. An
// unknown id does nothing.
void AudioEngine::End(PlayingId id) {
  auto it = instances_.find(id);
  if (it == instances_.end()) return;
  Instance& inst = it->second;
  for (SoftMixer::VoiceId v : inst.voices) ForgetOwner(v);
  if ((inst.flags & kAudioEndOfEvent) && inst.callback) {
    AudioCallbackInfo info;
    info.type = AudioCallbackType::EndOfEvent;
    info.playingId = id;
    info.eventName = inst.def->name;
    info.emitter = inst.emitter;
    // Moving the callback is fine here, as this is the last report the instance makes.
    reports_.push_back({std::move(inst.callback), std::move(info)});
  }
  auto node = instances_.extract(it);
  node.mapped().callback = nullptr;  // what it holds goes now, not when the node is reused
  spareInstances_.push_back(std::move(node));
}

bool AudioEngine::Pause(PlayingId id) { return SetPaused(id, true); }
bool AudioEngine::Resume(PlayingId id) { return SetPaused(id, false); }

bool AudioEngine::SetPaused(PlayingId id, bool paused) {
  auto it = instances_.find(id);
  if (it == instances_.end()) return false;
  Record(paused ? AudioCall::Kind::Pause : AudioCall::Kind::Resume, it->second.def->name, id);
  for (SoftMixer::VoiceId v : it->second.voices) mixer_->SetPaused(v, paused);
  return true;
}

bool AudioEngine::Seek(PlayingId id, int positionMs) {
  auto it = instances_.find(id);
  if (it == instances_.end()) return false;
  Record(AudioCall::Kind::Seek, it->second.def->name, id, positionMs);
  // A negative position goes to the start: -200 is treated as 0, though the record above keeps the
  // value asked for.
  for (SoftMixer::VoiceId v : it->second.voices) mixer_->Seek(v, mixer_->MsToFrames(std::max(0, positionMs)));
  return true;
}

bool AudioEngine::GetPlayPosition(PlayingId id, int& positionMs) const {
  auto it = instances_.find(id);
  if (it == instances_.end()) return false;
  if (!(it->second.flags & kAudioPlayPosition)) {
    Log::Warning("Audio: \"" + it->second.def->name + "\" was posted without kAudioPlayPosition; its position is not kept");
    return false;
  }
  double frame = 0;
  // The first voice speaks for the whole event, so with several clips the position is that of the
  // first one still playing.
  if (it->second.voices.empty() || !mixer_->Position(it->second.voices.front(), frame)) return false;
  positionMs = static_cast<int>(mixer_->FramesToMs(frame));
  return true;
}

// Covers three places a report can come from: the live instance, the queue for the next frame, and
// the batch being delivered now. The last is out of reach here, so the id is noted for RenderAudio
// to skip.
void AudioEngine::CancelCallbacks(PlayingId id) {
  if (auto it = instances_.find(id); it != instances_.end()) it->second.callback = {};
  std::erase_if(reports_, [id](const Report& r) { return r.info.playingId == id; });
  cancelled_.push_back(id);
}

bool AudioEngine::LoadBank(const std::string& bank) {
  const AudioBankDef* def = project_.FindBank(bank);
  if (!initialized_ || !def) {
    Log::Error("Audio: unknown bank \"" + bank + "\"; add Data/Audio/Banks/" + bank + ".json");
    return false;
  }
  Record(AudioCall::Kind::LoadBank, bank);
  // Loads are counted: the first acquires the clips, later ones raise the count, and it takes as
  // many unloads to let the clips go.
  if (++bankLoads_[bank] > 1) return true;
  for (const std::string& e : def->events)
    for (const std::string& clip : AudioProject::ClipsOf(*project_.FindEvent(e))) clips_->Acquire(clip);
  return true;
}

bool AudioEngine::UnloadBank(const std::string& bank) {
  auto it = bankLoads_.find(bank);
  if (it == bankLoads_.end()) {
    Log::Warning("Audio: bank \"" + bank + "\" is not loaded; nothing to unload");
    return false;
  }
  Record(AudioCall::Kind::UnloadBank, bank);
  if (--it->second > 0) return true;
  bankLoads_.erase(it);
  std::vector<PlayingId> ids;
  // Instances already fading are left alone, so a longer fade is not cut to the unload fade.
  for (const auto& [id, inst] : instances_)
    if (inst.def->bank == bank && !inst.stopping) ids.push_back(id);
  for (PlayingId id : ids) Stop(instances_.at(id), kUnloadFadeMs);
  const AudioBankDef* def = project_.FindBank(bank);
  for (const std::string& e : def->events)
    for (const std::string& clip : AudioProject::ClipsOf(*project_.FindEvent(e))) clips_->Release(clip);
  return true;
}

bool AudioEngine::IsBankLoaded(const std::string& bank) const { return bankLoads_.count(bank) > 0; }

bool AudioEngine::SetGlobalParameter(const std::string& name, float value) {
  if (!controls_.SetParameter(name, value)) return false;
  float applied = value;
  // Reads back the clamped value, so the record shows what took effect: 1.4 on a range of 0 to 1
  // is recorded as 1.
  controls_.GetParameter(name, applied);
  Record(AudioCall::Kind::SetParameter, name, 0, applied);
  ApplyGains();
  return true;
}

// Affects later posts through ChooseClips; sounds already playing keep the clips they started
// with.
bool AudioEngine::SetState(const std::string& group, const std::string& state) {
  if (!controls_.SetState(group, state)) return false;
  Record(AudioCall::Kind::SetState, group, 0, 0, state);
  return true;
}

bool AudioEngine::SetSwitch(const std::string& group, const std::string& value, EmitterId emitter) {
  if (!emitters_.count(emitter)) {
    Log::Error("Audio: switch \"" + group + "\" set on an emitter that is not registered");
    return false;
  }
  if (!controls_.SetSwitch(group, value, emitter)) return false;
  Record(AudioCall::Kind::SetSwitch, group, 0, 0, value, emitter);
  return true;
}

// Adds up in semitones and converts once: a pitch of 2, a jitter of -0.5 and a parameter giving
// 1.5 make 3 semitones.
float AudioEngine::VoiceRate(const Instance& inst) const {
  return dsp::SemitonesToRatio(inst.def->pitch + inst.pitchJitter + controls_.EventPitch(inst.def->name));
}

// Uses the same formulas as NewInstance, and the two must stay alike, or sounds would jump in
// level or pitch at the first parameter change.
void AudioEngine::ApplyGains() {
  for (const auto& [id, inst] : instances_) {
    const float gain = inst.def->volume * controls_.EventGain(inst.def->name) * controls_.BusGain(inst.def->bus);
    const float rate = VoiceRate(inst);
    for (SoftMixer::VoiceId v : inst.voices) {
      mixer_->SetGain(v, gain);
      mixer_->SetRate(v, rate);
    }
  }
}

void AudioEngine::RenderAudio() {
  if (!initialized_) return;
  backend_->Update();
  mixer_->TakeFinished(finishedVoices_);
  for (SoftMixer::VoiceId v : finishedVoices_) {
    auto owner = voiceOwner_.find(v);
    // No owner means the instance already ended, for example by a stop without a fade.
    if (owner == voiceOwner_.end()) continue;
    const PlayingId id = owner->second;
    ForgetOwner(v);
    // Safe to look up with at, because End removes an instance's owners together with the
    // instance.
    Instance& inst = instances_.at(id);
    std::erase(inst.voices, v);
    if (inst.voices.empty()) End(id);
  }
  // Listeners may post, stop or cancel while reports go out; new reports wait for the next frame.
  // The two report lists trade buffers, so delivering allocates nothing (a nested call, from a
  // listener, uses a list of its own).
  std::vector<Report> nested;
  const bool outer = !inDelivery_;
  std::vector<Report>& batch = outer ? delivering_ : nested;
  batch.clear();
  batch.swap(reports_);
  inDelivery_ = true;
  // Cancels made before this point already took their reports out of the queue. Clearing the notes
  // keeps an emitter id registered again since then from losing its new reports.
  cancelled_.clear();
  cancelledEmitters_.clear();
  for (Report& r : batch) {
    // Checked for each report, because a listener earlier in the batch may have cancelled this one
    // a moment ago.
    if (std::find(cancelled_.begin(), cancelled_.end(), r.info.playingId) != cancelled_.end()) continue;
    if (std::find(cancelledEmitters_.begin(), cancelledEmitters_.end(), r.info.emitter) != cancelledEmitters_.end()) continue;
    if (r.callback) r.callback(r.info);
  }
  cancelled_.clear();
  cancelledEmitters_.clear();
  if (outer) {
    inDelivery_ = false;
    // Lets go of the callbacks and whatever they hold now, while the buffer stays for the next
    // frame.
    delivering_.clear();
  }
}

void AudioEngine::WakeupFromSuspend() {
  if (!suspended_) return;
  suspended_ = false;
  backend_->Wakeup();
}

// Lasts until the next RenderAudioFrame, which wakes the back end before it renders. The flag
// keeps repeated calls from reaching the back end twice.
void AudioEngine::Suspend() {
  if (suspended_) return;
  suspended_ = true;
  backend_->Suspend();
}

std::string AudioEngine::EmitterName(EmitterId emitter) const {
  auto it = emitters_.find(emitter);
  return it == emitters_.end() ? "?" : it->second;
}

void AudioEngine::Record(AudioCall::Kind kind, const std::string& name, PlayingId id, double value, std::string detail,
                         EmitterId emitter) {
  if (!backend_->KeepsCalls()) return;  // a frame's parameter sweeps would build strings for nothing
  AudioCall call;
  call.kind = kind;
  call.name = name;
  call.playingId = id;
  call.value = value;
  call.detail = std::move(detail);
  call.emitter = EmitterName(emitter);
  backend_->Record(call);
}

AudioEngine& AudioEngine::InstallDefault(bool headless) {
  std::unique_ptr<AudioBackend> backend;
  if (headless)  // a headless run steps faster than real time: its sound follows the frames
    backend = std::make_unique<SilentAudioBackend>(SilentAudioBackend::Clock::Frame);
  else
    backend = std::make_unique<SdlMixerBackend>();
  auto engine = std::make_unique<AudioEngine>(std::move(backend));
  engine->Initialize();
  Slot() = std::move(engine);
  return *Slot();
}

namespace {
// The installed engine renders at the start of every frame, so its reports reach every scene
// whatever scripts it holds; a script's own RenderAudioFrame call adds no time.
void AttachToFrameLoop() {
  bool& attached = S().attached;
  if (attached) return;
  attached = true;
  // The hook looks up the current engine each time it runs, so it follows a replacement and does
  // nothing after Uninstall.
  Runtime::PollHook().Add([] { RenderAudioFrame(); });
}
}  // namespace

void AudioEngine::Install(std::unique_ptr<AudioEngine> engine) {
  Slot() = std::move(engine);
  AttachToFrameLoop();
}

// Never returns without an engine: if none is there, also after Uninstall, a silent one is started
// from the project's data. Current is the call that may return null.
AudioEngine& AudioEngine::Get() {
  if (!Slot()) {
    Log::Info("Audio: no engine installed; starting the silent one");
    auto engine = std::make_unique<AudioEngine>(std::make_unique<SilentAudioBackend>());
    engine->Initialize();
    Slot() = std::move(engine);
    AttachToFrameLoop();
  }
  return *Slot();
}

AudioEngine* AudioEngine::Current() { return Slot().get(); }

void AudioEngine::Uninstall() { Slot().reset(); }

void RenderAudioFrame() {
  if (AudioEngine* e = AudioEngine::Current()) {
    e->WakeupFromSuspend();
    e->RenderAudio();
  }
}

}  // namespace zeve

/*
 * Plays one looped ambience per season and drives a global audio parameter that fades it.
 * AmbientPlay starts the Switch routine, which lowers the parameter to 0 over several frames,
 * swaps bank and event, and then hands the parameter back to Update, which moves it toward
 * targetRTPC. The flag canUpdateRTPC decides which of the two owns currentRTPC, so they never
 * change it in the same phase.
 */
#include "Scripts/Audio/SonavoAmbientController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Scripts/Audio/SonavoEmitter.h"
#include "Scripts/Save/SaveSystem.h"

ZEVE_REGISTER_COMPONENT(SonavoAmbientController);

void from_json(const nlohmann::json& j, SonavoAmbientController::SeasonEventPair& p) {
  if (j.contains("season")) {
    const auto& s = j["season"];
    p.season = s.is_number_integer() ? static_cast<SonavoAmbientController::Season>(s.get<int>())
                                     : s.get<SonavoAmbientController::Season>();
  }
  p.ambientEvent = j.value("ambientEvent", "");
  p.soundBank = j.value("soundBank", "");
}

void SonavoAmbientController::Awake() {
  Singleton::Awake();
  SonavoEmitter::Register(gameObject());
  seasonMap.clear();
  for (const SeasonEventPair& p : seasonEvents) seasonMap[p.season] = p;  // a repeated season keeps the later pair
}

void SonavoAmbientController::Start() { AmbientPlay(startSeason); }

void SonavoAmbientController::Update() {
  if (!canUpdateRTPC) return;
  const float step = rtpcLerpSpeed * zeve::Time::deltaTime;
  // Lands exactly on the target once the gap is no larger than one step, which prevents swinging
  // around it. At speed 1 and a 0.02 second frame, 0.99 goes straight to 1, while 0.5 goes to
  // 0.52.
  currentRTPC = std::abs(targetRTPC - currentRTPC) <= step ? targetRTPC
                : currentRTPC < targetRTPC                 ? currentRTPC + step
                                                           : currentRTPC - step;
  SetParameter();
}

void SonavoAmbientController::OnDestroy() {
  // The engine may already be gone at shutdown, so it is asked for with Current and the audio
  // calls are skipped when it is null.
  if (zeve::AudioEngine* audio = zeve::AudioEngine::Current()) {
    if (currentPlayingID != 0) audio->StopPlayingId(currentPlayingID);
    if (!currentBank.empty()) audio->UnloadBank(currentBank);
  }
  currentPlayingID = 0;
  currentBank.clear();
  SonavoEmitter::Unregister(gameObject());
  Singleton::OnDestroy();
}

void SonavoAmbientController::SetParameter() {
  zeve::AudioEngine& audio = zeve::AudioEngine::Get();
  // Called every frame: a value the engine already holds would only recompute every voice's gain.
  float held = 0;
  if (audio.GetGlobalParameter(ambientRTPC, held) && held == currentRTPC) return;
  audio.SetGlobalParameter(ambientRTPC, currentRTPC);
}

void SonavoAmbientController::AmbientPlay(Season season) {
  // Asking for the season that is already playing also restarts the fade and the loop.
  if (switching_ != 0) StopCoroutine(switching_);
  switching_ = StartCoroutine(Switch(season));
  if (Save::SaveSystem::IsShowDebug) zeve::Log::Info(std::string("Season Ambient") + SeasonName(season));
}

zeve::Routine SonavoAmbientController::Switch(Season season) {
  // If this routine is stopped during the fade, the flag stays false until the routine that
  // replaces it finishes.
  canUpdateRTPC = false;
  while (currentRTPC > 0) {
    // At exit speed 4 a full fade from 1 takes a quarter of a second. The clamp to 0 ends the
    // loop, and at the first start the value is already 0, so nothing waits.
    currentRTPC = std::max(0.0f, currentRTPC - rtpcExitSpeed * zeve::Time::deltaTime);
    SetParameter();
    co_await zeve::NextFrame{};
  }
  zeve::AudioEngine& audio = zeve::AudioEngine::Get();
  if (currentPlayingID != 0) audio.StopPlayingId(currentPlayingID);
  currentPlayingID = 0;
  // Forgotten once unloaded, so a season without a bank never unloads it a second time.
  if (!currentBank.empty()) audio.UnloadBank(currentBank);
  currentBank.clear();
  auto it = seasonMap.find(season);
  if (it != seasonMap.end()) {
    // The bank is remembered only if it loaded, so each unload matches a successful load. It comes
    // before the post because the event may live in it.
    if (!it->second.soundBank.empty() && audio.LoadBank(it->second.soundBank)) currentBank = it->second.soundBank;
    currentPlayingID = audio.PostEvent(it->second.ambientEvent, SonavoEmitter::Of(gameObject()));
    // The new loop starts at 0, and Update raises it from the next frame it runs.
    currentRTPC = 0;
    SetParameter();
  }
  canUpdateRTPC = true;
  switching_ = 0;
}

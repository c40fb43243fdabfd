#pragma once
// The season's background ambience. A season change fades the ambience parameter out, swaps
// the season's bank and loop, then lets the parameter rise toward its target again.
//
// The backdrop calls AmbientPlay with its season when the season changes.
#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Core/Routine.h"
#include "Scripts/Background/Season.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class SonavoAmbientController : public Singleton<SonavoAmbientController> {
 public:
  using Season = ::Season;
  struct SeasonEventPair {
    Season season = Season::Summer;
    std::string ambientEvent;
    std::string soundBank;  // may be empty
  };

  Season startSeason = Season::Summer;
  std::vector<SeasonEventPair> seasonEvents = {{Season::Fall, "Play_Season_Fall", "Season_Fall"},
                                               {Season::Rainy, "Play_Season_Rainy", "Season_Rainy"},
                                               {Season::Summer, "Play_Season_Summer", "Season_Summer"},
                                               {Season::Winter, "Play_Season_Winter", "Season_Winter"}};
  std::string ambientRTPC = "GC_Season_Ambient";
  float rtpcLerpSpeed = 1;  // parameter units per second
  float rtpcExitSpeed = 4;  // parameter units per second, fading out before a switch
  std::map<Season, SeasonEventPair> seasonMap;
  float currentRTPC = 0;
  float targetRTPC = 1;  // designer value; only SetTargetRTPC changes it
  std::uint32_t currentPlayingID = 0;
  bool canUpdateRTPC = true;
  std::string currentBank;
  ZEVE_FIELDS(startSeason, seasonEvents, ambientRTPC, rtpcLerpSpeed, rtpcExitSpeed, targetRTPC)

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void AmbientPlay(Season season);
  void SetTargetRTPC(float value) { targetRTPC = value; }

 private:
  zeve::Routine Switch(Season season);
  void SetParameter();
  // The switch under way; a new one replaces it, or the two would fight Update over the fade
  // for good (the old one keeps pulling the parameter back to 0 once the new one has finished).
  zeve::RoutineHandle switching_ = 0;
};

void from_json(const nlohmann::json& j, SonavoAmbientController::SeasonEventPair& p);

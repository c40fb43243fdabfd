#pragma once
// BackgroundManager: the painted backdrop behind the café, in a front and a rear layer whose
// pictures follow the location, the season and the time of day; rain and snow; the parallax
// when the camera pans; showing and hiding the backdrop; the expansion signs and extra land.
//
// Designer fields (scene paths for the references): frontTransform, rearTransform,
// frontSpriteRenderer, rearSpriteRenderer, frontTransitionSpriteRenderer,
// rearTransitionSpriteRenderer, backgroundAnimation, rainEffect, snowEffect, weatherEffect,
// leftExpansionSign, rightExpansionSign, rightMoreLand1, rightMoreLand2, leftMoreLand, cafeGround,
// currentSeason (default Summer), keepSeason, currentTimePeriod (default Day), timePeriodList,
// parallaxFactor1/2/3 (0.2, 0.8, 1.0), lastCameraXPosition.
//
// On its first frame it shows the pictures, weather and light of its designer season and time
// of day at once, so `--set BackgroundManager.currentTimePeriod=Night` picks what a run shows.
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Background/BackgroundAnimationManager.h"
#include "Scripts/Background/Season.h"
#include "Scripts/Background/TimePeriod.h"
#include "Scripts/Tessarets/Location/BackgroundSprite.h"
#include "Scripts/Tessarets/Location/LocationDataSO.h"
#include "Scripts/UI/ExpansionSign.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class LocationManager;

class BackgroundManager : public Singleton<BackgroundManager> {
 public:
  zeve::SceneRef<zeve::Transform> frontTransform, rearTransform;
  zeve::SceneRef<zeve::SpriteRenderer> frontSpriteRenderer, rearSpriteRenderer;
  zeve::SceneRef<zeve::SpriteRenderer> frontTransitionSpriteRenderer, rearTransitionSpriteRenderer;
  zeve::SceneRef<BackgroundAnimationManager> backgroundAnimation;
  zeve::SceneRef<zeve::GameObject> rainEffect, snowEffect;
  zeve::SceneRef<zeve::Transform> weatherEffect;
  zeve::SceneRef<ExpansionSign> leftExpansionSign, rightExpansionSign;
  zeve::SceneRef<zeve::SpriteRenderer> rightMoreLand1, rightMoreLand2, leftMoreLand;
  zeve::SceneRef<zeve::SpriteRenderer> cafeGround;  // the ground under the café, per season
  BackgroundSprite backgroundSprite;
  Season currentSeason = Season::Summer;
  // Every new day keeps currentSeason instead of drawing one (benchmarks and screenshots of one
  // weather); the season is still drawn, taking its random number as before.
  bool keepSeason = false;
  TimePeriod currentTimePeriod = TimePeriod::Day;
  // The order an Open phase walks through; the day cycle reports a list without four entries.
  std::vector<TimePeriod> timePeriodList{TimePeriod::Dawn, TimePeriod::Day, TimePeriod::Dusk, TimePeriod::Night};
  float parallaxFactor1 = 0.2f;
  float parallaxFactor2 = 0.8f;
  float parallaxFactor3 = 1.0f;
  float lastCameraXPosition = 0;
  ZEVE_FIELDS(frontTransform, rearTransform, frontSpriteRenderer, rearSpriteRenderer, frontTransitionSpriteRenderer,
              rearTransitionSpriteRenderer, backgroundAnimation, rainEffect, snowEffect, weatherEffect,
              leftExpansionSign, rightExpansionSign, rightMoreLand1, rightMoreLand2, leftMoreLand, cafeGround, currentSeason,
              keepSeason, currentTimePeriod, timePeriodList, parallaxFactor1, parallaxFactor2, parallaxFactor3,
              lastCameraXPosition)

  // Switches the time of day (nothing when it is already current).
  void PlayChangeBackground(TimePeriod timePeriod);
  // Re-applies the season and time of day for the current location.
  void PlayChangeBackground();
  // The change clip's event: the waiting pictures go on the layers and the light changes.
  void ChangeBackgroundSprite();
  void RandomSeason();
  void SetSeason(Season season);
  // 0 shows the backdrop, 1 and 2 hide it, anything else does nothing.
  void SetActiveBackGround(int closeBackgroundStage);
  // Called by the camera each frame with its x; moves the layers for depth.
  void ParallaxBackground(float cameraXPosition);
  void CheckToCloseExpandSign();
  void SetInteracableExpandSign(bool value);
  // Shows the location's extra land as it looks in the current season (and keeps the location
  // for the next season change).
  void SetLocationMoreLand(const LocationDataSO* locationDataSo);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Follows the café's moves. The start-up load moves it before our first frame, so we listen
  // from waking when the location keeper is already awake.
  void ListenToLocation();
  // The current location's pair; null (logged) when there is none.
  const BackgroundSprite* PairFor(Season season, TimePeriod timePeriod);
  bool BothLayersShown();
  void CopyToTransitionLayers();
  void PutOnLayers(const BackgroundSprite& pair);
  void ShowWeather(bool rain, bool snow);
  void PlayAnimation();
  void ChangeLight(TimePeriod period);
  void MoveX(zeve::Transform* t, float dx);
  // The extra land and the farm's ground follow the season.
  void ShowSeasonOnLand();

  const LocationDataSO* landLocation_ = nullptr;  // a data asset, alive for the whole run
  zeve::Subscription moved_, landReady_;  // to the location manager
};

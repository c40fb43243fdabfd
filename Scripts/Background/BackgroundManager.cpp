/*
 * Keeps the backdrop in step with the season, the time of day and the location. A change looks up
 * a pair of pictures, copies the ones now shown to the transition layers and then puts the new
 * pair on the front and rear layers, at once or when the change clip calls ChangeBackgroundSprite.
 * Until that call the pair waits in backgroundSprite. The copy has to come before the swap, or the
 * transition layers would receive the new pictures and the old ones would be lost. Location
 * changes arrive through the two subscriptions made in ListenToLocation.
 */
#include "Scripts/Background/BackgroundManager.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Scripts/Audio/SonavoAmbientController.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Light/LightManager.h"
#include "Scripts/Location/LocationManager.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/TileMapData/TileMapManager.h"

using zeve::Log;

// The result is null both when there is no LocationManager and when it has no pair for this season
// and time. Callers must check it and leave the layers alone in that case.
const BackgroundSprite* BackgroundManager::PairFor(Season season, TimePeriod timePeriod) {
  const BackgroundSprite* pair =
      LocationManager::Instance ? LocationManager::Instance->GetBackgroundSprite(season, timePeriod) : nullptr;
  if (!pair)
    Log::Error(std::string("[BackgroundManager] no backdrop for ") + SeasonName(season) + " " +
               TimePeriodName(timePeriod) + " at the current location; keeping the pictures shown");
  return pair;
}

bool BackgroundManager::BothLayersShown() {
  zeve::Transform* front = frontTransform.Get(*this);
  zeve::Transform* rear = rearTransform.Get(*this);
  // activeInHierarchy also takes the parents into account, so a backdrop switched off higher up
  // counts as hidden and its pictures change without the clip.
  return front && rear && front->gameObject().activeInHierarchy() && rear->gameObject().activeInHierarchy();
}

void BackgroundManager::CopyToTransitionLayers() {
  zeve::SpriteRenderer* front = frontSpriteRenderer.Get(*this);
  zeve::SpriteRenderer* rear = rearSpriteRenderer.Get(*this);
  if (zeve::SpriteRenderer* t = frontTransitionSpriteRenderer.Get(*this); t && front) t->sprite = front->sprite;
  if (zeve::SpriteRenderer* t = rearTransitionSpriteRenderer.Get(*this); t && rear) t->sprite = rear->sprite;
}

void BackgroundManager::PutOnLayers(const BackgroundSprite& pair) {
  // A missing picture (logged when it failed to load) leaves its layer as it was.
  if (zeve::SpriteRenderer* front = frontSpriteRenderer.Get(*this); front && pair.frontSprite)
    front->sprite = pair.frontSprite;
  if (zeve::SpriteRenderer* rear = rearSpriteRenderer.Get(*this); rear && pair.rearSprite) rear->sprite = pair.rearSprite;
}

void BackgroundManager::ShowWeather(bool rain, bool snow) {
  if (zeve::GameObject* r = rainEffect.Get(*this)) r->SetActive(rain);
  if (zeve::GameObject* s = snowEffect.Get(*this)) s->SetActive(snow);
}

void BackgroundManager::PlayAnimation() {
  if (BackgroundAnimationManager* anim = backgroundAnimation.Get(*this))
    anim->PlayChangeBackgroundAnimation();
  else
    ChangeBackgroundSprite();  // nothing to animate: show the new pictures now
}

void BackgroundManager::ChangeLight(TimePeriod period) {
  if (LightManager::Instance) LightManager::Instance->ChangeLightSetting(period);
}

void BackgroundManager::PlayChangeBackground(TimePeriod timePeriod) {
  if (timePeriod == currentTimePeriod) return;
  // Recorded before the lookup, so the time moves on even if no pair is found, and a repeated
  // request for it returns at the check above.
  currentTimePeriod = timePeriod;
  const BackgroundSprite* pair = PairFor(currentSeason, timePeriod);
  if (!pair) return;
  if (BothLayersShown()) {
    // The pair only waits here while the old pictures stay up. PlayAnimation leads to
    // ChangeBackgroundSprite, which puts it on the layers and changes the light.
    backgroundSprite = *pair;
    CopyToTransitionLayers();
    PlayAnimation();
  } else {
    // Nobody sees the layers, so they take the pictures directly. SetActiveBackGround(0) applies
    // the light for the current time when the backdrop is shown again.
    CopyToTransitionLayers();
    PutOnLayers(*pair);
  }
}

void BackgroundManager::PlayChangeBackground() {
  const BackgroundSprite* pair = PairFor(currentSeason, currentTimePeriod);
  if (BothLayersShown()) {
    if (pair) {
      backgroundSprite = *pair;
      CopyToTransitionLayers();
      // Unlike a change of time, the new pair goes up before the clip plays.
      // ChangeBackgroundSprite later puts the same pair up again and brings the light change with
      // it.
      PutOnLayers(*pair);
      PlayAnimation();
    }
  } else {
    ChangeLight(currentTimePeriod);
    if (pair) {
      CopyToTransitionLayers();
      PutOnLayers(*pair);
    }
  }
  ShowWeather(currentSeason == Season::Rainy, currentSeason == Season::Winter);
  if (SonavoAmbientController::Instance)
    SonavoAmbientController::Instance->AmbientPlay(currentSeason);
  Log::Info(std::string("Season ") + SeasonName(currentSeason));
}

void BackgroundManager::ChangeBackgroundSprite() {
  ChangeLight(currentTimePeriod);
  // If a second change came while the clip was running, backgroundSprite already holds the newer
  // pair, so the older one is skipped.
  PutOnLayers(backgroundSprite);
}

void BackgroundManager::RandomSeason() {
  if (Save::SaveSystem::IsShowDebug) Log::Info("RandomSeason RandomSeason RandomSeason");
  const auto drawn = static_cast<Season>(zeve::Random::Range(0, 4));
  // A kept season still goes through SetSeason, so its weather, sound and land are applied afresh.
  SetSeason(keepSeason ? currentSeason : drawn);
}

void BackgroundManager::SetSeason(Season season) {
  currentSeason = season;
  switch (season) {
    case Season::Fall: ShowWeather(false, false); break;
    case Season::Rainy:
      ShowWeather(true, false);
      if (Data::FurnitureDataManager::Instance) Data::FurnitureDataManager::Instance->SetRainPlant();
      break;
    case Season::Summer: ShowWeather(false, false); break;
    case Season::Winter: ShowWeather(false, true); break;
    default: break;
  }
  int n = static_cast<int>(season);
  // A value outside the four seasons starts no ambient sound, just as the switch above leaves the
  // rain and snow as they were.
  if (n >= 0 && n <= 3 && SonavoAmbientController::Instance) SonavoAmbientController::Instance->AmbientPlay(season);
  if (Save::SaveSystem::IsShowDebug) Log::Info(std::string("Weather : ") + SeasonName(season));
  ShowSeasonOnLand();
  // With the default list this asks for Dawn. currentSeason must be set by now, because the pair
  // is looked up with it.
  if (!timePeriodList.empty()) PlayChangeBackground(timePeriodList[0]);
}

void BackgroundManager::SetActiveBackGround(int closeBackgroundStage) {
  zeve::Transform* front = frontTransform.Get(*this);
  zeve::Transform* rear = rearTransform.Get(*this);
  zeve::Transform* weather = weatherEffect.Get(*this);
  auto show = [&](bool on) {
    if (front) front->gameObject().SetActive(on);
    if (rear) rear->gameObject().SetActive(on);
    if (weather) weather->gameObject().SetActive(on);
    if (LightManager::Instance) LightManager::Instance->SetWeatherFilter(on);
  };
  if (closeBackgroundStage == 0) {
    // The light and pictures are brought up to date before show(true), so a hidden backdrop
    // appears with the current ones. Without a pair it still appears, with the pictures it had.
    const BackgroundSprite* pair = PairFor(currentSeason, currentTimePeriod);
    ChangeLight(currentTimePeriod);
    if (pair) {
      CopyToTransitionLayers();
      PutOnLayers(*pair);
    }
    show(true);
  } else if (closeBackgroundStage == 1 || closeBackgroundStage == 2) {
    show(false);
  }
}

void BackgroundManager::MoveX(zeve::Transform* t, float dx) {
  if (!t) return;
  zeve::Vector3 p = t->position();
  p.x += dx;
  t->SetPosition(p);
}

void BackgroundManager::ParallaxBackground(float cameraXPosition) {
  // Only the camera's movement since the last call counts. If x goes from 10 to 15, d is 5, and
  // with the default factors the front layer moves by 1, the rear by 4 and the weather by the full
  // 5, which keeps the weather level with the camera. The last position must be stored at the end,
  // or the same movement would be added again on the next call.
  float d = cameraXPosition - lastCameraXPosition;
  MoveX(frontTransform.Get(*this), d * parallaxFactor1);
  MoveX(rearTransform.Get(*this), d * parallaxFactor2);
  MoveX(weatherEffect.Get(*this), d * parallaxFactor3);
  lastCameraXPosition = cameraXPosition;
}

void BackgroundManager::CheckToCloseExpandSign() {
  if (ExpansionSign* s = leftExpansionSign.Get(*this)) s->CheckToClose();
  if (ExpansionSign* s = rightExpansionSign.Get(*this)) s->CheckToClose();
}

void BackgroundManager::SetInteracableExpandSign(bool value) {
  for (auto* ref : {&leftExpansionSign, &rightExpansionSign})
    if (ExpansionSign* s = ref->Get(*this))
      if (CustomButton* b = s->button.Get(*s)) b->SetInteractable(value);
}

void BackgroundManager::SetLocationMoreLand(const LocationDataSO* locationDataSo) {
  // A null location is ignored: the land shown and the remembered landLocation_ both stay.
  if (!locationDataSo) return;
  landLocation_ = locationDataSo;
  int season = static_cast<int>(currentSeason);
  if (zeve::SpriteRenderer* r = rightMoreLand1.Get(*this)) r->sprite = locationDataSo->MoreLand1(season);
  if (zeve::SpriteRenderer* r = rightMoreLand2.Get(*this)) r->sprite = locationDataSo->MoreLand2(season);
  if (zeve::SpriteRenderer* r = leftMoreLand.Get(*this)) r->sprite = locationDataSo->MoreLand2(season);
  if (zeve::SpriteRenderer* r = cafeGround.Get(*this)) r->sprite = locationDataSo->Ground(season);
}

void BackgroundManager::ShowSeasonOnLand() {
  if (landLocation_) SetLocationMoreLand(landLocation_);
  if (TileMapData::TileMapManager* tiles = TileMapData::TileMapManager::Current()) tiles->RedrawFarmGround();
}

void BackgroundManager::Awake() {
  Singleton::Awake();
  ListenToLocation();
}

void BackgroundManager::ListenToLocation() {
  LocationManager* locations = LocationManager::Instance;
  // Awake and Start both call this, because LocationManager may not exist yet when this object
  // wakes. A set moved_ means the subscriptions are made, so the second call does not subscribe
  // twice.
  if (!locations || moved_) return;
  moved_ = locations->OnLocationChanged.Subscribe([this] { PlayChangeBackground(); });
  landReady_ = locations->OnLocationLandReady.Subscribe([this](const LocationDataSO* l) { SetLocationMoreLand(l); });
  // The café behind the title stands on the starting location's land before any slot loads.
  SetLocationMoreLand(locations->currentLocation.get());
}

void BackgroundManager::OnDestroy() {
  // Both callbacks capture this, so they have to be dropped before the object is gone.
  moved_.Reset();
  landReady_.Reset();
  Singleton::OnDestroy();
}

void BackgroundManager::Start() {
  ListenToLocation();
  // Show the designer state from the first frame: pictures, weather and light, without a fade.
  if (const BackgroundSprite* pair = PairFor(currentSeason, currentTimePeriod)) {
    // Also kept as the waiting pair, so a ChangeBackgroundSprite call before the first change puts
    // up these same pictures.
    backgroundSprite = *pair;
    PutOnLayers(*pair);
  }
  ShowWeather(currentSeason == Season::Rainy, currentSeason == Season::Winter);
  if (LightManager::Instance) LightManager::Instance->SetLightSettingNow(currentTimePeriod);
}

ZEVE_REGISTER_COMPONENT(BackgroundManager);

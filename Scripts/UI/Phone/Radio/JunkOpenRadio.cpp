#include "Scripts/UI/Phone/Radio/JunkOpenRadio.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"
#include "Scripts/Tessarets/Achievement/AchievementManager.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(JunkOpenRadio);

namespace {
constexpr float kSquashScale = 1.1f;
constexpr float kSquashTime = 0.1f;
}  // namespace

void JunkOpenRadio::OnClickRadio() {
  UIPhone* phone = UIPhone::Instance;
  if (phone) {
    const UI::UITutorial* tutorial = phone->tutorialUI();
    if (phone->isVisitZeve || (tutorial && tutorial->IsTutorial)) return;
    phone->OpenRadioUIFromJukebox();
  }
  // The same answer as a fridge's, heard whether the radio is on screen or not.
  if (SonavoPlaySound* sound = SonavoPlaySound::Instance) sound->Play(SoundKitchen::FrigdeInteract);

  zeve::Transform& t = transform();
  auto getY = [&t] { return t.localScale.y; };
  auto setY = [&t](float y) { t.localScale.y = y; };
  zeve::Tween::To(getY, setY, kSquashScale, kSquashTime, this).OnComplete([this, getY, setY] {
    zeve::Tween::To(getY, setY, 1.f, kSquashTime, this).SetEase(zeve::Ease::OutBounce);
  });

  const Tessarets::FurnitureData::FurnitureBaseSO* kind = nullptr;
  if (const auto* piece = gameObject().GetComponent<Furniture::BaseClass::FurnitureBase>()) kind = piece->GetFurnitureBaseSo();
  if (AchievementManager* achievements = AchievementManager::Instance)
    achievements->updateAchievement.Invoke(AchievementManager::AchievementType::Click, {kind});
}

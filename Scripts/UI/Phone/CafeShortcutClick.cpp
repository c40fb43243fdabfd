/*
 * Answers a prop click by opening the app, playing a sound, starting a tween and raising an event,
 * skipping any part whose manager is absent.
 */
#include "Scripts/UI/Phone/CafeShortcutClick.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"
#include "Scripts/Tessarets/Achievement/AchievementManager.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace {
constexpr float kSquashScale = 1.1f;
constexpr float kSquashTime = 0.1f;
}  // namespace

void AnswerCafeShortcutClick(zeve::Behaviour& prop, void (UIPhone::*openApp)(),
                             const Tessarets::FurnitureData::FurnitureBaseSO* kind) {
  // This return ends the whole answer, not just the app opening. With no phone the check is
  // skipped too, and the rest still happens.
  if (UIPhone* phone = UIPhone::Instance) {
    const UI::UITutorial* tutorial = phone->tutorialUI();
    if (phone->isVisitZeve || (tutorial && tutorial->IsTutorial)) return;
    (phone->*openApp)();
  }
  if (SonavoPlaySound* sound = SonavoPlaySound::Instance) sound->Play(SoundKitchen::FrigdeInteract);

  zeve::Transform& t = prop.transform();
  auto getY = [&t] { return t.localScale.y; };
  auto setY = [&t](float y) { t.localScale.y = y; };
  zeve::Behaviour* owner = &prop;
  // The height reaches 1.1 after 0.1 s and only then returns, to a fixed 1 rather than to its
  // value before the click.
  zeve::Tween::To(getY, setY, kSquashScale, kSquashTime, owner).OnComplete([owner, getY, setY] {
    zeve::Tween::To(getY, setY, 1.f, kSquashTime, owner).SetEase(zeve::Ease::OutBounce);
  });

  // A prop without a piece leaves kind null, and the event is raised all the same.
  if (!kind)
    if (const auto* piece = prop.gameObject().GetComponent<Furniture::BaseClass::FurnitureBase>()) kind = piece->GetFurnitureBaseSo();
  if (AchievementManager* achievements = AchievementManager::Instance)
    achievements->updateAchievement.Invoke(AchievementManager::AchievementType::Click, {kind});
}

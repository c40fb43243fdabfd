/*
 * Plays an effect whenever its object is enabled, then switches the object off and returns it to
 * the manager's pool. The end comes from the clip player, or from a timer when the player or clip
 * is missing, and both lead to OnAnimationEnd.
 */
#include "Scripts/UI/Phone/HeaderUI/GetMoneyUIEffect.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/UI/Phone/HeaderUI/GetMoneyUIEffectManager.h"

ZEVE_REGISTER_COMPONENT(GetMoneyUIEffect);

void GetMoneyUIEffect::Awake() {
  zeve::ClipPlayer* player = clipPlayer.empty() ? nullptr : clipPlayer.Get(*this);
  if (!player || listening_) return;
  listening_ = true;
  // The handler holds a Ref rather than this, so it can tell when the effect is gone.
  zeve::Ref<GetMoneyUIEffect> self(this);
  player->onEnd.Add([self] {
    if (GetMoneyUIEffect* e = self.get()) e->OnAnimationEnd();
  });
}

void GetMoneyUIEffect::OnEnable() { PlayAnimation(); }

void GetMoneyUIEffect::PlayAnimation() {
  zeve::ClipPlayer* player = clipPlayer.empty() ? nullptr : clipPlayer.Get(*this);
  if (player && effect) {
    player->Play(effect);
    return;
  }
  StartCoroutine(EndWithoutClip());
}

zeve::Routine GetMoneyUIEffect::EndWithoutClip() {
  // Real time keeps this wait independent of the game's time scale.
  co_await zeve::WaitForSecondsRealtime{fallbackSeconds};
  OnAnimationEnd();
}

void GetMoneyUIEffect::OnAnimationEnd() {
  // An object already switched off is not returned to the pool a second time.
  if (!gameObject().activeSelf()) return;
  gameObject().SetActive(false);
  if (GetMoneyUIEffectManager* pool = getMoneyUIEffectManager.get()) pool->ReturnPool(this);
}

void GetMoneyUIEffect::SetText(const std::string& value) {
  if (zeve::Text* label = text.empty() ? nullptr : text.Get(*this)) label->SetText(value);
}

/*
 * Lends idle floating amounts to a counter and takes them back. UseEffect creates an effect when
 * none is idle and the limit allows, then takes the front one off the list, shows it and sets its
 * text; ReturnPool appends it again for reuse. An effect leaves the list before it is shown, so
 * one in flight cannot be picked for a second amount.
 */
#include "Scripts/UI/Phone/HeaderUI/GetMoneyUIEffectManager.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/UITemplate.h"
#include "Scripts/UI/Phone/HeaderUI/GetMoneyUIEffect.h"

ZEVE_REGISTER_COMPONENT(GetMoneyUIEffectManager);

void GetMoneyUIEffectManager::UseEffect(const std::string& moneyText) {
  // Effects destroyed with their scene leave dead handles behind.
  std::erase_if(effects, [](const zeve::Ref<GetMoneyUIEffect>& e) { return !e; });
  if (effects.empty()) {
    if (effectAmount >= effectMaximum) return;
    CreateEffect();
    // Creation can fail, and front() on an empty vector is undefined.
    if (effects.empty()) return;
  }
  GetMoneyUIEffect* effect = effects.front().get();
  effects.erase(effects.begin());
  effect->gameObject().SetActive(true);  // showing restarts its clip
  effect->SetText(moneyText);
}

void GetMoneyUIEffectManager::CreateEffect() {
  zeve::GameObject* copy = effectTemplate.empty() ? nullptr : zeve::UITemplate::Instantiate(effectTemplate, &gameObject());
  GetMoneyUIEffect* effect = copy ? copy->GetComponent<GetMoneyUIEffect>() : nullptr;
  // Counted even when it fails, so a broken template is tried effectMaximum times at most.
  ++effectAmount;
  if (!effect) {
    zeve::Log::Error("[GetMoneyUIEffectManager]The template '" + effectTemplate + "' gives no GetMoneyUIEffect");
    if (copy) zeve::Object::Destroy(copy);
    return;
  }
  // Hidden before it joins the list, so the SetActive(true) in UseEffect is a real change.
  copy->SetActive(false);
  effect->getMoneyUIEffectManager = this;
  effects.emplace_back(effect);
}

void GetMoneyUIEffectManager::ReturnPool(GetMoneyUIEffect* effect) {
  if (effect) effects.emplace_back(effect);
}

#pragma once
// The pool of floating amounts of one counter. It makes at most effectMaximum of them from the
// template, on demand; an amount that arrives while all are in flight is not shown.
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"

class GetMoneyUIEffect;

class GetMoneyUIEffectManager : public zeve::Behaviour {
 public:
  std::string effectTemplate;  // a template under Data/Templates/ holding a GetMoneyUIEffect
  int effectMaximum = 3;
  ZEVE_FIELDS(effectTemplate, effectMaximum)

  std::vector<zeve::Ref<GetMoneyUIEffect>> effects;  // idle, ready for use
  int effectAmount = 0;                              // created so far

  void UseEffect(const std::string& moneyText);
  void CreateEffect();
  void ReturnPool(GetMoneyUIEffect* effect);
  // Amounts floating now.
  int InFlight() const { return effectAmount - static_cast<int>(effects.size()); }
};

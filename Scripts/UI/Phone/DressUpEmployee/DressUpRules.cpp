/*
 * Works out which parts a tab offers and what a look still costs, from the catalogue and employee
 * data alone. BuildPartList filters and sorts one body part's list; TotalsOf adds up what
 * UnboughtParts finds. No state is kept between calls.
 */
#include "Scripts/UI/Phone/DressUpEmployee/DressUpRules.h"

#include <algorithm>
#include <tuple>

#include "Scripts/Character/Employee/EmployeeData.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAnimationPartData.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"

namespace dressup {

void BuildPartList(const Looks& looks, BodyPart bodyPart, ListOrder order, std::vector<PartData*>& out) {
  out.clear();
  // The null stays at the head because both sorts start one past it, and their comparisons would
  // dereference it.
  out.push_back(nullptr);
  const auto* list = looks.appearanceList.Find(bodyPart);
  if (!list) return;
  for (const auto& ref : *list)
    if (PartData* part = ref.get(); part && part->isCanUnlock) out.push_back(part);
  // Bought parts share one key, so the stable sort keeps their order. Locked ones follow, money
  // prices before star prices: 300 money gives {1,0,300} and sorts before 5 stars, {1,1,5}.
  auto byPrice = [](const PartData* p) {
    if (p->isUnlock) return std::tuple{0, 0, 0};
    const bool star = p->IsUseStarPrice();
    return std::tuple{1, star ? 1 : 0, star ? p->starPrice : p->price};
  };
  if (order == ListOrder::ByPrice)
    std::stable_sort(out.begin() + 1, out.end(), [&](const PartData* a, const PartData* b) { return byPrice(a) < byPrice(b); });
  else
    std::stable_sort(out.begin() + 1, out.end(), [](const PartData* a, const PartData* b) {
      if (a->isUnlock != b->isUnlock) return a->isUnlock;
      // Two bought parts compare as equal, which keeps catalogue order.
      return !a->isUnlock && a->id < b->id;
    });
}

std::vector<PartData*> UnboughtParts(const Looks& looks, const EmployeeData& look) {
  std::vector<PartData*> parts;
  // An index that matches no part adds nothing to the bill.
  auto add = [&](BodyPart part, int index, bool skipZero) {
    if (skipZero && index == 0) return;
    if (PartData* p = looks.GetEmployeeAnimationPartData(part, index); p && !p->isUnlock) parts.push_back(p);
  };
  add(BodyPart::Face, look.faceIndex, true);
  add(BodyPart::Hair, look.hairIndex, false);
  add(BodyPart::Cloth, look.clothIndex, false);
  add(BodyPart::Hat, look.hatIndex, true);
  return parts;
}

Totals TotalsOf(const Looks& looks, const EmployeeData& look) {
  Totals totals;
  for (const PartData* p : UnboughtParts(looks, look)) {
    if (p->IsUseStarPrice())
      totals.stars += p->GetStarPrice();
    else
      totals.money += p->GetPrice();
  }
  return totals;
}

}  // namespace dressup

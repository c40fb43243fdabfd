/*
 * Turns the hook names in designer data into calls on the phone, the tutorial overlay, the two
 * building apps or the page itself. One table pairs each name with the kind of argument it takes
 * and the function to run. Check looks the name up and tries the argument; Run repeats that check
 * before it calls anything, so a bad call never reaches its target. Targets are looked up when a
 * hook runs, not when the table is built, which lets one table serve for the whole program.
 */
#include "Scripts/UI/Phone/Tutorial/TutorialHooks.h"

#include <charconv>
#include <functional>
#include <map>

#include "Engine/Core/Log.h"
#include "Scripts/Building/UI/Farm/UIBuildingFarm.h"
#include "Scripts/Building/UI/UIBuilding.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "Scripts/UI/Phone/Tutorial/UITutorialPage.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace UI {

namespace {

// run is handed both a bool and an int whatever the hook; arg tells which of them carries a value.
// The other holds its default, false or 0.
struct Hook {
  TutorialHooks::Arg arg;
  std::function<void(UITutorialPage&, bool, int)> run;
};

UIPhone* Phone() { return UIPhone::Instance; }
// Like Diner and Farm, reads UIPhone::Instance afresh on each call and gives null while there is
// no phone.
UITutorial* Tutorial() { return UIPhone::Instance ? UIPhone::Instance->tutorialUI() : nullptr; }
UIBuilding* Diner() { return UIPhone::Instance ? UIPhone::Instance->uiBuilding() : nullptr; }
UIBuildingFarm* Farm() { return UIPhone::Instance ? UIPhone::Instance->uiBuildingFarm() : nullptr; }

// Takes a function that finds the target, not the target, because the table is built once and a
// stored pointer would go stale with its phone. A null target makes the hook do nothing, without a
// log. T is deduced from both parameters, so the method must be declared in the target's own
// class; one inherited from a base does not compile here.
template <class T>
Hook On(T* (*target)(), void (T::*method)()) {
  return {TutorialHooks::Arg::None, [target, method](UITutorialPage&, bool, int) {
            if (T* t = target()) (t->*method)();
          }};
}
// The same for a method that takes a bool. A method with an int, such as AddMoney, has its own
// lambda in the table.
template <class T>
Hook OnBool(T* (*target)(), void (T::*method)(bool)) {
  return {TutorialHooks::Arg::Bool, [target, method](UITutorialPage&, bool b, int) {
            if (T* t = target()) (t->*method)(b);
          }};
}

// Built on the first call and constant afterwards. The keys are matched letter for letter with
// designer data, so a changed key breaks the pages that name it, while a C++ method can be renamed
// without touching its key.
const std::map<std::string, Hook, std::less<>>& Table() {
  static const std::map<std::string, Hook, std::less<>> table = {
      {"UIPhone.OpenButtonForTutorial", On(Phone, &UIPhone::OpenButtonForTutorial)},
      {"UIPhone.OpenStationTutorial", On(Phone, &UIPhone::OpenStationTutorial)},
      {"UIPhone.OpenBuildingTutorial", On(Phone, &UIPhone::OpenBuildingTutorial)},
      {"UIPhone.CloseButtonForTutorial", On(Phone, &UIPhone::CloseButtonForTutorial)},
      {"UIPhone.CloseStationForTutorial", On(Phone, &UIPhone::CloseStationForTutorial)},
      {"UIPhone.CloseBuildingTutorial", On(Phone, &UIPhone::CloseBuildingTutorial)},
      {"UIPhone.OpenRestaurantTutorial", On(Phone, &UIPhone::OpenRestaurantTutorial)},
      {"UIPhone.SetIsCannonOpen", OnBool(Phone, &UIPhone::SetIsCannonOpen)},
      {"UIPhone.SetCanInteract", OnBool(Phone, &UIPhone::SetCanInteract)},
      {"UIPhone.OnStartTutorial", On(Phone, &UIPhone::OnStartTutorial)},
      {"UIPhone.OnEndTutorial", On(Phone, &UIPhone::OnEndTutorial)},
      {"UIPhone.SaveGameFromTutorial", {TutorialHooks::Arg::None, [](UITutorialPage&, bool, int) {
                                          if (UIPhone* p = Phone()) p->SaveGameFromTutorial();
                                        }}},
      {"UIPhone.OpenPointArrowPlantCoffee", On(Phone, &UIPhone::OpenPointArrowPlantCoffee)},
      {"UIPhone.OpenPointArrowHarvestCoffee", On(Phone, &UIPhone::OpenPointArrowHarvestCoffee)},
      {"UIPhone.OpenPointArrowPlaceCoffeeMaker", On(Phone, &UIPhone::OpenPointArrowPlaceCoffeeMaker)},
      {"UIPhone.OpenPointArrowPlaceMill", On(Phone, &UIPhone::OpenPointArrowPlaceMill)},
      {"UIPhone.OpenPointArrowFoodDeliveryKitchen", On(Phone, &UIPhone::OpenPointArrowFoodDeliveryKitchen)},
      {"UIPhone.OpenPointArrowDeliveryStationDinner", On(Phone, &UIPhone::OpenPointArrowDeliveryStationDinner)},
      {"UIPhone.OpenPointArrowDoorDinner", On(Phone, &UIPhone::OpenPointArrowDoorDinner)},
      {"UIPhone.OpenPointArrowTableDinner", On(Phone, &UIPhone::OpenPointArrowTableDinner)},
      {"UIPhone.OpenPointArrowChairDinner", On(Phone, &UIPhone::OpenPointArrowChairDinner)},
      {"UIPhone.OpenPointArrowFoodDeliverDinner", On(Phone, &UIPhone::OpenPointArrowFoodDeliverDinner)},
      {"UIPhone.ClosePointArrow", On(Phone, &UIPhone::ClosePointArrow)},
      {"UITutorial.ForceToNextPage", On(Tutorial, &UITutorial::ForceToNextPage)},
      {"UITutorial.ExitTutorial", On(Tutorial, &UITutorial::ExitTutorial)},
      {"UITutorial.ForceEnd", On(Tutorial, &UITutorial::ForceEnd)},
      {"UITutorial.SetCanInteract", OnBool(Tutorial, &UITutorial::SetCanInteract)},
      {"UITutorial.SetCollect", OnBool(Tutorial, &UITutorial::SetCollect)},
      {"UITutorial.AddMoney", {TutorialHooks::Arg::Int, [](UITutorialPage&, bool, int amount) {
                                 if (UITutorial* t = Tutorial()) t->AddMoney(amount);
                               }}},
      {"UITutorialBuliding.CloseBuildingSelect", {TutorialHooks::Arg::None, [](UITutorialPage& page, bool, int) {
                                                    // This hook acts on the page that fired it. Check is
                                                    // not given the page, so a page of the wrong kind
                                                    // shows up only here, when the hook runs.
                                                    if (auto* b = dynamic_cast<UITutorialBuliding*>(&page))
                                                      b->CloseBuildingSelect();
                                                    else
                                                      zeve::Log::Error("[TutorialHooks]CloseBuildingSelect on a page that is no building page");
                                                  }}},
      {"UIBuilding.PlacedFoodDriver", On(Diner, &UIBuilding::PlacedFoodDriver)},
      {"UIBuilding.PlacedDishDriver", On(Diner, &UIBuilding::PlacedDishDriver)},
      {"UIBuilding.PlacedDoor", On(Diner, &UIBuilding::PlacedDoor)},
      {"UIBuilding.SetAllInteractionButton", OnBool(Diner, &UIBuilding::SetAllInteractionButton)},
      {"UIBuildingFarm.SetAllInteractionButton", OnBool(Farm, &UIBuildingFarm::SetAllInteractionButton)},
      {"UIBuildingFarm.SetGroupTypeForTutorial", On(Farm, &UIBuildingFarm::SetGroupTypeForTutorial)},
  };
  return table;
}

// The result says whether the text was a bool, and out holds the value: "false" returns true with
// out set to false. Only these two lower-case spellings pass; "True" or "1" fails and leaves out
// alone.
bool ParseBool(const std::string& s, bool& out) {
  if (s == "true") return out = true, true;
  if (s == "false") return out = false, true;
  return false;
}
bool ParseInt(const std::string& s, int& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  // The whole text must be used up. "120" passes; "12.5" stops at the point and fails, as do an
  // empty text, a leading plus or space and a number too large for an int.
  return ec == std::errc() && p == end;
}

}  // namespace

std::string TutorialHooks::Check(const TutorialHookCall& call) {
  auto it = Table().find(call.hook);
  if (it == Table().end()) return "unknown tutorial hook '" + call.hook + "'";
  bool b = false;
  int n = 0;
  switch (it->second.arg) {
    case Arg::None:
      // An argument here is an error rather than ignored. Even a JSON null counts as one, since
      // from_json stores it as the text "null".
      if (!call.arg.empty()) return "hook '" + call.hook + "' takes no argument";
      break;
    case Arg::Bool:
      if (!ParseBool(call.arg, b)) return "hook '" + call.hook + "' takes true or false, not '" + call.arg + "'";
      break;
    case Arg::Int:
      if (!ParseInt(call.arg, n)) return "hook '" + call.hook + "' takes a whole number, not '" + call.arg + "'";
      break;
  }
  return {};
}

void TutorialHooks::Run(const TutorialHookCall& call, UITutorialPage& page) {
  if (std::string problem = Check(call); !problem.empty()) {
    zeve::Log::Error("[TutorialHooks]" + problem);
    return;
  }
  bool b = false;
  int n = 0;
  // Both parses are tried whatever the hook's kind. Check has passed, so the one that does not fit
  // fails and leaves its default: "120" gives n = 120 and b stays false.
  ParseBool(call.arg, b);
  ParseInt(call.arg, n);
  // find needs no test: Check has just found this name and the table does not change.
  Table().find(call.hook)->second.run(page, b, n);
}

// The names come out sorted, in the map's key order.
std::vector<std::string> TutorialHooks::Names() {
  std::vector<std::string> out;
  for (const auto& [name, hook] : Table()) out.push_back(name);
  return out;
}

// Keep in step with PhoneEvent in UITutorialPage.cpp. A name added only here would pass the check
// when a page wakes, yet the page would never subscribe to anything.
bool TutorialHooks::IsPhoneEvent(std::string_view name) {
  return name == "onClickOpen" || name == "onClickBuild" || name == "onClickOpenRestaurant";
}

}  // namespace UI

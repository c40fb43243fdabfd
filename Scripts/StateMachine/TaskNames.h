/*
 * Tables that turn the numbers of the game's enumerations into names, with NameOf as the lookup. A
 * name's place in its list is its value, so inserting, removing or reordering an entry shifts the
 * meaning of the ones after it.
 */
#pragma once
// The value names a graph file may give the game's enumerations in task settings, from value 0 up.
#include <initializer_list>

namespace StateMachine {

// Counted from 0: "WalkIn" is 0 and "ExitRestaurant" is 4.
inline constexpr std::initializer_list<const char*> kCustomerStateNames = {"WalkIn", "Sit", "ServeFood",
                                                                            "WaitForCollectDish", "ExitRestaurant"};
inline constexpr std::initializer_list<const char*> kCustomerTypeNames = {"Chilling", "Starving"};
// The count runs on across the line breaks: "IdleWithDish" is 7 and "FinishWatering", the last, is
// 21.
inline constexpr std::initializer_list<const char*> kAnimationStateNames = {
    "Idle",     "Happy",    "InteractWithDish", "Talk",     "Walk",           "WalkWithDish",       "Interact",
    "IdleWithDish", "SitStart", "SitEnd",       "SitIdle1", "SitIdle2",       "SitTalk1",           "SitTalk2",
    "SitTalk3", "SitEat",   "SitHappy",         "ShowIngredient", "StartInteractFarm", "FinishInteractFarm",
    "StartWatering", "FinishWatering"};
inline constexpr std::initializer_list<const char*> kAnimalWalkNames = {"Idle", "Move", "Up", "Down", "Blank"};
inline constexpr std::initializer_list<const char*> kAnimalWaterNames = {
    "Idle", "Move", "HarvestableIdle", "Jump", "JumpMove", "IdleNoFade", "HungryIdle", "HungryMove"};
inline constexpr std::initializer_list<const char*> kAnimalStateNames = {"Hungry", "Growing", "Ready"};
inline constexpr std::initializer_list<const char*> kTimeTypeNames = {"Preparation", "Open", "Close"};
inline constexpr std::initializer_list<const char*> kTaskTypeNames = {
    "Free", "ServeFood", "CollectDish", "PrepareIngredient", "CookFood", "WaterPlant", "CollectPlant", "FeedAnimal",
    "CollectAnimal"};
inline constexpr std::initializer_list<const char*> kEmployeeJobNames = {"Waiter", "Cook", "Farmer"};

// The name of value `v` in `names`, "" when out of range.
inline const char* NameOf(std::initializer_list<const char*> names, int v) {
  // The size is cast to int so that both comparisons are signed. With kTimeTypeNames, 2 gives
  // "Close", while 3 and -1 give "".
  return v >= 0 && v < static_cast<int>(names.size()) ? names.begin()[v] : "";
}

}  // namespace StateMachine

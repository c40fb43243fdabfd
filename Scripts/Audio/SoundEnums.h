/*
 * Ties each sound enumeration to a table of its names and converts between values, names and keys.
 * The templates share one rule: a value is the index of its name in SoundEnumTraits, so values run
 * from 0 without gaps and the table follows the same order. SoundKey builds a key from the table,
 * SoundKeyView hands out cached copies of those keys, and ParseSoundValue searches the table the
 * other way. A new value therefore needs an enumerator, a name at the same position and a larger
 * array size.
 */
#pragma once
// The game's ten sound enumerations. A sound is played under the key "<type name>.<value name>"
// ("SoundKitchen.FrigdeInteract"); the names below are part of those keys, spellings included.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Zero is Deselect here, so a zero-initialised SoundUI is a real sound and not None.
enum class SoundUI : std::int32_t {
  Deselect = 0,
  Drag = 1,
  StopDrag = 2,
  Hover = 3,
  // SonavoVolume::Apply plays this instead of Slider when the key reports that it is at a limit.
  Limit = 4,
  Select = 5,
  Place = 6,
  Destroy = 7,
  // None sits in the middle of the range and has a name like the others, so IsDefinedSound accepts
  // 8 and SoundKey gives "SoundUI.None". Code that wants silence has to test for None itself.
  None = 8,
  Slider = 9,
  Deny = 10,
  Tip = 11,
  Tip1 = 12,
  Tip2 = 13,
  Tip3 = 14,
  Unlock = 15,
  Star = 16,
  PomodoroAlarm = 17,
  TutorialCelebrate = 18,
  Pop = 19,
  DestroyAll = 20,
  Travel = 21
};
// None is 0, so a zero-initialised material means no material.
enum class SoundMaterial : std::int32_t {
  None = 0,
  SmallWood = 1,
  LargeWood = 2,
  SmallMetal = 3,
  LargeMetal = 4,
  SmallSolid = 5,
  LargeSolid = 6,
  SmallPlant = 7,
  LargePlant = 8,
  Wallpaper = 9,
  Porcelain = 10,
  Dirt = 11,
  Sand = 12,
  Carpet = 13
};
// Values 1 to 8 come in pairs, an action and its finish at the next number: TableServeFood is 1
// and TableFinishServeFood is 2. The word Finish moves about within the names, so the number is
// the regular link between the two, not the text.
enum class SoundDiner : std::int32_t {
  None = 0,
  TableServeFood = 1,
  TableFinishServeFood = 2,
  TableCollectDish = 3,
  TableFinishCollectDish = 4,
  DishDeliverInteract = 5,
  DishDeliverFinishInteract = 6,
  CollectFoodFromFoodDeliver = 7,
  FinishCollectFoodFromFoodDeliver = 8,
  // From here on the values stand alone, without a finishing partner.
  OpenDoor = 9,
  CloseDoor = 10,
  UseDoor = 11,
  CustomerBehaviorSit = 12,
  CustomerBehaviorClicked = 13,
  CustomerBehaviorClickedMoney = 14,
  CustomerBehaviorClickedCant = 15
};
// Values 1 to 10 are pairs of an action and its finish, and 11 to 22 are single sounds named after
// stations.
enum class SoundKitchen : std::int32_t {
  None = 0,
  // The key takes its text from the names table, not from this identifier, so renaming the
  // enumerator alone leaves the key as it is, while changing the string changes the key.
  FrigdeInteract = 1,
  FrigdeFinishInteract = 2,
  PreparationCounterPrepareFood = 3,
  PreparationCounterFinishPrepareFood = 4,
  CookingCounterSendIngredient = 5,
  CookingCounterFinishSendIngredient = 6,
  CookingCounterCookFood = 7,
  CookingCounterFinishCookFood = 8,
  FoodDeliverSendFoodToFoodDeliver = 9,
  FoodDeliverFinishSendFoodToFoodDeliver = 10,
  StationBaked = 11,
  StationBoiled = 12,
  StationCoffeeMaker = 13,
  StationColdMix = 14,
  StationDeepFried = 15,
  StationGrainMill = 16,
  StationGrill = 17,
  StationHotMix = 18,
  StationSteam = 19,
  StationStirFried = 20,
  StationDehydrator = 21,
  StationCheesePress = 22
};
// Values 1 to 10 pair an action with its finish; 11 to 13 have no partner.
enum class SoundFarm : std::int32_t {
  None = 0,
  FeedAnimal = 1,
  FinishFeedAnimal = 2,
  CollectAnimalProduct = 3,
  FinishCollectAnimalProduct = 4,
  WaterPlant = 5,
  FinishWaterPlant = 6,
  CollectPlantProduct = 7,
  FinishCollectPlantProduct = 8,
  PlantPlant = 9,
  FinishPlantPlant = 10,
  ClickHavest = 11,
  CollectWaterAnimalProduct = 12,
  ClickWaterPlant = 13
};
// Shares its names and numbers with SoundAnimalReady, but the type name keeps the keys apart:
// "SoundAnimalFeed.Cow" and "SoundAnimalReady.Cow" are both value 4.
enum class SoundAnimalFeed : std::int32_t { None = 0, Default = 1, Pearl = 2, Chicken = 3, Cow = 4, Pig = 5 };
enum class SoundAnimalReady : std::int32_t { None = 0, Default = 1, Pearl = 2, Chicken = 3, Cow = 4, Pig = 5 };
// The numbers differ from the feed and ready enumerations, so do not cast between them: 3 is
// Chicken there but Pearl here. Convert by name instead, and expect DefaultClick and Mole to have
// no counterpart.
enum class SoundAnimalCollect : std::int32_t {
  None = 0,
  Default = 1,
  DefaultClick = 2,
  Pearl = 3,
  Mole = 4,
  Chicken = 5,
  Cow = 6,
  Pig = 7
};
// Has no None, so zero already selects AnalogueAlarm.
enum class SoundPomodoro : std::int32_t { AnalogueAlarm = 0, DigitalAlarm = 1, Bell = 2, Chicken = 3, Cow = 4 };
// None comes last, so a zero-initialised value is Chicken.
enum class SoundAlert : std::int32_t { Chicken = 0, Moodeng = 1, Squid = 2, None = 3 };

// Type name and value names of each sound enumeration, in value order.
template <class E>
struct SoundEnumTraits;

// typeName becomes the part of the key before the dot, so it has to match the sounds' keys
// exactly.
template <>
struct SoundEnumTraits<SoundUI> {
  static constexpr const char* typeName = "SoundUI";
  // The size is the highest value plus one, here 21 + 1. Too many names fail to compile, but too
  // few leave null pointers at the end, and building a std::string from one is undefined
  // behaviour.
  static constexpr std::array<const char*, 22> names = {"Deselect",
                                                        "Drag",
                                                        "StopDrag",
                                                        "Hover",
                                                        "Limit",
                                                        "Select",
                                                        "Place",
                                                        "Destroy",
                                                        "None",
                                                        "Slider",
                                                        "Deny",
                                                        "Tip",
                                                        "Tip1",
                                                        "Tip2",
                                                        "Tip3",
                                                        "Unlock",
                                                        "Star",
                                                        "PomodoroAlarm",
                                                        "TutorialCelebrate",
                                                        "Pop",
                                                        "DestroyAll",
                                                        "Travel"};
};
template <>
struct SoundEnumTraits<SoundMaterial> {
  static constexpr const char* typeName = "SoundMaterial";
  // Carpet is 13, hence 14 names. IsDefinedSound and the key cache take their limits from this
  // size as well.
  static constexpr std::array<const char*, 14> names = {
      "None",       "SmallWood",  "LargeWood", "SmallMetal", "LargeMetal", "SmallSolid", "LargeSolid",
      "SmallPlant", "LargePlant", "Wallpaper", "Porcelain",  "Dirt",       "Sand",       "Carpet"};
};
template <>
struct SoundEnumTraits<SoundDiner> {
  static constexpr const char* typeName = "SoundDiner";
  // Swapping two entries would still compile but would play each sound under the other's key.
  static constexpr std::array<const char*, 16> names = {"None",
                                                        "TableServeFood",
                                                        "TableFinishServeFood",
                                                        "TableCollectDish",
                                                        "TableFinishCollectDish",
                                                        "DishDeliverInteract",
                                                        "DishDeliverFinishInteract",
                                                        "CollectFoodFromFoodDeliver",
                                                        "FinishCollectFoodFromFoodDeliver",
                                                        "OpenDoor",
                                                        "CloseDoor",
                                                        "UseDoor",
                                                        "CustomerBehaviorSit",
                                                        "CustomerBehaviorClicked",
                                                        "CustomerBehaviorClickedMoney",
                                                        "CustomerBehaviorClickedCant"};
};
template <>
struct SoundEnumTraits<SoundKitchen> {
  static constexpr const char* typeName = "SoundKitchen";
  // Index 11, StationBaked, is where the paired actions end, which helps when checking the order
  // against the enumeration.
  static constexpr std::array<const char*, 23> names = {"None",
                                                        "FrigdeInteract",
                                                        "FrigdeFinishInteract",
                                                        "PreparationCounterPrepareFood",
                                                        "PreparationCounterFinishPrepareFood",
                                                        "CookingCounterSendIngredient",
                                                        "CookingCounterFinishSendIngredient",
                                                        "CookingCounterCookFood",
                                                        "CookingCounterFinishCookFood",
                                                        "FoodDeliverSendFoodToFoodDeliver",
                                                        "FoodDeliverFinishSendFoodToFoodDeliver",
                                                        "StationBaked",
                                                        "StationBoiled",
                                                        "StationCoffeeMaker",
                                                        "StationColdMix",
                                                        "StationDeepFried",
                                                        "StationGrainMill",
                                                        "StationGrill",
                                                        "StationHotMix",
                                                        "StationSteam",
                                                        "StationStirFried",
                                                        "StationDehydrator",
                                                        "StationCheesePress"};
};
template <>
struct SoundEnumTraits<SoundFarm> {
  static constexpr const char* typeName = "SoundFarm";
  // ClickHavest at index 11 keeps the spelling used in its key.
  static constexpr std::array<const char*, 14> names = {"None",
                                                        "FeedAnimal",
                                                        "FinishFeedAnimal",
                                                        "CollectAnimalProduct",
                                                        "FinishCollectAnimalProduct",
                                                        "WaterPlant",
                                                        "FinishWaterPlant",
                                                        "CollectPlantProduct",
                                                        "FinishCollectPlantProduct",
                                                        "PlantPlant",
                                                        "FinishPlantPlant",
                                                        "ClickHavest",
                                                        "CollectWaterAnimalProduct",
                                                        "ClickWaterPlant"};
};
template <>
struct SoundEnumTraits<SoundAnimalFeed> {
  static constexpr const char* typeName = "SoundAnimalFeed";
  // The same list as in SoundAnimalReady, but separate, so either enumeration can grow without the
  // other.
  static constexpr std::array<const char*, 6> names = {"None", "Default", "Pearl", "Chicken", "Cow", "Pig"};
};
template <>
struct SoundEnumTraits<SoundAnimalReady> {
  static constexpr const char* typeName = "SoundAnimalReady";
  static constexpr std::array<const char*, 6> names = {"None", "Default", "Pearl", "Chicken", "Cow", "Pig"};
};
template <>
struct SoundEnumTraits<SoundAnimalCollect> {
  static constexpr const char* typeName = "SoundAnimalCollect";
  // Index 2 is DefaultClick, which moves Pearl and the animals after it away from their places in
  // the feed table.
  static constexpr std::array<const char*, 8> names = {"None", "Default", "DefaultClick", "Pearl",
                                                       "Mole", "Chicken", "Cow",          "Pig"};
};
template <>
struct SoundEnumTraits<SoundPomodoro> {
  static constexpr const char* typeName = "SoundPomodoro";
  static constexpr std::array<const char*, 5> names = {"AnalogueAlarm", "DigitalAlarm", "Bell", "Chicken", "Cow"};
};
template <>
struct SoundEnumTraits<SoundAlert> {
  static constexpr const char* typeName = "SoundAlert";
  // None is at index 3, matching its value at the end of the enumeration.
  static constexpr std::array<const char*, 4> names = {"Chicken", "Moodeng", "Squid", "None"};
};

// The value's name; a number outside the enumeration gives its decimal digits.
template <class E>
std::string SoundValueName(E value) {
  // Widened to a signed 64-bit number so that a negative value can be compared with the table size
  // without turning into a huge unsigned one.
  const auto i = static_cast<std::int64_t>(value);
  const auto& names = SoundEnumTraits<E>::names;
  // Both bounds are checked before the index is used. SoundAlert value 2 gives "Squid", while 7
  // falls through and gives "7".
  if (i >= 0 && i < static_cast<std::int64_t>(names.size())) return names[static_cast<size_t>(i)];
  return std::to_string(i);
}

// Never fails: SoundAlert value 2 gives "SoundAlert.Squid", and an undefined 7 gives
// "SoundAlert.7".
template <class E>
std::string SoundKey(E value) {
  return std::string(SoundEnumTraits<E>::typeName) + "." + SoundValueName(value);
}

// Takes a plain number, so stored or received data can be tested before it is cast. For
// SoundMaterial 13 passes, 14 and -1 do not. None counts as defined.
template <class E>
bool IsDefinedSound(std::int64_t number) {
  return number >= 0 && number < static_cast<std::int64_t>(SoundEnumTraits<E>::names.size());
}

// SoundKey built once per defined value, so a sound played in a busy frame builds no string; a
// value outside the enumeration is built each time.
template <class E>
std::string_view SoundKeyView(E value, std::string& scratch) {
  // Each enumeration has its own array, filled on the first call for that type. Initialising a
  // local static is thread-safe, and the array is const afterwards, so the returned views stay
  // valid until the program shuts down.
  static const std::array<std::string, SoundEnumTraits<E>::names.size()> keys = [] {
    std::array<std::string, SoundEnumTraits<E>::names.size()> out;
    // Casting the index to E is right only because the values run from 0 without gaps.
    for (size_t i = 0; i < out.size(); ++i) out[i] = SoundKey(static_cast<E>(i));
    return out;
  }();
  const auto i = static_cast<std::int64_t>(value);
  if (IsDefinedSound<E>(i)) return keys[static_cast<size_t>(i)];
  // The view points into the caller's string, so scratch must outlive it and stay unchanged while
  // it is used. For a defined value scratch is not touched.
  scratch = SoundKey(value);
  return scratch;
}

// Reads a value by its name; false for a name the enumeration does not have.
template <class E>
bool ParseSoundValue(std::string_view name, E& out) {
  // The match is exact and case-sensitive, and expects the bare value name: "Drag" is found in
  // SoundUI, but "drag" and "SoundUI.Drag" are not. Digits are not read either, so the text
  // SoundValueName gives for an undefined value does not convert back.
  const auto& names = SoundEnumTraits<E>::names;
  for (size_t i = 0; i < names.size(); ++i)
    if (name == names[i]) {
      out = static_cast<E>(i);
      return true;
    }
  // out keeps its earlier value here, so a caller can set a default before the call.
  return false;
}

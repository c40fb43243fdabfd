#include "Scripts/Character/Employee/CharacterWorkBehavior.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Scripts/Furniture/BaseClass/InteractFurnitureBase.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/WorkInRestaurant/FoodOrder.h"

ZEVE_REGISTER_COMPONENT(CharacterWorkBehavior);

bool CharacterWorkBehavior::CheckFurnitureIsCanReserve(Furniture::BaseClass::InteractFurnitureBase& furniture) {
  return furniture.IsCanReserve(*this);
}

void CharacterWorkBehavior::CharacterReserveCounter(Furniture::BaseClass::InteractFurnitureBase& furniture) {
  furniture.ReserveCounter(*this);
}

void CharacterWorkBehavior::InteractToFurniture() {
  if (Furniture::BaseClass::InteractFurnitureBase* piece = reserveWork.get()) piece->Interact(*this);
}

void CharacterWorkBehavior::SetInteractTime(float duration) {
  interactDuration = duration;
  interactTimer = duration;
  isInteractTiming = true;
}

void CharacterWorkBehavior::FinishInteractTime() {
  if (Furniture::BaseClass::InteractFurnitureBase* piece = reserveWork.get()) piece->FinishInteract(*this);
}

bool CharacterWorkBehavior::IsDontHaveReserveWork() const { return !reserveWork; }

void CharacterWorkBehavior::ClearReserveWork() {
  reserveWork = nullptr;
  isWorking = false;
  isInteractTiming = false;
}

void CharacterWorkBehavior::Update() {
  if (!isInteractTiming) return;
  if (interactTimer > 0) {
    interactTimer -= zeve::Time::deltaTime;
    return;
  }
  isInteractTiming = false;
  FinishInteractTime();
}

void CharacterWorkBehavior::CollectIngredientFood(const FoodOrder& foodOrder, const zeve::Sprite* picture) {
  foodInHand = foodOrder.menu.get();
  spriteInHand = picture;
}

void CharacterWorkBehavior::SendIngredientFood() { spriteInHand = nullptr; }

void CharacterWorkBehavior::CollectPreparationFood(const zeve::Sprite* picture) { spriteInHand = picture; }

void CharacterWorkBehavior::SendPreparationFood() {
  foodInHand = nullptr;
  spriteInHand = nullptr;
}

void CharacterWorkBehavior::CollectCookFood(const FoodOrder& foodOrder) {
  foodInHand = foodOrder.menu.get();
  spriteInHand = foodInHand ? foodInHand->foodSprite : nullptr;
}

void CharacterWorkBehavior::CollectFoodFromFoodDeliver(const FoodOrder& foodOrder) { CollectCookFood(foodOrder); }

void CharacterWorkBehavior::SendFoodToFoodDeliver() { SendPreparationFood(); }

void CharacterWorkBehavior::SendToDishDeliver() { SendPreparationFood(); }

void CharacterWorkBehavior::OpenWalkInWater() {
  isWalkInWater = true;
  if (zeve::GameObject* effect = walkInWaterEffect.get()) effect->SetActive(true);
}

void CharacterWorkBehavior::CloseWalkInWater() {
  isWalkInWater = false;
  if (zeve::GameObject* effect = walkInWaterEffect.get()) effect->SetActive(false);
}

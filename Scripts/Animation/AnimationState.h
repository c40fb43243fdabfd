#pragma once
// The animations a customer or employee task may ask for.
enum class AnimationState {
  Idle = 0, Happy = 1, InteractWithDish = 2, Talk = 3, Walk = 4, WalkWithDish = 5, Interact = 6, IdleWithDish = 7,
  SitStart = 8, SitEnd = 9, SitIdle1 = 10, SitIdle2 = 11, SitTalk1 = 12, SitTalk2 = 13, SitTalk3 = 14, SitEat = 15,
  SitHappy = 16, ShowIngredient = 17, StartInteractFarm = 18, FinishInteractFarm = 19, StartWatering = 20,
  FinishWatering = 21
};

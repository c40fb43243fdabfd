#pragma once
// The clips a character plays, by family: standing and walking states, idle clips, sit clips.
enum class MoveAnimation { IdleWithFood = 0, Move = 1, MoveWithFood = 2, BlankState = 3, InteractState = 4 };
enum class IdleAnimation {
  Happy = 0, Idle = 1, Talk = 2, StartInteractFarm = 3, InteractFarm = 4, FinishInteractFarm = 5, StartWatering = 6,
  Watering = 7, FinishWatering = 8
};
enum class SitAnimation {
  SitStart = 0, SitEnd = 1, SitIdle1 = 2, SitIdle2 = 3, SitTalk1 = 4, SitTalk2 = 5, SitTalk3 = 6, SitEat = 7, SitHappy = 8
};

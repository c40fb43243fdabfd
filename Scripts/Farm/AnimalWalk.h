#pragma once
// The clips a land animal plays (the last one is remembered by its walk animation).
enum class AnimalWalk { Idle = 0, Move = 1, Up = 2, Down = 3, Blank = 4 };
// The clips a water animal plays.
enum class AnimalWater { Idle = 0, Move = 1, HarvestableIdle = 2, Jump = 3, JumpMove = 4, IdleNoFade = 5, HungryIdle = 6, HungryMove = 7 };

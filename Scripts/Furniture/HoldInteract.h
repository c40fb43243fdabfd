#pragma once
// What a held click is doing on the farm.
enum class HoldInteract { None = 0, WaterFeed = 1, Collect = 2 };

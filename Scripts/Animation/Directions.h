#pragma once

// The four directions a character faces or a chair turns to.
enum class Directions { Up = 0, Down = 1, Left = 2, Right = 3 };

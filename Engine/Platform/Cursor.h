#pragma once
// The mouse cursor's picture. A picture is a file under Assets/ (PNG or SVG) shown as a colour
// cursor with its hot spot, in pixels from the picture's top-left corner; an empty picture is
// the system arrow. Without a window (headless, tests) only the request is remembered.
// A picture that cannot be loaded is logged once and the system arrow is shown instead.
#include <string>

#include "Engine/Core/Math.h"

namespace zeve {

enum class CursorMode { Auto, ForceSoftware };

class Cursor {
 public:
  static void SetCursor(const std::string& picture, Vector2 hotSpot, CursorMode mode = CursorMode::Auto);

  // The last request, and how many were made (tests).
  static const std::string& picture();
  static Vector2 hotSpot();
  static int changeCount();
};

}  // namespace zeve

#pragma once
// The game window's desktop side: displays and their usable areas, moving and resizing,
// borderless, always-on-top, minimising, the target frame rate and vertical sync.
// Without a window (headless, offscreen, tests) every request is only recorded, and the display
// list is one display of the drawing area's size (or the displays a test stood in).
//
// A colour-keyed see-through window (black shows the desktop) has no safe portable form on
// SDL2/X11; SetBlackTransparent reports false and leaves the window opaque.
#include <vector>

namespace zeve {

struct DisplayRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const DisplayRect&) const = default;
};

struct DisplayDesc {
  DisplayRect bounds;   // the whole display
  DisplayRect usable;   // without task bars and docks
  int refreshRate = 0;  // Hz; 0 when unknown
};

// What was asked of the window, kept in every mode.
struct WindowRequests {
  int moves = 0;
  DisplayRect lastMove;
  bool borderless = false;
  bool alwaysOnTop = false;
  int minimises = 0;
  int targetFrameRate = 0;  // 0: no cap
  bool vsync = false;
};

class Window {
 public:
  static std::vector<DisplayDesc> Displays();
  // The display the window is on (0 without a window).
  static int CurrentDisplay();

  static void MoveResize(DisplayRect rect);
  static void SetBorderless(bool borderless);
  static void SetAlwaysOnTop(bool onTop);
  static void Minimise();
  static void SetTargetFrameRate(int framesPerSecond);
  static void SetVsync(bool on);
  static bool SetBlackTransparent(bool on);
  static bool BlackTransparencyAvailable() { return false; }

  static const WindowRequests& requests();
  // Tests: stand in a display list (empty: back to the default).
  static void SetTestDisplays(std::vector<DisplayDesc> displays);
};

}  // namespace zeve

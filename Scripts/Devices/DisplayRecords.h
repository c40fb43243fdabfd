#pragma once
// Plain records of the display list the window controller keeps.
#include <cstdint>
#include <string>
#include <vector>

namespace Devices {

struct Rect {
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct DisplayInfo {
  std::string Availability;
  std::string ScreenWidth;   // decimal text
  std::string ScreenHeight;  // decimal text
  Rect MonitorArea;
  Rect WorkArea;
};
using DisplayInfoCollection = std::vector<DisplayInfo>;

// TopPos holds the work area's left x and LeftPos its top y; callers pass TopPos as x.
struct Monitor {
  int TopPos = 0, LeftPos = 0, Index = 0, Width = 0, Height = 0;
  Monitor() = default;
  Monitor(int targetX, int targetY, int index, int height, int width)
      : TopPos(targetX), LeftPos(targetY), Index(index), Width(width), Height(height) {}
};

}  // namespace Devices

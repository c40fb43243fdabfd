/*
 * Calls the window functions in headless mode and reads back the WindowRequests record they leave,
 * in place of looking at a real desktop. The fixture sets an 800 x 600 screen, which is also the
 * one display reported until SetTestDisplays supplies others. Requests are recorded even when they
 * are odd, such as an empty rectangle.
 */
#include "Engine/Platform/Window.h"

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Render/Graphics.h"
#include "support/TestWorld.h"

using namespace zeve;

namespace {
struct WindowTest : ::testing::Test, test::TestWorld {
  void SetUp() override { Screen(800, 600); }
};
}  // namespace

TEST_F(WindowTest, HeadlessShowsOneDisplayOfTheDrawingArea) {
  std::vector<DisplayDesc> shown = Window::Displays();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].bounds, (DisplayRect{0, 0, 800, 600}));
  EXPECT_EQ(shown[0].usable, shown[0].bounds);
  EXPECT_EQ(Window::CurrentDisplay(), 0);
  Window::SetTestDisplays({{{0, 0, 10, 10}, {0, 0, 10, 8}, 50}, {{10, 0, 20, 20}, {10, 0, 20, 20}, 0}});
  EXPECT_EQ(Window::Displays().size(), 2u);
  // An empty list brings back the display made from the drawing area, which also keeps the two
  // invented ones out of later tests.
  Window::SetTestDisplays({});
  EXPECT_EQ(Window::Displays().size(), 1u);
}

TEST_F(WindowTest, HeadlessRecordsEveryRequest) {
  Window::MoveResize({5, 6, 700, 500});
  Window::SetBorderless(true);
  Window::SetAlwaysOnTop(true);
  Window::Minimise();
  Window::SetTargetFrameRate(-4);
  Window::SetVsync(true);
  const WindowRequests& r = Window::requests();
  EXPECT_EQ(r.moves, 1);
  EXPECT_EQ(r.lastMove, (DisplayRect{5, 6, 700, 500}));
  EXPECT_TRUE(r.borderless);
  EXPECT_TRUE(r.alwaysOnTop);
  EXPECT_EQ(r.minimises, 1);
  EXPECT_EQ(r.targetFrameRate, 0);  // a negative rate means no cap
  EXPECT_TRUE(r.vsync);
  EXPECT_FALSE(Window::SetBlackTransparent(true));
}

TEST_F(WindowTest, AnEmptyRectangleIsRecordedButWarnedAbout) {
  LogCapture log;
  Window::MoveResize({0, 0, 0, 300});
  EXPECT_EQ(Window::requests().moves, 1);
  bool warned = false;
  // Any warning will do; the wording is left free.
  for (const LogLine& line : log.Lines()) warned |= line.level == LogLevel::Warning;
  EXPECT_TRUE(warned);
}

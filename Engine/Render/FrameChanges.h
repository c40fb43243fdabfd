#pragma once
// FrameChanges: whether the next frame would look any different from the last one drawn.
// Graphics draws and presents a frame only when it would; an idle scene presents once and then
// nothing. The state compared is a hash of every camera, renderer and light (transforms, sprites,
// tints, text, particles) and the screen size; what that state cannot show (the window was
// exposed, a picture finished on a worker thread, anything drawn outside the renderers) calls
// Invalidate. Main thread only.
#include <cstdint>

namespace zeve {

class FrameChanges {
 public:
  // The next frame is drawn whatever the scene's state.
  static void Invalidate();
  // Hash of what a frame would draw on a screen of this size; notes each renderer's own hash
  // (Renderer::unchangedFrames).
  static std::uint64_t Signature(int screenWidth, int screenHeight);
  // True when the frame must be drawn (invalidated, or the state changed since the last drawn
  // frame); remembers the state as drawn.
  static bool TakeFrame(int screenWidth, int screenHeight);
  // Called first in TakeFrame: a part drawn outside the renderers (the interface) checks there
  // whether it changed, so a run that never draws never pays for the check.
  static void SetBeforeTake(void (*check)());
};

}  // namespace zeve

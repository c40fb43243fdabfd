/*
 * Decides whether the screen needs drawing again by hashing the state that cameras, renderers and
 * lights draw from and comparing it with the last taken frame. TakeFrame stores the new hash and
 * clears the invalid flag.
 */
#include "Engine/Render/FrameChanges.h"

#include "Engine/Core/EngineState.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawHash.h"
#include "Engine/Render/Light2D.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/Renderer.h"

namespace zeve {
namespace {
struct State {
  // True at the start, so the first TakeFrame returns true.
  bool invalid = true;
  std::uint64_t last = 0;
  void (*beforeTake)() = nullptr;  // set once by the interface when it hooks in
};
State& S() { return EngineState::Of<State>(); }
}  // namespace

void FrameChanges::SetBeforeTake(void (*check)()) { S().beforeTake = check; }

void FrameChanges::Invalidate() { S().invalid = true; }

std::uint64_t FrameChanges::Signature(int sw, int sh) {
  DrawHash h;
  h.Add(sw);
  h.Add(sh);
  h.Add(RenderDevice::Epoch());
  for (const Camera* cam : Camera::allCameras()) {
    h.Add(cam);
    h.Add(cam->transform().position());
    h.Add(cam->orthographicSize);
    h.Add(cam->backgroundColor);
    h.Add(cam->rect);
    h.Add(cam->clearFlags);
    h.Add(cam->cullingMask);
    h.Add(cam->useLighting);
  }
  h.Add(Renderer::All().size());
  // Each renderer is hashed apart so it can be told its own hash, then folded into the total; list
  // order therefore counts.
  for (Renderer* r : Renderer::All()) {
    DrawHash one;
    r->HashDrawState(one);
    r->NoteDrawHash(one.value());
    h.Add(one.value());
  }
  h.Add(Light2D::All().size());
  for (const Light2D* l : Light2D::All()) l->HashDrawState(h);
  return h.value();
}

bool FrameChanges::TakeFrame(int sw, int sh) {
  // Runs first, so an Invalidate made by the hook counts for this frame.
  if (S().beforeTake) S().beforeTake();
  State& s = S();
  const std::uint64_t now = Signature(sw, sh);
  if (!s.invalid && now == s.last) return false;
  s.invalid = false;
  s.last = now;
  return true;
}

}  // namespace zeve

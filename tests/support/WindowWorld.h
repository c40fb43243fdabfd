#pragma once
// A world camera with the window controller, the phone and the interface-scale manager on a
// headless 1920x1080 screen, with two stood-in displays and preferences in a temporary file.
// The window is framed, so the phone opens docked; Strip() also clears the flags where a test
// set them.
#include "Engine/Core/GameObject.h"
#include "Engine/Platform/Window.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Scripts/Camera/CameraZoomForUI.h"
#include "Scripts/Devices/WindowController.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace zeve::test {

inline std::vector<DisplayDesc> TwoDisplays() {
  return {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 60}, {{1920, 0, 2560, 1440}, {1920, 0, 2560, 1400}, 144}};
}

class WindowWorld {
 public:
  explicit WindowWorld(std::vector<DisplayDesc> shown = TwoDisplays(), bool withScale = true) {
    Prefs::SetFile(dir / "prefs.json");
    Graphics::Init(GraphicsMode::None, 1920, 1080);
    Window::SetTestDisplays(std::move(shown));
    GameObject& managers = world.Create("Managers");
    phone = &managers.AddComponent<UIPhone>();
    if (withScale) ui = &managers.AddComponent<CameraZoomForUI>();
    GameObject& camObject = world.Create("Main Camera");
    camObject.tag = "MainCamera";
    cam = &camObject.AddComponent<Camera>();
    cam->rect.y = 0.2f;
    window = &camObject.AddComponent<WindowController>();
    world.Step();
  }
  ~WindowWorld() {
    Prefs::SetFile({});
  }

  void Strip() {
    window->isFullscreen = false;
    phone->isFullscreenMode = false;
  }
  float CamX() const { return cam->gameObject().transform().position().x; }
  float CamY() const { return cam->gameObject().transform().position().y; }

  TempDir dir;
  TestWorld world;
  UIPhone* phone = nullptr;
  CameraZoomForUI* ui = nullptr;
  Camera* cam = nullptr;
  WindowController* window = nullptr;
};

}  // namespace zeve::test

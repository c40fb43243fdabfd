#pragma once
// The window piece of a test world: a world camera with the window controller, the phone and
// the interface-scale manager on a headless 1920x1080 screen, with two stood-in displays and
// preferences in the world's data folder.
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
#include "support/TestWorld.h"

namespace zeve::test {

inline std::vector<DisplayDesc> TwoDisplays() {
  return {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 60}, {{1920, 0, 2560, 1440}, {1920, 0, 2560, 1400}, 144}};
}

class WindowWorld : public TestWorld {
 public:
  explicit WindowWorld(std::vector<DisplayDesc> shown = TwoDisplays(), bool withScale = true) {
    DataFolder().Screen(1920, 1080);
    Window::SetTestDisplays(std::move(shown));
    phone = &Manager<UIPhone>();
    if (withScale) ui = &Manager<CameraZoomForUI>();
    GameObject& camObject = Create("Main Camera");
    camObject.tag = "MainCamera";
    cam = &camObject.AddComponent<Camera>();
    cam->rect.y = 0.2f;
    window = &camObject.AddComponent<WindowController>();
    Step();
  }

  void Strip() {
    window->isFullscreen = false;
    phone->isFullscreenMode = false;
  }
  float CamX() const { return cam->gameObject().transform().position().x; }
  float CamY() const { return cam->gameObject().transform().position().y; }

  UIPhone* phone = nullptr;
  CameraZoomForUI* ui = nullptr;
  Camera* cam = nullptr;
  WindowController* window = nullptr;
};

}  // namespace zeve::test

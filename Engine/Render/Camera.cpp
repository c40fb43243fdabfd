#include "Engine/Render/Camera.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"

namespace zeve {

ZEVE_REGISTER_COMPONENT(Camera);

namespace {
std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> all;
  return all;
}
int gScreenWidth = 1920;
int gScreenHeight = 1080;
}  // namespace

void Camera::OnEnable() { Cameras().push_back(this); }
void Camera::OnDisable() { std::erase(Cameras(), this); }

Camera* Camera::main() {
  for (Camera* c : Cameras())
    if (c->gameObject().tag == "MainCamera") return c;
  return nullptr;
}

int Camera::screenWidth() { return gScreenWidth; }
int Camera::screenHeight() { return gScreenHeight; }
void Camera::SetScreenSize(int width, int height) {
  gScreenWidth = std::max(1, width);
  gScreenHeight = std::max(1, height);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  float w = static_cast<float>(gScreenWidth), h = static_cast<float>(gScreenHeight);
  float viewH = std::max(1.0f, rect.height * h);
  // Viewport centre in screen pixels (y down).
  float cx = (rect.x + rect.width * 0.5f) * w;
  float cy = h - (rect.y + rect.height * 0.5f) * h;
  float unitsPerPixel = 2.0f * orthographicSize / viewH;
  Vector3 pos = gameObject().transform().position();
  return {pos.x + (screen.x - cx) * unitsPerPixel, pos.y - (screen.y - cy) * unitsPerPixel, pos.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  float w = static_cast<float>(gScreenWidth), h = static_cast<float>(gScreenHeight);
  float viewH = std::max(1.0f, rect.height * h);
  float cx = (rect.x + rect.width * 0.5f) * w;
  float cy = h - (rect.y + rect.height * 0.5f) * h;
  float pixelsPerUnit = viewH / (2.0f * orthographicSize);
  Vector3 pos = gameObject().transform().position();
  return {cx + (world.x - pos.x) * pixelsPerUnit, cy - (world.y - pos.y) * pixelsPerUnit, world.z - pos.z};
}

}  // namespace zeve

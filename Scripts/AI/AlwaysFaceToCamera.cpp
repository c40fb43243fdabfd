/*
 * Works out an object's rotation from the main camera's in each late update. Facing composes the
 * turns as quaternions and reads them back as Euler angles; LateUpdate finds the camera and keeps
 * the result in eulerAngles, which is the input for the next frame.
 */
#include "Scripts/AI/AlwaysFaceToCamera.h"

#include <cmath>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"

ZEVE_REGISTER_COMPONENT(AlwaysFaceToCamera);

namespace {

constexpr float kDeg = 3.14159265358979f / 180.0f;

struct Quat {
  float x, y, z, w;
  Quat operator*(const Quat& b) const {
    return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y - x * b.z + y * b.w + z * b.x,
            w * b.z + x * b.y - y * b.x + z * b.w, w * b.w - x * b.x - y * b.y - z * b.z};
  }
};

Quat Axis(float degrees, int axis) {
  const float h = degrees * kDeg * 0.5f, s = std::sin(h);
  return {axis == 0 ? s : 0, axis == 1 ? s : 0, axis == 2 ? s : 0, std::cos(h)};
}

// Yaw, then pitch, then roll: z applied first, then x, then y.
Quat FromEuler(zeve::Vector3 e) { return Axis(e.y, 1) * Axis(e.x, 0) * Axis(e.z, 2); }

// Brings an angle into 0 to 360, with 360 excluded: -90 gives 270, 540 gives 180, and rounding
// noise just under 360 gives 0.
float Positive(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  return std::fabs(d - 360.0f) < 1e-3f ? 0 : d;
}

zeve::Vector3 ToEuler(Quat q) {
  const float sx = std::clamp(2 * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
  float x = std::asin(sx), y, z;
  if (std::fabs(sx) < 0.9999f) {
    y = std::atan2(2 * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y));
    z = std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z));
  } else {
    // Close to straight up or down, yaw and roll turn about the same axis, so yaw takes both:
    // pitch 90, yaw 50, roll 20 reads as yaw 30, roll 0.
    y = std::atan2(-2 * (q.x * q.z - q.w * q.y), 1 - 2 * (q.y * q.y + q.z * q.z));
    z = 0;
  }
  return {Positive(x / kDeg), Positive(y / kDeg), Positive(z / kDeg)};
}

}  // namespace

zeve::Vector3 AlwaysFaceToCamera::Facing(zeve::Vector3 object, zeve::Vector3 camera, bool yAxisOnly, bool rotate180) {
  if (yAxisOnly) {
    // The round trip brings equal rotations to one form before parts are mixed: (100, 0, 0) reads
    // as (80, 180, 180).
    const zeve::Vector3 cam = ToEuler(FromEuler(camera));
    const zeve::Vector3 own = ToEuler(FromEuler(object));
    return {own.x, Positive(cam.y + (rotate180 ? 180.0f : 0.0f)), own.z};
  }
  // A camera rolled by 30 gives (0, 180, 330).
  if (rotate180) return ToEuler(FromEuler(camera) * Axis(180, 1));  // looking back, the camera's up kept
  return camera;
}

void AlwaysFaceToCamera::LateUpdate() {
  zeve::Camera* camera = m_mainCamera.get();
  if (!camera || !camera->isActiveAndEnabled()) {
    m_mainCamera = zeve::Camera::main();
    camera = m_mainCamera.get();
  }
  if (!camera) return;
  eulerAngles = Facing(eulerAngles, {0, 0, camera->transform().rotationZ()}, m_yAxisOnly, m_rotate180);
  transform().localRotationZ = eulerAngles.z;
}

#pragma once
// AlwaysFaceToCamera: turns its object to face the main camera every frame: the camera's own
// rotation, or looking back along the camera (rotate180), or only the camera's yaw on top of the
// object's own tilt (yAxisOnly, plus half a turn with rotate180). Rotations are Euler angles in
// degrees (y is yaw); the drawn world turns about z only, so z is what reaches the transform.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace zeve {
class Camera;
}

class AlwaysFaceToCamera : public zeve::Behaviour {
 public:
  bool m_yAxisOnly = false;
  bool m_rotate180 = false;
  ZEVE_FIELDS(m_yAxisOnly, m_rotate180)
  zeve::Vector3 eulerAngles{};  // the object's rotation as this component turns it

  bool yAxisOnly() const { return m_yAxisOnly; }
  void SetYAxisOnly(bool v) { m_yAxisOnly = v; }
  bool rotate180() const { return m_rotate180; }
  void SetRotate180(bool v) { m_rotate180 = v; }

  // The rotation an object of rotation `object` takes under a camera of rotation `camera`.
  static zeve::Vector3 Facing(zeve::Vector3 object, zeve::Vector3 camera, bool yAxisOnly, bool rotate180);

  void LateUpdate() override;

 private:
  zeve::Ref<zeve::Camera> m_mainCamera;
};

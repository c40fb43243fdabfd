/*
 * Keeps the list of enabled 2D lights, which the light map walks, and caches each freeform light's
 * triangles. OnEnable and OnDisable maintain the list, and the destructor also goes through
 * OnDisable so that no dead pointer stays in it. LightMap hashes the visible lights through
 * HashDrawState to tell whether its picture still holds, and asks for freeformMesh only while
 * drawing.
 */
#include "Engine/Render/Light2D.h"

#include <algorithm>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/DrawHash.h"
#include "Engine/Render/LightShapes.h"

namespace zeve {
namespace {
// The enabled ones; objects leave the list themselves, so no reset.
struct State {
  std::vector<Light2D*> list;
};
std::vector<Light2D*>& List() { return EngineState::Of<State>().list; }
}  // namespace

const std::vector<Light2D*>& Light2D::All() { return List(); }

Light2D::~Light2D() { Light2D::OnDisable(); }

void Light2D::OnEnable() {
  auto& list = List();
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Light2D::OnDisable() { std::erase(List(), this); }

const Light2D::FreeformMesh& Light2D::freeformMesh() {
  if (meshPath_ == shapePath && meshFalloff_ == shapeLightFalloffSize) return mesh_;
  // The inputs are stored before the outcome is known, so a bad shape is also cached: it warns
  // once per change, not on every call.
  meshPath_ = shapePath;
  meshFalloff_ = shapeLightFalloffSize;
  mesh_.inner.clear();
  mesh_.triangles.clear();
  for (const Vector3& p : shapePath) mesh_.inner.push_back({p.x, p.y});
  mesh_.valid = Triangulate(mesh_.inner, mesh_.triangles);
  if (!mesh_.valid)
    Log::Warning("Freeform light on " + gameObject().Path() + " has no usable shape (3 or more points, not crossing)");
  OffsetPolygon(mesh_.inner, shapeLightFalloffSize, mesh_.outer);
  return mesh_;
}

void Light2D::HashDrawState(DrawHash& h) const {
  const Transform& t = transform();
  h.Add(this);
  h.Add(gameObject().layer);
  h.Add(t.position());
  h.Add(t.lossyScale());
  h.Add(t.rotationZ());
  h.Add(lightType);
  h.Add(color);
  h.Add(intensity);
  h.Add(pointLightInnerRadius);
  h.Add(pointLightOuterRadius);
  h.Add(pointLightInnerAngle);
  h.Add(pointLightOuterAngle);
  h.Add(falloffIntensity);
  h.Add(shapePath.size());
  if (!shapePath.empty()) h.AddBytes(shapePath.data(), shapePath.size() * sizeof(Vector3));
  h.Add(shapeLightFalloffSize);
  // Only the sprite's address is hashed; LightMap adds the texture generation to its key itself.
  h.Add(lightCookieSprite);
}

}  // namespace zeve

#pragma once
// Light2D: a light of the 2D light map. What the lit layers show is their colour times the
// light map: the sum of the global lights' colours, plus every other light added where it
// shines. Designer fields:
//   "lightType" (Global | Point | Sprite | Freeform), "color", "intensity",
//   point: "pointLightInnerRadius", "pointLightOuterRadius" (world units), "pointLightInnerAngle",
//          "pointLightOuterAngle" (degrees of the cone, 360 all round; it points along local +y),
//   "falloffIntensity" (0 soft .. 1 sharp edge),
//   freeform: "shapePath" (local points of a polygon), "shapeLightFalloffSize" (soft edge width),
//   sprite: "lightCookieSprite" (added in the light's colour at its transform).
// A camera with lights in view but no global light sees the unlit parts black.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Render/Sprite.h"

namespace zeve {

class DrawHash;

enum class LightType { Global, Point, Sprite, Freeform };
NLOHMANN_JSON_SERIALIZE_ENUM(LightType, {{LightType::Global, "Global"},
                                         {LightType::Point, "Point"},
                                         {LightType::Sprite, "Sprite"},
                                         {LightType::Freeform, "Freeform"}})

class Light2D : public Behaviour {
 public:
  LightType lightType = LightType::Point;
  Color color = Color::White();
  float intensity = 1;
  float pointLightInnerRadius = 0;
  float pointLightOuterRadius = 1;
  float pointLightInnerAngle = 360;
  float pointLightOuterAngle = 360;
  float falloffIntensity = 0.5f;
  std::vector<Vector3> shapePath{{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
  float shapeLightFalloffSize = 0.5f;
  const Sprite* lightCookieSprite = nullptr;
  ZEVE_FIELDS(lightType, color, intensity, pointLightInnerRadius, pointLightOuterRadius, pointLightInnerAngle,
              pointLightOuterAngle, falloffIntensity, shapePath, shapeLightFalloffSize, lightCookieSprite)

  // Enabled lights on active objects.
  static const std::vector<Light2D*>& All();

  // A freeform light's polygon cut into triangles, with its soft edge: remade only when the
  // shape or the edge width changed. Points are local.
  struct FreeformMesh {
    std::vector<Vector2> inner, outer;
    std::vector<int> triangles;
    bool valid = false;
  };
  const FreeformMesh& freeformMesh();
  // Adds everything that decides the light's pixels (FrameChanges compares frames by it).
  void HashDrawState(DrawHash& hash) const;

  ~Light2D() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  FreeformMesh mesh_;
  std::vector<Vector3> meshPath_;
  float meshFalloff_ = -1;
};

}  // namespace zeve

#pragma once
// ParticleSystem: small sprite particles (rain, snow, sparkles). Designer fields:
//   "sprite", "duration" (seconds of emission), "looping", "playOnAwake" (play when shown),
//   "prewarm" (a looping system starts full, as if it had run one duration),
//   "startLifetime", "startSpeed", "startSize", "startRotation" (a number or [min, max]),
//   "startColor", "gravity" (world units/s² downwards), "emissionRate" (per second),
//   "burstCount" (at once when playback starts), "shape" (Circle | Box) with "shapeRadius" or
//   "shapeBox" ([width, height]), "direction" (degrees, 90 is up), "spread" (degrees either
//   side), "endSize" and "endAlpha" (multipliers reached at the end of a particle's life), "spin"
//   (degrees/s), "maxParticles", "worldSpace", "blendMode", plus the sorting fields.
// onStopped reports once per play when emission has ended and the last particle died.
// Particles live in a buffer sized at the first play; running allocates nothing.
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Render/BlendModeJson.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

namespace zeve {

struct FloatRange {
  float min = 0, max = 0;
  float Sample() const;
};
void from_json(const nlohmann::json& j, FloatRange& r);

enum class ParticleShape { Circle, Box };
NLOHMANN_JSON_SERIALIZE_ENUM(ParticleShape, {{ParticleShape::Circle, "Circle"}, {ParticleShape::Box, "Box"}})

class ParticleSystem : public Renderer {
 public:
  const Sprite* sprite = nullptr;
  float duration = 1;
  bool looping = false;
  bool playOnAwake = true;
  bool prewarm = false;  // a looping system starts as if it had run one full duration
  FloatRange startLifetime{1, 1};
  FloatRange startSpeed{1, 1};
  FloatRange startSize{1, 1};
  FloatRange startRotation{0, 0};
  Color startColor = Color::White();
  float gravity = 0;
  float emissionRate = 10;
  int burstCount = 0;
  ParticleShape shape = ParticleShape::Circle;
  float shapeRadius = 0;
  Vector2 shapeBox{0, 0};
  float direction = 90;
  float spread = 0;
  float endSize = 1;
  float endAlpha = 1;
  float spin = 0;
  int maxParticles = 100;
  bool worldSpace = true;
  BlendMode blendMode = BlendMode::Alpha;
  ZEVE_FIELDS_WITH_BASE(Renderer, sprite, duration, looping, playOnAwake, prewarm, startLifetime, startSpeed, startSize,
                        startRotation, startColor, gravity, emissionRate, burstCount, shape, shapeRadius, shapeBox,
                        direction, spread, endSize, endAlpha, spin, maxParticles, worldSpace, blendMode)

  Action<> onStopped;

  void Play();
  // Ends emission; live particles finish their lives unless `clear`.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Where particle i is (world space, or local to the object when not worldSpace).
  Vector3 particlePosition(int i) const { return particles_[static_cast<size_t>(i)].position; }
  // Advances by dt seconds (Update does this with the frame's game time).
  void Simulate(float dt);

  void OnEnable() override;
  void Update() override;
  void Render(const RenderView& view) override;
  void HashDrawState(DrawHash& hash) const override;

 private:
  struct Particle {
    Vector3 position, velocity;
    float age, life, size, rotation, spinRate;
  };
  void Emit(int count);

  std::vector<Particle> particles_;
  float emitClock_ = 0;   // seconds of emission done
  float emitCarry_ = 0;   // fraction of a particle owed by the emission rate
  bool playing_ = false;  // emitting or particles alive
  bool emitting_ = false;
};

}  // namespace zeve

/*
 * Emits, ages and draws small sprite particles held in one vector. Play resets the clocks and
 * fires the opening burst; Update then hands the frame's time to Simulate, which moves particles,
 * drops the dead and emits new ones until emission has ended and the vector is empty, when
 * onStopped fires. Render reads the particles without changing them, and HashDrawState hashes what
 * Render draws from, so a new field that alters the look belongs in both.
 */
#include "Engine/Render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/DrawHash.h"
#include "Engine/Render/SpriteDraw.h"

namespace zeve {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

// A range with max at or below min gives min without calling Random, so {2, 2} is always 2.
float FloatRange::Sample() const { return max > min ? Random::Range(min, max) : min; }

void from_json(const nlohmann::json& j, FloatRange& r) {
  if (j.is_number()) {
    r.min = r.max = j.get<float>();
  } else if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
    r.min = j[0].get<float>();
    r.max = j[1].get<float>();
  } else {
    throw nlohmann::json::type_error::create(302, "expected a number or [min, max]", &j);
  }
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  int cap = std::max(1, maxParticles);
  if (particles_.capacity() < static_cast<size_t>(cap)) particles_.reserve(static_cast<size_t>(cap));
  particles_.clear();
  emitClock_ = 0;
  emitCarry_ = 0;
  playing_ = true;
  emitting_ = true;
  // The burst comes before the prewarm steps, so those age it too.
  Emit(burstCount);
  if (prewarm && looping)
    for (float t = 0; t < duration; t += 1.0f / 30) Simulate(1.0f / 30);
}

// playing_ stays true even after a clear: the next Simulate finds nothing left and reports
// onStopped.
void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  const Vector3 origin = worldSpace ? transform().position() : Vector3{};
  const size_t cap = static_cast<size_t>(std::max(1, maxParticles));
  for (int i = 0; i < count && particles_.size() < cap; ++i) {
    Particle p{};
    Vector3 offset;
    if (shape == ParticleShape::Box) {
      offset = {Random::Range(-0.5f, 0.5f) * shapeBox.x, Random::Range(-0.5f, 0.5f) * shapeBox.y, 0};
    } else if (shapeRadius > 0) {
      float a = Random::Range(0.0f, 360.0f) * kDegToRad;
      // The square root spreads points evenly over the disc: a random 0.25 lands at half the
      // radius, which encloses a quarter of the area.
      float r = shapeRadius * std::sqrt(Random::Value());
      offset = {std::cos(a) * r, std::sin(a) * r, 0};
    }
    float dir = (direction + Random::Range(-spread, spread)) * kDegToRad;
    float speed = startSpeed.Sample();
    p.position = origin + offset;
    p.velocity = {std::cos(dir) * speed, std::sin(dir) * speed, 0};
    p.age = 0;
    // The floor keeps the division by life in Render away from zero.
    p.life = std::max(0.01f, startLifetime.Sample());
    p.size = startSize.Sample();
    p.rotation = startRotation.Sample();
    p.spinRate = spin;
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (!playing_) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
    p.rotation += p.spinRate * dt;
  }
  // The dead go before emission, so their places under the cap are free in the same step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  if (emitting_) {
    float run = dt;
    // The last step is cut short: with duration 1, clock 0.95 and dt 0.1, emission runs for 0.05.
    if (!looping && emitClock_ + dt >= duration) {
      run = std::max(0.0f, duration - emitClock_);
      emitting_ = false;
    }
    emitClock_ += run;
    if (looping && duration > 0 && emitClock_ >= duration) {
      emitClock_ = std::fmod(emitClock_, duration);
      Emit(burstCount);
    }
    // At 10 per second and steps of 0.05 s, half a particle is owed per step, so one appears every
    // second step.
    emitCarry_ += emissionRate * run;
    int n = static_cast<int>(emitCarry_);
    emitCarry_ -= n;
    Emit(n);
  }
  if (!emitting_ && particles_.empty()) {
    // Cleared before the callback, so a listener may call Play without having it undone here.
    playing_ = false;
    onStopped.Invoke();
  }
}

void ParticleSystem::Update() { Simulate(Time::deltaTime); }

void ParticleSystem::Render(const RenderView& view) {
  if (!sprite || particles_.empty()) return;
  const Transform& t = transform();
  const Vector3 base = worldSpace ? Vector3{} : t.position();
  const Vector3 scale = t.lossyScale();
  for (const Particle& p : particles_) {
    float k = p.age / p.life;
    float size = p.size * (1 + (endSize - 1) * k);
    Color c = startColor;
    c.a *= 1 + (endAlpha - 1) * k;
    DrawSprite(view, *sprite, base + p.position, {size * scale.x, size * scale.y, 1}, p.rotation, false, false, c,
               blendMode);
  }
}

void ParticleSystem::HashDrawState(DrawHash& h) const {
  Renderer::HashDrawState(h);
  h.Add(sprite);
  h.Add(blendMode);
  h.Add(startColor);
  h.Add(endSize);
  h.Add(endAlpha);
  h.Add(worldSpace);
  h.Add(particles_.size());
  if (!particles_.empty()) h.AddBytes(particles_.data(), particles_.size() * sizeof(Particle));
}

}  // namespace zeve

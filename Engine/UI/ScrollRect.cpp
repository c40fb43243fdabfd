/*
 * Scrolls a content rectangle inside a viewport by changing the content's anchored position. Drag,
 * wheel, the per-frame spring and glide, and SetNormalizedPosition each work out a target and hand
 * it to SetContentPosition, the one place that writes it and raises onValueChanged. They share
 * Bounds, which puts both rectangles in the viewport's space, and two of its users, Offset and
 * normalizedPosition, agree on where short content rests. Start must have resolved the references,
 * or the setters filled them, before input has an effect.
 */
#include "Engine/UI/ScrollRect.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UISystem.h"

namespace zeve {

void ScrollRect::Deserialize(const nlohmann::json& f) {
  ReadField(f, "content", contentPath);
  ReadField(f, "viewport", viewportPath);
  ReadField(f, "horizontal", horizontal);
  ReadField(f, "vertical", vertical);
  ReadField(f, "movementType", movementType);
  ReadField(f, "elasticity", elasticity);
  ReadField(f, "inertia", inertia);
  ReadField(f, "decelerationRate", decelerationRate);
  ReadField(f, "scrollSensitivity", scrollSensitivity);
}

RectTransform* ScrollRect::content() const { return content_.get(); }
RectTransform* ScrollRect::viewport() const { return viewport_.get(); }

void ScrollRect::Start() {
  if (!content_ && !contentPath.empty())
    if (GameObject* go = ResolveUIPath(gameObject(), contentPath)) content_ = &RectTransform::Ensure(*go);
  // A viewport path that finds nothing falls back to this object's own rectangle, whereas
  // unresolved content stays null and the entry points then do nothing.
  if (!viewport_) {
    GameObject* go = ResolveUIPath(gameObject(), viewportPath);
    viewport_ = go ? &RectTransform::Ensure(*go) : &rectTransform();
  }
}

// The content's and the viewport's extents in the viewport's space, from the last layout and the
// content's current anchored position (the content is the viewport's child).
void ScrollRect::Bounds(float cMin[2], float cMax[2], float vMin[2], float vMax[2]) const {
  const RectF& v = viewport_->rect();
  const RectF& c = content_->rect();
  float vm[2] = {v.x, v.y}, vs[2] = {v.w, v.h}, cs[2] = {c.w, c.h};
  Vector2 aMin = content_->anchorMin(), aMax = content_->anchorMax(), piv = content_->pivot(), ap = content_->anchoredPosition();
  float amin[2] = {aMin.x, aMin.y}, amax[2] = {aMax.x, aMax.y}, pv[2] = {piv.x, piv.y}, pos[2] = {ap.x, ap.y};
  for (int i = 0; i < 2; ++i) {
    // Anchor reference point plus anchored position gives the content's pivot in viewport space;
    // computing it from the live position keeps it right between layouts. With a viewport from y
    // -400 to 0, content 1000 high, anchors and pivot at 1 and position 300, the pivot is at 300
    // and the content spans -700 to 300.
    float pivotAt = vm[i] + (amin[i] + (amax[i] - amin[i]) * pv[i]) * vs[i] + pos[i];
    cMin[i] = pivotAt - pv[i] * cs[i];
    cMax[i] = cMin[i] + cs[i];
    vMin[i] = vm[i];
    vMax[i] = vm[i] + vs[i];
  }
}

// Tests the edges as they would be after `delta`, so the result is a correction to add on top of
// that move. A disabled axis yields 0.
Vector2 ScrollRect::Offset(Vector2 delta) const {
  float cMin[2], cMax[2], vMin[2], vMax[2];
  Bounds(cMin, cMax, vMin, vMax);
  float d[2] = {delta.x, delta.y}, out[2] = {0, 0};
  bool on[2] = {horizontal, vertical};
  for (int i = 0; i < 2; ++i) {
    if (!on[i]) continue;
    float lo = cMin[i] + d[i], hi = cMax[i] + d[i];
    if (hi - lo < vMax[i] - vMin[i]) {
      // Short content keeps to the top (vertical) or the left (horizontal).
      out[i] = i == 1 ? vMax[i] - hi : vMin[i] - lo;
    } else if (lo > vMin[i]) {
      // A gap has opened at the left or bottom; the negative result closes it. Content at least as
      // large as the viewport cannot gap at both ends, so one branch is enough.
      out[i] = vMin[i] - lo;
    } else if (hi < vMax[i]) {
      out[i] = vMax[i] - hi;
    }
  }
  return {out[0], out[1]};
}

Vector2 ScrollRect::ScreenToViewportVector(Vector2 s) const {
  Canvas* c = viewport_->rootCanvas();
  // Without a canvas there is no scale to undo, but screen y runs down and interface y runs up, so
  // the sign still flips.
  if (!c) return {s.x, -s.y};
  Affine2 m = c->toScreen() * viewport_->canvasMatrix();
  return m.Inverse().ApplyVector(s);
}

void ScrollRect::SetContentPosition(Vector2 p) {
  // A locked axis keeps its present position, so callers may pass a full vector without checking
  // the flags.
  if (!horizontal) p.x = content_->anchoredPosition().x;
  if (!vertical) p.y = content_->anchoredPosition().y;
  // Stops an unchanged position from dirtying the layout and calling listeners. The event goes
  // last, here and in the callers, because a listener may destroy the content.
  if (p == content_->anchoredPosition()) return;
  content_->SetAnchoredPosition(p);
  onValueChanged.Invoke(normalizedPosition());
}

bool ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
  // The press itself halts a glide, even when no drag follows.
  velocity_ = {0, 0};
  return content_ && viewport_;
}

void ScrollRect::OnBeginDrag(PointerEventData& d) {
  if (!content_ || !viewport_) return;
  dragging_ = true;
  dragStartContent_ = content_->anchoredPosition();
  // Measuring from the press point counts the movement made before the drag began. OnDrag then
  // works from these fixed starts rather than adding up steps, so nothing drifts and the content
  // meets the pointer again when it comes back from past an edge.
  dragStartPointer_ = d.pressPosition;
  prevPosition_ = dragStartContent_;
}

// Rubber band: the further past the edge, the less the content follows.
static float RubberDelta(float over, float viewSize) {
  // Grows ever slower and stays below viewSize. With a view of 400, an overshoot of 100 gives (1 -
  // 1/1.1375) * 400, about 48. The sign follows `over`.
  return (1 - 1 / (std::fabs(over) * 0.55f / std::max(viewSize, 1.0f) + 1)) * viewSize * (over < 0 ? -1 : 1);
}

void ScrollRect::OnDrag(PointerEventData& d) {
  if (!dragging_ || !content_ || !viewport_) return;
  Vector2 move = ScreenToViewportVector(d.position - dragStartPointer_);
  Vector2 pos = dragStartContent_ + move;
  Vector2 now = content_->anchoredPosition();
  Vector2 off = Offset(pos - now);
  if (movementType == MovementType::Clamped) {
    pos = pos + off;
  } else if (movementType == MovementType::Elastic) {
    // Past the edge only the rubber band's share of the overshoot shows.
    const RectF& v = viewport_->rect();
    // Adding off.x lands exactly on the edge; subtracting the band's share of it moves back out
    // past the edge, since off.x points inward.
    if (off.x != 0) pos.x = pos.x + off.x - RubberDelta(off.x, v.w);
    if (off.y != 0) pos.y = pos.y + off.y - RubberDelta(off.y, v.h);
  }
  SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

bool ScrollRect::OnScroll(PointerEventData& d) {
  if (!content_ || !viewport_) return false;
  Vector2 delta{d.scrollDelta.x, d.scrollDelta.y};
  if (vertical && !horizontal && delta.y == 0) delta = {0, delta.x};
  // Wheel away from the player shows what lies above: the content moves down.
  Vector2 move{-delta.x * scrollSensitivity, -delta.y * scrollSensitivity};
  Vector2 pos = content_->anchoredPosition() + move;
  // The wheel stops dead at the edge in Elastic mode too; the rubber band belongs to dragging.
  if (movementType != MovementType::Unrestricted) pos = pos + Offset(move);
  SetContentPosition(pos);
  return true;
}

void ScrollRect::LateUpdate() {
  if (!content_ || !viewport_) return;
  float dt = Time::unscaledDeltaTime;
  // Also guards the division by dt below.
  if (dt <= 0) return;
  Vector2 pos = content_->anchoredPosition();
  if (dragging_) {
    if (inertia) {
      Vector2 v = (pos - prevPosition_) * (1 / dt);
      // Blends each frame's speed in, so one jerky frame does not decide the glide after release.
      // At dt 0.02 the new sample weighs 0.2; from 0.1 seconds up it replaces the old value.
      velocity_ = Vector2{Lerp(velocity_.x, v.x, std::min(1.0f, dt * 10)), Lerp(velocity_.y, v.y, std::min(1.0f, dt * 10))};
    }
    prevPosition_ = pos;
    return;
  }
  Vector2 off = Offset({0, 0});
  if (off == Vector2{0, 0} && velocity_ == Vector2{0, 0}) return;
  float p[2] = {pos.x, pos.y}, v[2] = {velocity_.x, velocity_.y}, o[2] = {off.x, off.y};
  for (int i = 0; i < 2; ++i) {
    if (movementType == MovementType::Elastic && o[i] != 0) {
      // Critically damped spring back to the edge over `elasticity` seconds.
      float k = std::min(1.0f, dt / std::max(elasticity, 1e-3f));
      // With elasticity 0.1 and dt 0.02, k is 0.2, so an overshoot of 10 shrinks to 8 this frame.
      // Once less than half a unit would remain, the rest is added at once so that the spring
      // comes to an end.
      p[i] += o[i] * k;
      v[i] = 0;
      if (std::fabs(o[i] * (1 - k)) < 0.5f) p[i] += o[i] * (1 - k);
    } else if (inertia) {
      // The rate is the share of speed left after one second, whatever the frame rate: at 0.135, a
      // speed of 1000 falls to 135. Speeds under 1 become 0, which lets the early return above
      // take effect.
      v[i] *= std::pow(decelerationRate, dt);
      if (std::fabs(v[i]) < 1) v[i] = 0;
      p[i] += v[i] * dt;
    } else {
      v[i] = 0;
    }
  }
  velocity_ = {v[0], v[1]};
  Vector2 np{p[0], p[1]};
  // Offset counts from the content's current position, which is still `pos`, so it gets the step
  // and not the target.
  if (movementType == MovementType::Clamped) np = np + Offset(np - pos);
  SetContentPosition(np);
}

Vector2 ScrollRect::normalizedPosition() const {
  if (!content_ || !viewport_) return {0, 0};
  float cMin[2], cMax[2], vMin[2], vMax[2];
  Bounds(cMin, cMax, vMin, vMax);
  float out[2];
  for (int i = 0; i < 2; ++i) {
    float range = (cMax[i] - cMin[i]) - (vMax[i] - vMin[i]);
    // Content that fits reports top or left, matching where Offset puts it. Otherwise, content
    // from -700 to 300 in a viewport from -400 to 0 gives 300 / 600 = 0.5.
    out[i] = range <= 0 ? (i == 1 ? 1.0f : 0.0f) : Clamp01((vMin[i] - cMin[i]) / range);
  }
  return {out[0], out[1]};
}

void ScrollRect::SetNormalizedPosition(Vector2 t) {
  if (!content_ || !viewport_) return;
  float cMin[2], cMax[2], vMin[2], vMax[2];
  Bounds(cMin, cMax, vMin, vMax);
  float tt[2] = {Clamp01(t.x), Clamp01(t.y)};
  Vector2 pos = content_->anchoredPosition();
  float p[2] = {pos.x, pos.y};
  for (int i = 0; i < 2; ++i) {
    float range = (cMax[i] - cMin[i]) - (vMax[i] - vMin[i]);
    if (range <= 0) continue;
    // The inverse of normalizedPosition: find where the content's lower edge belongs, then shift
    // by the difference, as anchored position moves the edges one to one. Velocity is left alone,
    // so a glide carries on unless StopMovement is called.
    float wantMin = vMin[i] - tt[i] * range;
    p[i] += wantMin - cMin[i];
  }
  SetContentPosition({p[0], p[1]});
}

}  // namespace zeve

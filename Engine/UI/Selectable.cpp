/*
 * Gives interface controls their shared visual state and builds Button, Toggle and Slider on top
 * of it. Pointer, selection and interactability changes set flags; state() ranks them into one
 * state, and ApplyState shows it on the target graphic as a tint or a sprite, with Update carrying
 * fades forward. Toggle and Slider funnel value changes through their own Set, which updates the
 * visuals before raising the event. Start resolves their designer paths through ResolveUIPath, so
 * linked graphics follow the value from then on. Toggles in a group switch each other off through
 * ToggleGroup::TurnedOn.
 */
#include "Engine/UI/Selectable.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"

namespace zeve {

// The JSON library finds this overload by argument type, so it has to stay in a namespace
// associated with ColorBlock.
void from_json(const nlohmann::json& j, ColorBlock& c) {
  ReadField(j, "normalColor", c.normalColor);
  ReadField(j, "highlightedColor", c.highlightedColor);
  ReadField(j, "pressedColor", c.pressedColor);
  ReadField(j, "selectedColor", c.selectedColor);
  ReadField(j, "disabledColor", c.disabledColor);
  ReadField(j, "fadeDuration", c.fadeDuration);
}

void from_json(const nlohmann::json& j, SpriteState& s) {
  ReadField(j, "highlightedSprite", s.highlightedSprite);
  ReadField(j, "pressedSprite", s.pressedSprite);
  ReadField(j, "selectedSprite", s.selectedSprite);
  ReadField(j, "disabledSprite", s.disabledSprite);
}

// Climbs one parent for each leading "..", then looks up the remainder below that object:
// "../../Panel/Icon" goes up two levels and searches for "Panel/Icon". A path used up by climbing
// returns the object reached, and climbing past the root returns null.
GameObject* ResolveUIPath(GameObject& from, const std::string& path) {
  GameObject* at = &from;
  size_t i = 0;
  while (at && path.compare(i, 2, "..") == 0) {
    at = at->parent();
    i += 2;
    if (i < path.size() && path[i] == '/') ++i;
  }
  if (!at) return nullptr;
  if (i >= path.size()) return at;
  return at->FindChild(std::string_view(path).substr(i));
}

namespace {
using Selectables = EnabledRegistry<Selectable, RegistryOrder::Unordered>;
template <class T>
T* ComponentAt(GameObject& from, const std::string& path) {
  GameObject* go = ResolveUIPath(from, path);
  return go ? go->GetComponent<T>() : nullptr;
}
}  // namespace

const std::vector<Selectable*>& Selectable::All() { return Selectables::Shared().items(); }

// Covers an instance destroyed without passing through OnDisable, which would otherwise leave a
// dangling pointer in the shared list.
Selectable::~Selectable() { Selectables::Shared().Remove(listed_); }

// Kept apart from Deserialize so that Toggle and Slider can read the common fields inside their
// own overrides.
void Selectable::ReadSelectableFields(const nlohmann::json& f) {
  ReadField(f, "interactable", interactable_);
  ReadField(f, "transition", transition);
  ReadField(f, "colors", colors);
  ReadField(f, "spriteState", spriteState);
  ReadField(f, "targetGraphic", targetGraphicPath);
}

void Selectable::Deserialize(const nlohmann::json& f) { ReadSelectableFields(f); }

void Selectable::Awake() {
  // A target set from code beforehand wins over the designer path. The image's sprite must be
  // noted before ApplyState first swaps it, because it is what the Normal state goes back to.
  if (!target_) target_ = ComponentAt<Graphic>(gameObject(), targetGraphicPath);
  if (auto* img = dynamic_cast<Image*>(target_.get())) normalSprite_ = img->sprite();
}

void Selectable::OnEnable() {
  UIBehaviour::OnEnable();
  Selectables::Shared().Add(this, listed_);
  ApplyState(true);
}

void Selectable::OnDisable() {
  Selectables::Shared().Remove(listed_);
  // No exit or release event can be counted on once disabled, so both flags are dropped here to
  // keep the control from coming back highlighted or pressed. The state is applied instantly
  // because fades advance only in Update.
  hovered_ = pressed_ = false;
  if (EventSystem::selected() == rectTransformIfAny()) EventSystem::SetSelected(nullptr);
  ApplyState(true);
  UIBehaviour::OnDisable();
}

Graphic* Selectable::targetGraphic() const { return target_.get(); }

void Selectable::SetTargetGraphic(Graphic* g) {
  target_ = g;
  // Whatever sprite the image shows at this moment becomes the Normal sprite, so pass a graphic
  // that is not displaying a swapped one.
  if (auto* img = dynamic_cast<Image*>(g)) normalSprite_ = img->sprite();
  ApplyState(true);
}

void Selectable::SetInteractable(bool on) {
  if (on == interactable_) return;
  interactable_ = on;
  if (!on) {
    // hovered_ is kept on purpose of state: a control switched back on under the pointer returns
    // directly to Highlighted.
    pressed_ = false;
    if (EventSystem::selected() == rectTransformIfAny()) EventSystem::SetSelected(nullptr);
  }
  ApplyState(false);
}

bool Selectable::IsInteractable() const {
  if (!interactable_) return false;
  RectTransform* rt = rectTransformIfAny();
  // The group's answer dates from the last layout, so a change in a canvas group is seen here only
  // after the next one. Without a rectangle the control's own flag decides.
  return !rt || rt->groupInteractable();
}

SelectionState Selectable::state() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pressed_) return SelectionState::Pressed;
  // Hover outranks selection: a selected control shows Highlighted under the pointer and returns
  // to Selected when the pointer leaves. Disabled and Pressed outrank both.
  if (selected_ && !hovered_) return SelectionState::Selected;
  if (hovered_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::ApplyState(bool instant) {
  SelectionState st = state();
  shown_ = st;
  // Recorded before the early return, so that a control without a target does not look changed to
  // Update on every frame.
  lastInteractable_ = IsInteractable();
  Graphic* target = target_.get();
  if (!target) return;
  if (transition == Transition::ColorTint) {
    Color c = st == SelectionState::Disabled      ? colors.disabledColor
              : st == SelectionState::Pressed     ? colors.pressedColor
              : st == SelectionState::Selected    ? colors.selectedColor
              : st == SelectionState::Highlighted ? colors.highlightedColor
                                                  : colors.normalColor;
    // Starting from the tint now on screen lets a new state interrupt a running fade without a
    // jump.
    fromTint_ = target->tint;
    toTint_ = c;
    fadeT_ = instant || colors.fadeDuration <= 0 ? 1 : 0;
    if (fadeT_ >= 1) target->tint = c;
  } else if (transition == Transition::SpriteSwap) {
    if (auto* img = dynamic_cast<Image*>(target)) {
      const Sprite* s = st == SelectionState::Disabled      ? spriteState.disabledSprite
                        : st == SelectionState::Pressed     ? spriteState.pressedSprite
                        : st == SelectionState::Selected    ? spriteState.selectedSprite
                        : st == SelectionState::Highlighted ? spriteState.highlightedSprite
                                                            : nullptr;
      // Normal, and a state with no sprite of its own, both show the sprite noted earlier.
      img->SetSprite(s ? s : normalSprite_);
    }
  }
  UISystem::MarkDirty();
}

void Selectable::Update() {
  // A canvas group above may have changed what this control allows.
  if (IsInteractable() != lastInteractable_) ApplyState(false);
  if (Graphic* target = target_.get(); fadeT_ < 1 && target) {
    // With a fadeDuration of 0.1 and frames of 0.025 seconds, fadeT_ goes 0.25, 0.5, 0.75, 1. The
    // floor avoids a division by zero if the duration is set to 0 during a fade.
    fadeT_ = std::min(1.0f, fadeT_ + Time::unscaledDeltaTime / std::max(1e-3f, colors.fadeDuration));
    target->tint = Color::Lerp(fromTint_, toTint_, fadeT_);
    UISystem::MarkDirty();
  }
}

// selected_ is not touched here; it changes in OnSelect and OnDeselect.
void Selectable::Select() { EventSystem::SetSelected(&rectTransform()); }

void Selectable::OnPointerEnter(PointerEventData&) {
  hovered_ = true;
  ApplyState(false);
}
void Selectable::OnPointerExit(PointerEventData&) {
  hovered_ = false;
  ApplyState(false);
}
bool Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return false;
  pressed_ = true;
  ApplyState(false);
  return true;
}
void Selectable::OnPointerUp(PointerEventData&) {
  // Unlike the press, the release does not ask for interactability, so a control disabled while
  // held down cannot stay pressed.
  pressed_ = false;
  ApplyState(false);
}
void Selectable::OnSelect() {
  selected_ = true;
  ApplyState(false);
}
void Selectable::OnDeselect() {
  selected_ = false;
  ApplyState(false);
}

// --- Button ---

bool Button::OnPointerClick(PointerEventData&) {
  // Checked again at the click, since the control may have been disabled after the press.
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

bool Button::OnSubmit() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

// --- Toggle ---

void Toggle::Deserialize(const nlohmann::json& f) {
  ReadSelectableFields(f);
  // Stored raw, without group rules or events; Start applies it once the graphic and group are
  // known.
  ReadField(f, "isOn", isOn_);
  ReadField(f, "graphic", graphicPath);
  ReadField(f, "group", groupPath);
}

void Toggle::Start() {
  if (!check_ && !graphicPath.empty()) check_ = ComponentAt<Graphic>(gameObject(), graphicPath);
  // Joining comes before Set so that the group rules already hold. If two toggles of a group both
  // begin on, the one that starts later switches the earlier one off, and that one raises its
  // event.
  if (!group_ && !groupPath.empty()) SetGroup(ComponentAt<ToggleGroup>(gameObject(), groupPath));
  Set(isOn_, false);
}

// A disabled toggle keeps its value and its place in the group; leaving happens through SetGroup
// or destruction.
void Toggle::OnDisable() {
  Selectable::OnDisable();
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.get()) g->Remove(this);
}

ToggleGroup* Toggle::group() const { return group_.get(); }
Graphic* Toggle::checkGraphic() const { return check_.get(); }

void Toggle::SetGroup(ToggleGroup* g) {
  // Leaves the old group first, so a toggle is never listed in two. Passing null just leaves. A
  // toggle that is on when it joins switches the new group's others off.
  if (ToggleGroup* old = group_.get()) old->Remove(this);
  group_ = g;
  if (g) {
    g->Add(this);
    if (isOn_) g->TurnedOn(this);
  }
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  // In a group that may not be left empty, the only one on stays on.
  ToggleGroup* group = group_.get();
  // Clicking the active toggle of such a group turns the request back to on, so `changed` is false
  // and no event is raised.
  if (!on && isOn_ && group && !group->allowSwitchOff && group->ActiveToggle() == this) on = true;
  bool changed = on != isOn_;
  isOn_ = on;
  if (Graphic* check = check_.get()) check->SetEnabled(on);
  // isOn_ is already written, so listeners called from TurnedOn see the new choice. With A on and
  // B clicked, A's false event comes before B's true. `notify` governs this toggle's event alone;
  // those switched off still raise theirs.
  if (on && group) group->TurnedOn(this);
  UISystem::MarkDirty();
  if (changed && notify) onValueChanged.Invoke(on);
}

bool Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return false;
  SetIsOn(!isOn_);
  return true;
}

bool Toggle::OnSubmit() {
  if (!IsInteractable()) return false;
  SetIsOn(!isOn_);
  return true;
}

// Returns plain pointers, good only until one of the toggles is destroyed.
std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> live;
  for (const Ref<Toggle>& t : toggles_)
    if (Toggle* p = t.get()) live.push_back(p);
  return live;
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (const Ref<Toggle>& t : toggles_)
    if (Toggle* p = t.get(); p && p->isOn()) return p;
  return nullptr;
}

void ToggleGroup::Add(Toggle* t) {
  // Sweeps out handles of destroyed toggles while it is here; the search below keeps a toggle from
  // being listed twice.
  std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
  if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}
void ToggleGroup::Remove(Toggle* t) {
  std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r == t; });
}

void ToggleGroup::TurnedOn(Toggle* on) {
  // A listener may switch toggles or destroy them: work on a copy of the handles.
  const std::vector<Ref<Toggle>> members = toggles_;
  for (const Ref<Toggle>& r : members)
    if (Toggle* t = r.get(); t && t != on && t->isOn()) {
      // Written directly rather than through Set. In a group that may not be empty, Set would ask
      // ActiveToggle, which returns the first toggle that is on; an old choice listed before the
      // new one would be found and refuse to turn off.
      t->isOn_ = false;
      if (Graphic* check = t->check_.get()) check->SetEnabled(false);
      t->onValueChanged.Invoke(false);
    }
}

// --- Slider ---

void Slider::Deserialize(const nlohmann::json& f) {
  ReadSelectableFields(f);
  ReadField(f, "minValue", minValue);
  ReadField(f, "maxValue", maxValue);
  ReadField(f, "wholeNumbers", wholeNumbers);
  ReadField(f, "direction", direction);
  ReadField(f, "value", value_);
  ReadField(f, "fillRect", fillRectPath);
  ReadField(f, "handleRect", handleRectPath);
  // Clamped only after the limits and wholeNumbers are read, since the result depends on them.
  value_ = Clamp(value_);
}

void Slider::Start() {
  if (!fillRectPath.empty())
    if (GameObject* go = ResolveUIPath(gameObject(), fillRectPath)) fill_ = &RectTransform::Ensure(*go);
  if (!handleRectPath.empty())
    if (GameObject* go = ResolveUIPath(gameObject(), handleRectPath)) handle_ = &RectTransform::Ensure(*go);
  // Puts fill and handle in place for the loaded value without raising an event.
  UpdateVisuals();
}

float Slider::Clamp(float v) const {
  // The limits may be given in either order. A value that is not finite becomes the lower one, and
  // this must precede the clamp, because NaN would pass through it.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  if (!std::isfinite(v)) v = lo;
  v = std::clamp(v, lo, hi);
  // Rounding can step outside the limits, so it is clamped again to whole numbers within them: in
  // 0.4 to 3.6, a value of 3.6 rounds to 4 and comes back to 3.
  if (wholeNumbers) v = std::clamp(std::round(v), std::ceil(lo), std::floor(hi));
  return v;
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
  v = Clamp(v);
  // Compared after clamping, so a drag that rounds to the same whole number raises nothing, and a
  // listener that sets the same value again does not recurse.
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(v);
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // Works for reversed limits as well: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25. Equal
  // limits return early to avoid dividing by zero.
  return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * Clamp01(t)); }

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  int axis = vertical ? 1 : 0;
  auto setAxis = [axis](Vector2 v, float x) { return axis == 0 ? Vector2{x, v.y} : Vector2{v.x, x}; };
  if (RectTransform* fill = fill_.get()) {
    Vector2 mn = fill->anchorMin(), mx = fill->anchorMax();
    // Only the anchors along the slider's axis move; the cross axis keeps its designed values. At
    // t 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed, and the handle's two anchors
    // meet at 0.25 or 0.75.
    fill->SetAnchors(setAxis(mn, reverse ? 1 - t : 0), setAxis(mx, reverse ? 1 : t));
  }
  if (RectTransform* handle = handle_.get()) {
    float a = reverse ? 1 - t : t;
    handle->SetAnchors(setAxis(handle->anchorMin(), a), setAxis(handle->anchorMax(), a));
  }
  UISystem::MarkDirty();
}

void Slider::FromPointer(Vector2 screen) {
  RectTransform& rt = rectTransform();
  Vector2 local;
  if (!rt.ScreenToLocal(screen, local)) return;
  const RectF& r = rt.rect();
  bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  // The rectangle's origin is relative to the pivot, so it is subtracted first: with x -100 and
  // width 200, a local x of -50 gives 0.25, or 0.75 when reversed. A pointer beyond the ends is
  // clamped.
  float t = vertical ? (r.h > 0 ? (local.y - r.y) / r.h : 0) : (r.w > 0 ? (local.x - r.x) / r.w : 0);
  t = Clamp01(t);
  SetNormalizedValue(reverse ? 1 - t : t);
}

bool Slider::OnPointerDown(PointerEventData& d) {
  // The base handles the interactability check and the pressed look; the value then jumps to the
  // pointer before any drag.
  if (!Selectable::OnPointerDown(d)) return false;
  FromPointer(d.position);
  return true;
}

void Slider::OnDrag(PointerEventData& d) {
  if (IsInteractable()) FromPointer(d.position);
}

bool Slider::OnMove(MoveDirection dir) {
  if (!IsInteractable()) return false;
  bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  int sign = 0;
  if (!vertical && (dir == MoveDirection::Left || dir == MoveDirection::Right)) sign = dir == MoveDirection::Right ? 1 : -1;
  if (vertical && (dir == MoveDirection::Up || dir == MoveDirection::Down)) sign = dir == MoveDirection::Up ? 1 : -1;
  // A move across the slider's axis is reported as unused. One along it returns true even at a
  // limit, where the value cannot change.
  if (sign == 0) return false;
  if (reverse) sign = -sign;
  // In a slider from 0 to 5 the step is 0.5, so Right takes 2 to 2.5, or to 1.5 when the direction
  // is RightToLeft.
  float step = wholeNumbers ? 1 : (maxValue - minValue) * 0.1f;
  SetValue(value_ + sign * step);
  return true;
}

}  // namespace zeve

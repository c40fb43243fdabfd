/*
 * Poses an object and its children from a Clip as time passes. Play resets the state and shows the
 * pose at time 0; each Update then moves the time on, samples the new pose and raises the events
 * just passed, so listeners see the object already posed. Sample calls Bind, which looks up the
 * targets again only when the clip pointer has changed. Play raises playId_, which is how a step
 * finds out that a listener restarted the player.
 */
#include "Engine/Animation/ClipPlayer.h"

#include <cmath>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextRenderer.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace zeve {

ZEVE_REGISTER_COMPONENT(ClipPlayer);

// Runs its search once per player, so a resolver added to a child afterwards is not picked up.
void ClipPlayer::FindResolvers() {
  if (resolversFound_) return;
  resolversFound_ = true;
  std::vector<SpriteResolver*> found;
  gameObject().GetComponentsInChildren(found, true);
  resolvers_.reserve(found.size());
  for (SpriteResolver* r : found) resolvers_.emplace_back(r);
}

void ClipPlayer::Prepare(const Clip* c) {
  if (!c) return;
  if (!c->labels.empty()) FindResolvers();
  // Bind's clear() keeps the capacity, so room taken here lasts through later changes of clip.
  if (bindings_.capacity() < c->tracks.size()) bindings_.reserve(c->tracks.size());
}

void ClipPlayer::Bind() {
  if (bound_ == clip) return;
  // Recorded before the null test, so a null clip also drops the old bindings and counts as bound.
  bound_ = clip;
  bindings_.clear();
  frameTarget_.reset();
  if (!clip) return;
  // The layers of a figure stay put: they are looked up once, not at every change of clip.
  if (!clip->labels.empty()) FindResolvers();
  // An empty path means the player's own object. A path that is not found is logged at binding and
  // its track left out, so the warning does not come back every frame.
  auto find = [&](const std::string& path) -> GameObject* {
    GameObject* go = path.empty() ? &gameObject() : gameObject().FindChild(path);
    if (!go) Log::Warning("Clip '" + clip->name + "' on " + gameObject().Path() + " has no target '" + path + "'");
    return go;
  };
  bindings_.reserve(clip->tracks.size());  // a pooled player's first clips then fill kept room
  for (const ClipTrack& t : clip->tracks) {
    GameObject* go = find(t.target);
    if (!go) continue;
    Binding b{&t, Ref<GameObject>(go), Ref<SpriteRenderer>(go->GetComponent<SpriteRenderer>()),
              Ref<TextRenderer>(go->GetComponent<TextRenderer>()), Ref<RectTransform>(RectTransform::Of(*go)),
              Ref<Graphic>(go->GetComponent<Graphic>()), Ref<CanvasGroup>(go->GetComponent<CanvasGroup>())};
    bool colour = t.property == ClipProperty::Alpha || t.property == ClipProperty::Color;
    // A canvas group counts for Alpha only, as it has no colour to write: a Color track on an
    // object with just a group is dropped.
    bool faded = b.sprite || b.text || b.graphic || (t.property == ClipProperty::Alpha && b.group);
    if (colour && !faded) {
      Log::Warning("Clip '" + clip->name + "' fades " + go->Path() + ", which has nothing it can fade");
      continue;
    }
    bindings_.push_back(b);
  }
  if (!clip->frames.empty())
    if (GameObject* go = find(clip->framesTarget)) frameTarget_ = go->GetComponent<SpriteRenderer>();
}

void ClipPlayer::Sample(float t) {
  Bind();
  if (!clip) return;
  if (SpriteRenderer* ft = frameTarget_.get()) {
    int f = clip->FrameAt(t);
    // A negative index leaves the sprite as it was.
    if (f >= 0) ft->sprite = clip->frames[f];
  }
  if (const std::string* label = clip->LabelAt(t))
    for (const Ref<SpriteResolver>& r : resolvers_)
      if (SpriteResolver* resolver = r.get()) resolver->SetLabel(*label);
  float v[4];
  for (const Binding& b : bindings_) {
    GameObject* target = b.target.get();
    if (!target) continue;
    b.track->Sample(t, v);
    Transform& tr = target->transform();
    SpriteRenderer* sprite = b.sprite.get();
    TextRenderer* text = b.text.get();
    RectTransform* rect = b.rect.get();
    Graphic* graphic = b.graphic.get();
    switch (b.track->property) {
      // The layout places interface objects from their anchored position, not their transform.
      case ClipProperty::PositionX:
        if (rect)
          rect->SetAnchoredPosition({v[0], rect->anchoredPosition().y});
        else
          tr.localPosition.x = v[0];
        break;
      case ClipProperty::PositionY:
        if (rect)
          rect->SetAnchoredPosition({rect->anchoredPosition().x, v[0]});
        else
          tr.localPosition.y = v[0];
        break;
      // Tracks apply in the clip's order, so a ScaleX or ScaleY track listed later overrides its
      // axis.
      case ClipProperty::Scale: tr.localScale.x = tr.localScale.y = v[0]; break;
      case ClipProperty::ScaleX: tr.localScale.x = v[0]; break;
      case ClipProperty::ScaleY: tr.localScale.y = v[0]; break;
      case ClipProperty::Rotation: tr.localRotationZ = v[0]; break;
      case ClipProperty::Alpha:
        if (sprite) sprite->color.a = v[0];
        if (text) text->color.a = v[0];
        // A canvas group fades the whole subtree; without one the object's own image or text.
        if (CanvasGroup* group = b.group.get())
          group->alpha = v[0];
        else if (graphic)
          graphic->color.a = v[0];
        break;
      case ClipProperty::Color:
        if (sprite) sprite->color = {v[0], v[1], v[2], v[3]};
        if (text) text->color = {v[0], v[1], v[2], v[3]};
        if (graphic) graphic->color = {v[0], v[1], v[2], v[3]};
        break;
      case ClipProperty::Active:
        // Never hides the player's own object: that would stop the clip.
        if (target != &gameObject()) target->SetActive(v[0] > 0.5f);
        break;
    }
  }
}

// Playing the same clip again still counts as a new start. Events at time 0 are not raised here
// but in the next Update, through fresh_.
void ClipPlayer::Play(const Clip* c) {
  clip = c;
  ++playId_;
  time_ = 0;
  playing_ = c != nullptr;
  fresh_ = true;
  if (c) Sample(0);
}

void ClipPlayer::OnEnable() {
  if (playOnEnable && clip) Restart();
}

// Needs clip->events sorted by time, as it stops at the first one past `to`. The start is left out
// and the end included, so steps 0.2 to 0.5 and 0.5 to 0.8 raise an event at 0.5 once. A listener
// may change anything, so the state is tested after each call.
bool ClipPlayer::Raise(float from, float to) {
  const unsigned id = playId_;
  for (const ClipEvent& e : clip->events) {
    if (e.time > to) break;
    if (e.time <= from) continue;
    onEvent.Invoke(e.name);
    if (id != playId_ || !playing_ || !isActiveAndEnabled()) return false;
  }
  return true;
}

void ClipPlayer::Update() {
  if (!playing_ || !clip) return;
  float dt = (unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime) * speed;
  // A first step starts from -1, because a start of 0 would leave out events at time 0.
  float from = fresh_ ? -1.0f : time_;
  fresh_ = false;
  float to = time_ + dt;
  const float length = clip->length;
  // A looping clip of no length stays in this branch, which keeps the fmod below from dividing by
  // zero.
  if (to < length || (clip->loop && length <= 0)) {
    time_ = to;
    Sample(time_);
    Raise(from, to);
    return;
  }
  if (clip->loop) {
    // Leaves before time_ is written, or a restart made by a listener would lose its time of 0.
    if (!Raise(from, length)) return;
    // With length 1, time 0.9 and a step of 0.3, `to` is 1.2: events up to 1 are raised, time_
    // becomes 0.2, then events from 0 to 0.2 follow.
    time_ = std::fmod(to - length, length);
    Sample(time_);
    Raise(-1.0f, time_);
    return;
  }
  time_ = length;
  Sample(length);
  const unsigned id = playId_;
  if (!Raise(from, length)) return;
  if (id != playId_) return;
  // Cleared before onEnd, so a listener that plays another clip there leaves the player running.
  playing_ = false;
  onEnd.Invoke();
}

}  // namespace zeve

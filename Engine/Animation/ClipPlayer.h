#pragma once
// ClipPlayer: plays a Clip on its object and the children the clip names, raising the clip's
// named events as playback passes them and an end report when a clip that does not loop ends.
// Designer fields: "clip" (name under Data/Clips/), "playOnEnable" (restart whenever the object
// is shown), "speed", "unscaledTime".
//
// On an interface object (one with a RectTransform) position.x and position.y move its anchored
// position, and alpha and color go to its canvas group (alpha) or its image or text.
//
// It poses world and interface objects alike, so it sits above Render and UI: the interface
// draws through Render, and Render knows nothing of the interface.
//
// Listeners may restart, stop or hide the player from inside an event; the rest of that frame's
// events are then dropped. Playing allocates only the first time a clip is bound, unless Prepare took its room.
#include <string>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextRenderer.h"
#include "Engine/Render/Clip.h"
#include "Engine/Render/SpriteResolver.h"

namespace zeve {

class CanvasGroup;
class Graphic;
class RectTransform;

class ClipPlayer : public Behaviour {
 public:
  const Clip* clip = nullptr;
  bool playOnEnable = true;
  float speed = 1;
  bool unscaledTime = false;
  ZEVE_FIELDS(clip, playOnEnable, speed, unscaledTime)

  Action<const std::string&> onEvent;
  Action<> onEnd;

  // Plays from the start (null stops).
  void Play(const Clip* c);
  void Play(const std::string& clipName) { Play(Clip::Load(clipName)); }
  void Restart() { Play(clip); }
  // Stops where it is, with no end report.
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  float time() const { return time_; }
  // Poses the targets as the clip has them at a time; raises nothing.
  void Sample(float t);
  // Takes the room playing `c` will need (its bindings; for a clip with labels, the list of the
  // figure's layers) without playing or binding it. Owners call it when they are made, so a
  // player first shown mid-day (a pooled effect, a counter at work) allocates nothing.
  void Prepare(const Clip* c);

  void OnEnable() override;
  void Update() override;

 private:
  struct Binding {
    const ClipTrack* track = nullptr;
    Ref<GameObject> target;
    Ref<SpriteRenderer> sprite;
    Ref<TextRenderer> text;
    Ref<RectTransform> rect;
    Ref<Graphic> graphic;
    Ref<CanvasGroup> group;
  };
  void Bind();
  void FindResolvers();
  // Raises events with from < time <= to; false when a listener restarted or stopped playback.
  bool Raise(float from, float to);

  std::vector<Binding> bindings_;
  const Clip* bound_ = nullptr;
  Ref<SpriteRenderer> frameTarget_;
  std::vector<Ref<SpriteResolver>> resolvers_;  // this object's and its children's, for clips with labels
  bool resolversFound_ = false;
  float time_ = 0;
  bool playing_ = false;
  bool fresh_ = false;  // no step yet: events at time 0 are still due
  unsigned playId_ = 0;
};

}  // namespace zeve

#pragma once
// InteractTimer: the countdown of an employee's timed work at a piece of furniture, with its fill
// picture over the worker. StartTimer sets it going empty; each frame the fill grows with the time
// gone, and on the first frame that starts with no time left the timer hides its picture and lets
// the employee finish the work. A timer started in a frame is first looked at in the next one, so
// even a zero-length one ends a frame later, whatever order the frame runs its behaviours in.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/UI/Image.h"

class CharacterWorkBehavior;

class InteractTimer : public zeve::Behaviour {
 public:
  zeve::Ref<CharacterWorkBehavior> characterWorkBehavior;  // unset: the one on the same object
  zeve::SceneRef<zeve::GameObject> timerObject;             // what shows the timer; shown while it counts
  zeve::SceneRef<zeve::Image> interactDuration;             // the fill picture
  float duration = 0;  // seconds of the current interaction
  float timer = 0;     // seconds left
  bool isTiming = false;
  ZEVE_FIELDS(timerObject, interactDuration)

  void Awake() override;
  void Update() override;

  void StartTimer(float seconds);
  // Stops without finishing; the picture goes too, so a dropped job leaves none over the worker.
  void ResetTimer();
  float GetDuration() const { return timer; }
  // Hides the picture and lets the employee finish the work.
  void FinishTimer();

 private:
  void SetFill(float amount);
  int startFrame_ = -1;  // the frame StartTimer ran in: its update waits for the next one
};

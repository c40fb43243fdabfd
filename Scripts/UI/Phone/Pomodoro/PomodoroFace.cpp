/*
 * Draws the timer's state on whatever elements the face holds. Each call sets the elements it
 * concerns outright and remembers nothing, so calls can be repeated and a null element is passed
 * over. The methods are const because they change the elements pointed at, not the face itself.
 */
#include "Scripts/UI/Phone/Pomodoro/PomodoroFace.h"

namespace {
void SetActive(zeve::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
}  // namespace

void PomodoroFace::SetCurrentTimeText(const std::string& text) const {
  if (currentTime) currentTime->SetText(text);
}

void PomodoroFace::SetDefaultTimeText(const std::string& text) const {
  if (defaultTime) defaultTime->SetText(text);
}

void PomodoroFace::SetRewardStar(int stars) const {
  if (reward) reward->SetText(std::to_string(stars));
}

void PomodoroFace::SetStatus(PomodoroStage stage, int round) const {
  const int i = static_cast<int>(stage);
  // The stage indexes two arrays of three, so a value cast from outside 0 to 2 draws nothing.
  if (i < 0 || i > 2) return;
  if (statusText) {
    std::string text = stageNames[i] ? stageNames[i]->ToString() : std::string();
    if (stage != PomodoroStage::LongRest) text += "#" + std::to_string(round);
    statusText->SetText(text);
    if (statusRect) {
      const zeve::Vector2 size = statusRect->sizeDelta();
      // The text is set before this because the width is measured from it; the height stays as it
      // was.
      statusRect->SetSizeDelta({statusText->PreferredSize(0, 0) + 2, size.y});
    }
  }
  if (statusImage && stageSprites[i]) statusImage->SetSprite(stageSprites[i]);
}

void PomodoroFace::ShowStatus(bool shown) const { SetActive(statusPanel, shown); }

void PomodoroFace::ShowDefaultTime(bool shown) const {
  if (defaultTime) defaultTime->gameObject().SetActive(shown);
}

void PomodoroFace::SetIdleClock(bool isPomodoro) const {
  if (ringing) {
    ringing->Stop();
    ringing->gameObject().SetActive(false);
  }
  if (clock) {
    clock->gameObject().SetActive(true);
    // With no sprite assigned for the mode, the clock keeps the picture it had.
    if (const zeve::Sprite* s = isPomodoro ? pomodoroSprite : timerSprite) clock->SetSprite(s);
  }
}

void PomodoroFace::SetRingingClock() const {
  if (clock) clock->gameObject().SetActive(false);
  if (ringing) {
    ringing->gameObject().SetActive(true);
    // Without a timeUp clip the player is restarted instead of being given one.
    if (timeUp) ringing->Play(timeUp);
    else ringing->Restart();
  }
}

void PomodoroFace::ShowRewardPage(bool showReward) const {
  SetActive(clockPage, !showReward);
  SetActive(rewardPage, showReward);
}

void PomodoroFace::ShowRunning(bool running) const {
  if (start) start->gameObject().SetActive(!running);
  SetActive(pause, running);
}

void PomodoroFace::SetReset(bool shown, bool interactable) const {
  if (!reset) return;
  reset->gameObject().SetActive(shown);
  reset->SetInteractable(interactable);
}

void PomodoroFace::SetResetInteractable(bool interactable) const {
  if (reset) reset->SetInteractable(interactable);
}

#include "Scripts/UI/Phone/Pomodoro/PomodoroOutMenuUI.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(PomodoroOutMenuUI);

void PomodoroOutMenuUI::Show(bool shown) {
  if (zeve::GameObject* panel = timerPanel.empty() ? nullptr : timerPanel.Get(*this)) panel->SetActive(shown);
  isOpen = shown;
  isMoving = false;
}

void PomodoroOutMenuUI::OpenTimerPanel() {
  const UI::UITutorial* tutorial = UIPhone::Instance ? UIPhone::Instance->tutorialUI() : nullptr;
  if ((tutorial && tutorial->IsTutorial) || isOpen || isMoving) return;
  Show(true);
}

void PomodoroOutMenuUI::CloseTimerPanel() {
  if (!isOpen || isMoving) return;
  Show(false);
}

void PomodoroOutMenuUI::ForceCloseTimerPanel() { Show(false); }

void PomodoroOutMenuUI::SetText(zeve::SceneRef<zeve::Text>& label, const std::string& text) {
  if (zeve::Text* t = label.empty() ? nullptr : label.Get(*this)) t->SetText(text);
}

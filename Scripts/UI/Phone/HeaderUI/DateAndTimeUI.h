#pragma once
// The HUD's clock: the device's local date ("dd/MM/yyyy") and time ("HH:mm"), written each
// frame the minute has changed.
#include <ctime>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/UI/Text.h"

class DateAndTimeUI : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Text> dateText, timeText;
  ZEVE_FIELDS(dateText, timeText)

  std::tm currentTime{};  // the last local time shown

  void Update() override;
  // Writes a local time into the labels.
  void Show(const std::tm& local);
  static std::string FormatDate(const std::tm& local);
  static std::string FormatTime(const std::tm& local);

 private:
  long shownMinute_ = -1;
};

#pragma once
// The HUD's clock: the device's local date, in the language's short-date template (the one the
// save cards use), and time ("HH:mm"), written each frame the minute or the language has changed.
#include <ctime>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Core/Action.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Text.h"

class DateAndTimeUI : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Text> dateText, timeText;
  zeve::LocalizedString dateFormat;  // {yyyy} {MM} {M} {dd} {d}
  ZEVE_FIELDS(dateText, timeText, dateFormat)

  std::tm currentTime{};  // the last local time shown

  void Awake() override;
  void Update() override;
  // Writes a local time into the labels.
  void Show(const std::tm& local);
  static std::string FormatDate(const std::tm& local, const std::string& format);
  static std::string FormatTime(const std::tm& local);

 private:
  long shownMinute_ = -1;
  zeve::Subscription language_;
};

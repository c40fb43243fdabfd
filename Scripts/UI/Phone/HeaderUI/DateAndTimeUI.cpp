/*
 * Checks the clock each frame and rewrites both labels when the minute differs from the last one
 * shown. A language change sets the remembered minute to -1, which no current minute equals, so
 * the next Update writes the date in the new template.
 */
#include "Scripts/UI/Phone/HeaderUI/DateAndTimeUI.h"

#include <cstdio>

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Utilities/ShortDate.h"

ZEVE_REGISTER_COMPONENT(DateAndTimeUI);

void DateAndTimeUI::Awake() {
  language_ = zeve::Localization::onLanguageChanged.Subscribe([this] { shownMinute_ = -1; });
}

void DateAndTimeUI::Update() {
  const std::time_t now = std::time(nullptr);
  // Labels change once a minute; re-laying them out every frame would be wasted.
  if (now / 60 == shownMinute_) return;
  shownMinute_ = static_cast<long>(now / 60);
  std::tm local{};
  localtime_r(&now, &local);
  Show(local);
}

void DateAndTimeUI::Show(const std::tm& local) {
  currentTime = local;
  if (zeve::Text* d = dateText.empty() ? nullptr : dateText.Get(*this)) d->SetText(FormatDate(local, dateFormat.ToString()));
  if (zeve::Text* t = timeText.empty() ? nullptr : timeText.Get(*this)) t->SetText(FormatTime(local));
}

std::string DateAndTimeUI::FormatDate(const std::tm& local, const std::string& format) {
  // tm_year counts from 1900 and tm_mon from 0, so 100 and 0 stand for January 2000.
  return Utilities::ShortDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, format);
}

std::string DateAndTimeUI::FormatTime(const std::tm& local) {
  char out[16];
  // Both parts are padded to two digits: 7 and 5 give "07:05".
  std::snprintf(out, sizeof out, "%02d:%02d", local.tm_hour, local.tm_min);
  return out;
}

#include "Scripts/UI/FurniturePopupManager/PopupText.h"

#include <cmath>

namespace PopupText {

long long WholeSeconds(float seconds) {
  // NaN and negatives (a ready plot overshoots by a frame) read as nothing left; a designer's
  // huge duration is capped before it becomes an integer.
  if (!(seconds > 0)) return 0;
  return static_cast<long long>(std::floor(std::fmin(static_cast<double>(seconds), 9.0e15)));
}

std::string TimeLeft(float seconds) {
  const long long total = WholeSeconds(seconds);
  const long long hours = total / 3600, minutes = total / 60 % 60, secs = total % 60;
  if (hours > 0) return std::to_string(hours) + "hr:" + std::to_string(minutes) + "m";
  if (minutes > 0) return std::to_string(minutes) + "m:" + std::to_string(secs) + "s";
  return std::to_string(secs) + "s";
}

std::string TimeSpan(float seconds) {
  const long long total = WholeSeconds(seconds);
  const long long hours = total / 3600, minutes = total / 60 % 60, secs = total % 60;
  if (hours > 0) return std::to_string(hours) + "hr : " + std::to_string(minutes) + "m";
  if (minutes > 0) return std::to_string(minutes) + "m : " + std::to_string(secs) + "s";
  return std::to_string(secs) + "s";
}

std::string MoreLines(const zeve::LocalizedString& format, std::size_t count) {
  std::string text = format.ToString();
  const std::size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(count));
  return text;
}

}  // namespace PopupText

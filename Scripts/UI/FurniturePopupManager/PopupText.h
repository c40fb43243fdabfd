#pragma once
// Texts the pop-ups build.
#include <cstddef>
#include <string>

#include "Engine/Localization/Localization.h"

namespace PopupText {

// The time left: "{0}hr:{1}m" from an hour on, "{0}m:{1}s" from a minute on, "{0}s" below,
// "0s" when nothing is left. Parts are whole (truncated), so 12.5 s reads "12s". Station and
// farm pop-ups share it: a slow station past an hour reads in hours rather than letting the
// minutes wrap at 60.
std::string TimeLeft(float seconds);
// The same parts spaced, as panels write a duration: "{0}hr : {1}m", "{0}m : {1}s", "{0}s".
std::string TimeSpan(float seconds);
// The whole seconds TimeLeft shows (0 for nothing left), so a text is set only when it changes.
long long WholeSeconds(float seconds);
// The count of ingredient lines past the picture slots, in the term's format ("{0}" is the count).
std::string MoreLines(const zeve::LocalizedString& format, std::size_t count);

}  // namespace PopupText

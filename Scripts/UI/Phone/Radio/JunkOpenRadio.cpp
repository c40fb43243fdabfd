/*
 * Hands the click to AnswerCafeShortcutClick, together with the phone method that opens the radio.
 */
#include "Scripts/UI/Phone/Radio/JunkOpenRadio.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/UI/Phone/CafeShortcutClick.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(JunkOpenRadio);

void JunkOpenRadio::OnClickRadio() { AnswerCafeShortcutClick(*this, &UIPhone::OpenRadioUIFromJukebox); }

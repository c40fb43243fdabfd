/*
 * Registers the TwitchLogin component, whose behaviour is inline in its header.
 */
#include "Scripts/Twitch/TwitchLogin.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(TwitchLogin);

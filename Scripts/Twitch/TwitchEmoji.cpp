/*
 * Turns a viewer's emote command into a timed picture in the talk bubble of the customer carrying
 * that viewer.
 */
#include "Scripts/Twitch/TwitchEmoji.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Text/Unicode.h"
#include "Scripts/Twitch/TwitchCommand.h"
#include "Scripts/Twitch/ViewerCafe.h"

ZEVE_REGISTER_COMPONENT(TwitchEmoji);

void TwitchEmoji::Awake() { twitchCommand = gameObject().GetComponent<TwitchCommand>(); }

void TwitchEmoji::SetEmoji(const ChatRecord& msgOwner, const std::string& command, bool /*isHaveJoin*/) {
  if (!msgOwner) return;
  ViewerCustomer* customer = ViewerCafe::FindExact(msgOwner->username);
  if (!customer) return;
  // The bubble matches names exactly, so "LOL" can only find a picture named "lol".
  const std::string emojiName = zeve::Unicode::ToLower(command);
  if (!customer->TryToFindEmoji(emojiName)) return;
  if (!twitchCommand) twitchCommand = gameObject().GetComponent<TwitchCommand>();  // woke first
  // Without a dispatcher the emote shows for 5 seconds, the same as chatDuration's default.
  const float duration = twitchCommand ? twitchCommand->chatDuration : 5.0f;
  customer->SetTalkContextSprite(emojiName);
  customer->PlayEmojiAnimation(duration);
}

#pragma once
// TwitchEmoji: the emote command. A viewer whose customer is in the café names an emote and the
// customer's talk bubble shows it for the streamer's chat duration. Lives on the TwitchCommand's
// object, whose command table binds an emote name to SetEmoji.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Scripts/Twitch/ChatMessageLab.h"

class TwitchCommand;

class TwitchEmoji : public zeve::Behaviour {
 public:
  zeve::Ref<TwitchCommand> twitchCommand;  // found on this object when it wakes

  void Awake() override;

  // Finds the viewer's customer (exact name), lower-cases the emote name and shows it when the
  // bubble knows it. A viewer only queued, or an unknown emote, changes nothing.
  void SetEmoji(const ChatRecord& msgOwner, const std::string& command, bool isHaveJoin);
};

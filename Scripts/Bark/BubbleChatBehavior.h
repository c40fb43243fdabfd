#pragma once
// BubbleChatBehavior: the picture bubble over a character: a random talk picture while it chats,
// or a named emoji a viewer sent. The picture always draws just over its own character's body
// (the body's sorting layer, its order + 50). An emoji display shows the picture for a while; a
// new one replaces the running one and restarts the wait. An unknown emoji name shows nothing.
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"

class CharacterAnimation;

struct EmojiSprite {
  const zeve::Sprite* sprite = nullptr;
  bool isMain = false;
};
void from_json(const nlohmann::json& j, EmojiSprite& e);

class BubbleChatBehavior : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::SpriteRenderer> contextSpriteRenderer;
  zeve::SceneRef<CharacterAnimation> characterAnimation;
  std::vector<const zeve::Sprite*> talkingSpriteList;
  std::map<std::string, EmojiSprite> talkingSpriteDictionary;  // by lower-case name
  ZEVE_FIELDS(contextSpriteRenderer, characterAnimation, talkingSpriteList, talkingSpriteDictionary)
  zeve::Vector2 startTalkEmojiPosition{};

  void Start() override;

  void SetTalkContextSprite();
  // Unknown names clear the picture (it shows nothing) and are logged.
  void SetTalkContextSprite(const std::string& emojiName);
  bool TryToFindEmoji(const std::string& emojiName) const { return talkingSpriteDictionary.count(emojiName) > 0; }
  void PlayStartAnimation() { Show(true); }
  void PlayEndAnimation() { Show(false); }
  void ResetAnimation() { Show(false); }
  // Shows the picture now and hides it `duration` seconds of game time later.
  void PlayEmojiAnimation(float duration);

  bool IsShowing();
  const zeve::Sprite* picture();

 private:
  void Show(bool shown);
  void Place(const zeve::Sprite* sprite);
  zeve::RoutineHandle display_ = 0;
};

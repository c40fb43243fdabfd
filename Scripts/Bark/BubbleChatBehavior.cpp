/*
 * Puts a sprite on a referenced renderer and turns that renderer on or off, as two separate steps:
 * choosing a picture never makes it visible. Both SetTalkContextSprite overloads end in Place,
 * which also resets position, rotation and draw order. The timed display is a coroutine that
 * toggles visibility and leaves the sprite alone, so a picture has to be set before
 * PlayEmojiAnimation for it to appear.
 */
#include "Scripts/Bark/BubbleChatBehavior.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Scripts/Animation/CharacterAnimation.h"
#include "Scripts/Utilities/Helper/SortingOrderByGird.h"

ZEVE_REGISTER_COMPONENT(BubbleChatBehavior);

void from_json(const nlohmann::json& j, EmojiSprite& e) {
  // A bare string leaves isMain untouched; the object form must have "sprite", because at() throws
  // without it.
  if (j.is_string()) {
    zeve::from_json(j, e.sprite);
    return;
  }
  zeve::from_json(j.at("sprite"), e.sprite);
  e.isMain = j.value("isMain", false);
}

void BubbleChatBehavior::Start() {
  // Place returns the picture to this position, so it must be captured before the first Place.
  if (zeve::SpriteRenderer* r = contextSpriteRenderer.Get(*this))
    startTalkEmojiPosition = r->transform().localPosition.xy();
}

void BubbleChatBehavior::Place(const zeve::Sprite* sprite) {
  zeve::SpriteRenderer* r = contextSpriteRenderer.Get(*this);
  if (!r) return;
  r->sprite = sprite;
  r->transform().localPosition = {startTalkEmojiPosition.x, startTalkEmojiPosition.y, 0};
  r->transform().localRotationZ = 0;
  if (CharacterAnimation* c = characterAnimation.Get(*this))
    if (zeve::SpriteRenderer* body = c->characterSpriteRenderer.Get(*c)) {
      r->SetSortingLayerName(body->sortingLayerName());
      r->sortingOrder = body->sortingOrder + Utilities::SortingOrderByGird::bubbleChat;
    }
}

void BubbleChatBehavior::SetTalkContextSprite() {
  const zeve::Sprite* pick = nullptr;
  if (!talkingSpriteList.empty())
    pick = talkingSpriteList[zeve::Random::Range(0, static_cast<int>(talkingSpriteList.size()))];
  Place(pick);
}

void BubbleChatBehavior::SetTalkContextSprite(const std::string& emojiName) {
  auto it = talkingSpriteDictionary.find(emojiName);
  if (it == talkingSpriteDictionary.end())
    zeve::Log::Warning(gameObject().Path() + " has no emoji named '" + emojiName + "'; the bubble shows nothing");
  Place(it == talkingSpriteDictionary.end() ? nullptr : it->second.sprite);
}

void BubbleChatBehavior::Show(bool shown) {
  if (zeve::SpriteRenderer* r = contextSpriteRenderer.Get(*this)) r->SetEnabled(shown);
}

bool BubbleChatBehavior::IsShowing() {
  zeve::SpriteRenderer* r = contextSpriteRenderer.Get(*this);
  return r && r->enabled();
}

const zeve::Sprite* BubbleChatBehavior::picture() {
  zeve::SpriteRenderer* r = contextSpriteRenderer.Get(*this);
  return r ? r->sprite : nullptr;
}

namespace {
zeve::Routine EmojiDisplay(BubbleChatBehavior* bubble, float duration) {
  bubble->PlayStartAnimation();
  co_await zeve::WaitForSeconds{duration};
  bubble->PlayEndAnimation();
}
}  // namespace

void BubbleChatBehavior::PlayEmojiAnimation(float duration) {
  // The old wait must stop first, or its end would hide the new picture early: a 5 s display
  // replaced after 4 s would vanish 1 s later.
  if (display_) StopCoroutine(display_);
  display_ = StartCoroutine(EmojiDisplay(this, duration));
}

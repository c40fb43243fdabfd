/*
 * Shows a text at a random spot around its place while the fade clip runs, until the clip's return
 * event. ReturnToPool wipes the text before the base class hands the effect back.
 */
#include "Scripts/Effect/AnimationTextPoolingObject.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"

void AnimationTextPoolingObject::SetText(const std::string& value) {
  if (zeve::TextRenderer* t = text.Get(*this)) t->text = value;
}

const std::string& AnimationTextPoolingObject::GetText() {
  static const std::string empty;
  zeve::TextRenderer* t = text.Get(*this);
  return t ? t->text : empty;
}

void AnimationTextPoolingObject::ReturnToPool() {
  SetText("");
  EffectPoolingObject::ReturnToPool();
}

void AnimationTextPoolingObject::PrepareInPool() {
  PrepareToShow(clipPlayer.Get(*this), fadeAnimation);
}

void AnimationTextPoolingObject::OnEnable() {
  if (zeve::Transform* hold = holdRandom.Get(*this)) {
    // The offset is set, not added, so reuse causes no drift: a randomPosition.x of 0.5 gives an x
    // from -0.5 to 0.5.
    hold->localPosition.x = zeve::Random::Range(-randomPosition.x, randomPosition.x);
    hold->localPosition.y = zeve::Random::Range(-randomPosition.y, randomPosition.y);
  }
  zeve::ClipPlayer* player = clipPlayer.Get(*this);
  ReturnOnClipEvent(player);
  if (player) player->Play(fadeAnimation);
}

ZEVE_REGISTER_COMPONENT(AnimationTextPoolingObject);

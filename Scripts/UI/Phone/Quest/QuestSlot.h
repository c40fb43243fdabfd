#pragma once
// One of the quest app's three cards: the quest's name and detail, the asked ingredient or dish,
// the progress, the reward picture with the tier's money, the finished mark and the complete and
// re-roll buttons. It only holds the parts; the app fills them.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"

namespace zeve {
class Image;
class RectTransform;
class Text;
}  // namespace zeve
class CustomButton;

namespace UI {

class QuestSlot : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Text> questNameText, questDetailText, ingredientMenuText;
  zeve::SceneRef<zeve::RectTransform> ingredientMenuBox;  // sized to the asked item's name
  zeve::SceneRef<zeve::Image> ingredientMenuImage;
  zeve::SceneRef<zeve::Text> questProcessText;
  zeve::SceneRef<zeve::Image> rewardImage, frontRewardImage;
  zeve::SceneRef<zeve::Text> moneyRewardText;
  zeve::SceneRef<zeve::RectTransform> holdRewardImage;
  zeve::SceneRef<zeve::GameObject> rewardHoldObject, completeImageObject;
  zeve::SceneRef<CustomButton> randomQuestButton, completeQuestButton;
  ZEVE_FIELDS(questNameText, questDetailText, ingredientMenuText, ingredientMenuBox, ingredientMenuImage, questProcessText, rewardImage,
              frontRewardImage, moneyRewardText, holdRewardImage, rewardHoldObject, completeImageObject, randomQuestButton, completeQuestButton)

  template <class T>
  T* Part(zeve::SceneRef<T>& ref) const {
    return ref.empty() ? nullptr : ref.Get(*this);
  }
};

}  // namespace UI

#pragma once
// One pooled customer character: its visit (group, place in it, temper, phase), the look it
// wears, and the steps its behaviour graph asks for: sitting down and ordering, standing up (the
// last member pays), leaving for the pool, and the player's click. A viewer's customer also
// carries the viewer's record and name tag, and answers the chat through ViewerCustomer.
#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Scripts/Character/Customer/CustomerGroup.h"
#include "Scripts/Character/Customer/CustomerState.h"
#include "Scripts/Character/Customer/CustomerType.h"
#include "Scripts/Twitch/ChatMessageLab.h"
#include "Scripts/Twitch/ViewerCafe.h"

class AIMove;
class BarkUI;
class BubbleChatBehavior;
class CharacterAnimation;
class CharacterDataSO;
class CustomerImpression;
class MovementPoint;
namespace zeve {
class GameObject;
class TextRenderer;
}

class CustomerBehavior : public zeve::Behaviour {
 public:
  static constexpr int maxChatNameLength = 9;  // longest viewer name shown whole, in characters

  zeve::Ref<AIMove> aiMove;
  zeve::Ref<MovementPoint> movementPoint;
  zeve::Ref<CustomerImpression> impression;
  zeve::Ref<CharacterAnimation> characterAnimation;
  zeve::Ref<BubbleChatBehavior> bubbleChat;
  zeve::Ref<BarkUI> barkUI;
  zeve::Ref<zeve::GameObject> panelName;      // the viewer's name tag
  zeve::Ref<zeve::TextRenderer> titleName;    // its text
  CustomerType type = CustomerType::Chilling;
  int customerIndex = 0;  // position in the group; 0 leads
  CustomerGroupRef customerGroup;
  CustomerState customerState = CustomerState::WalkIn;
  zeve::Vector2 waitToRestLimitTime;  // x = min, y = max seconds of a random rest
  zeve::Vector2 talkTime;             // x = min, y = max seconds of a table-talk turn
  bool isCanClick = true;             // the player can click the customer now
  ChatRecord chatMessageInfo;         // set for a viewer's customer
  CharacterDataSO* characterData = nullptr;  // the look worn this visit

  // Finds its parts on its own object (markers, path follower, animation, bubble, impression).
  void Awake() override;

  void SetCustomer(CharacterDataSO* look);
  // Makes the customer a viewer's: the record rides along and the name tag shows the name (cut
  // to maxChatNameLength characters and "..." when longer). A null record does nothing.
  void SetInfo(const ChatRecord& record);
  // The name as the tag shows it.
  static std::string CutChatName(const std::string& name);
  // Seats the customer at the table's first free seat and places its order.
  void SetPositionRotationToSit();
  // Stands the customer up and sends it to the nearest door; the group's last member pays.
  void SetPositionRotationToStand();
  // Ends the visit: the next member leads, the viewer may queue again, back into the pool.
  void ReturnToPool(bool isOpenDoor);
  // The player's click: a pop, then a tip (half the time) or a heart.
  void ClickOnCustomer();

  ViewerCustomer& viewer() { return viewer_; }

 private:
  class Viewer : public ViewerCustomer {
   public:
    explicit Viewer(CustomerBehavior& owner) : owner_(owner) {}
    const ChatRecord& chatMessageInfo() const override { return owner_.chatMessageInfo; }
    void ShowUIWithDuration(const std::string& textBark, float duration, int fontSize) override;
    bool TryToFindEmoji(const std::string& emojiName) const override;
    void SetTalkContextSprite(const std::string& emojiName) override;
    void PlayEmojiAnimation(float duration) override;

   private:
    CustomerBehavior& owner_;
  };
  void ShowNameTag(bool shown);
  void PlayPop();
  Viewer viewer_{*this};
  zeve::Vector3 tagHome_{};  // the name tag's standing place
};

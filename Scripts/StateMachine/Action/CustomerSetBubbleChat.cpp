#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/Bark/BubbleChatBehavior.h"
#include "Scripts/StateMachine/CustomerTask.h"

namespace StateMachine {
namespace {

// Shows a random talk picture over the customer, or hides it; a viewer's customer keeps its
// bubble for the viewer's own emojis.
class CustomerSetBubbleChat : public CustomerAction {
 public:
  void Bind(zeve::Graphs::Binder& b) override {
    CustomerAction::Bind(b);
    b.Setting("isStart", isStart);
  }
  void Act(CustomerBehavior& customer, zeve::Graphs::TaskContext&) override {
    if (customer.chatMessageInfo || !customer.bubbleChat) return;
    if (isStart) {
      customer.bubbleChat->SetTalkContextSprite();
      customer.bubbleChat->PlayStartAnimation();
    } else {
      customer.bubbleChat->PlayEndAnimation();
    }
  }
  std::string Label() const override { return isStart ? "Bubble Chat : Talk" : "Bubble Chat : Exit"; }

 private:
  bool isStart = false;
};

}  // namespace
ZEVE_REGISTER_TASK(CustomerSetBubbleChat);
}  // namespace StateMachine

/*
 * Drives a café customer through its visit: it gets a look and perhaps a chat viewer's name, sits
 * down, orders, stands up, leaves and goes back to the pool for reuse. The group links the
 * customer to its table and companions, and the last customer of a group settles the bill for all.
 * Sitting changes movement, shadow, facing, markers and name tag; standing and ReturnToPool put
 * these back, so a new state set in one place needs its reset in the others. The component
 * references are tested before use, so a customer lacking a part skips that part's step. Viewer at
 * the end passes the chat's requests on to the owner's bubbles.
 */
#include "Scripts/Character/Customer/CustomerBehavior.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/TextRenderer.h"
#include "Engine/Text/Unicode.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/AI/AIMove.h"
#include "Scripts/AI/MovementPoint.h"
#include "Scripts/Animation/CharacterAnimation.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Bark/BarkUI.h"
#include "Scripts/Bark/BubbleChatBehavior.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Character/Customer/CharacterDataSO.h"
#include "Scripts/Character/Customer/CustomerManager.h"
#include "Scripts/Devices/WindowController.h"
#include "Scripts/Effect/EffectPoolingManager.h"
#include "Scripts/Furniture/NotInteract/ChairFurniture.h"
#include "Scripts/Furniture/NotInteract/DoorFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/Impression/CustomerImpression.h"
#include "Scripts/Impression/ImpressionRecordManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Tessarets/Achievement/AchievementManager.h"
#include "Scripts/Twitch/TwitchCommand.h"
#include "Scripts/Twitch/TwitchLogin.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "Scripts/Utilities/Helper/SortingOrderByGird.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"

ZEVE_REGISTER_COMPONENT(CustomerBehavior);

using Furniture::SingleInteract::TableFurniture;

namespace {

constexpr float kPopScale = 1.1f;
constexpr float kPopTime = 0.1f;
constexpr float kNameTagSitOffset = 0.22f;  // world units the tag moves with the chair's facing

// Gives the target marker or the oldGrid marker of the movement points, or null when the customer
// has no MovementPoint.
zeve::GameObject* Marker(MovementPoint* points, bool target) {
  if (!points) return nullptr;
  return target ? points->target.Get(*points) : points->oldGrid.Get(*points);
}

// Null both for a customer without a group and for a group without a table, so callers test just
// the result.
TableFurniture* TableOf(const CustomerBehavior& c) { return c.customerGroup ? c.customerGroup->table.get() : nullptr; }

void PlaySound(SoundDiner sound) {
  if (SonavoPlaySound* player = SonavoPlaySound::Instance) player->Play(sound);
}

}  // namespace

// Fills in just the references that are still unset, so ones assigned beforehand are kept.
void CustomerBehavior::Awake() {
  zeve::GameObject& go = gameObject();
  if (!aiMove) aiMove = go.GetComponent<AIMove>();
  if (!movementPoint) movementPoint = go.GetComponent<MovementPoint>();
  if (!impression) impression = go.GetComponent<CustomerImpression>();
  if (!characterAnimation) characterAnimation = go.GetComponent<CharacterAnimation>();
  if (!bubbleChat) bubbleChat = go.GetComponent<BubbleChatBehavior>();
  if (!barkUI) barkUI = go.GetComponent<BarkUI>();
  if (!panelName) panelName = go.FindChild("NameTag");
  if (panelName && !titleName) titleName = panelName->GetComponentInChildren<zeve::TextRenderer>(true);
  // Remembers where the tag rests; sitting shifts it, and standing up and ReturnToPool return it
  // here.
  if (panelName) tagHome_ = panelName->transform().localPosition;
  // Resolve the markers while they are still children: they are moved out into the world later.
  Marker(movementPoint.get(), true);
  Marker(movementPoint.get(), false);
  if (AIMove* move = aiMove.get()) move->oldGridTransform.Get(*move);
}

void CustomerBehavior::SetCustomer(CharacterDataSO* look) {
  characterData = look;
  if (CharacterAnimation* animation = characterAnimation.get()) animation->SetupCharacterDataSo(look);
}

// Counts decoded characters rather than bytes, so a multi-byte character is not cut in half. With
// a limit of 3, "abcde" becomes "abc..." while "abc" stays whole; the dots come on top of the
// limit.
std::string CustomerBehavior::CutChatName(const std::string& name) {
  size_t pos = 0;
  int count = 0;
  size_t cut = std::string::npos;
  while (pos < name.size()) {
    zeve::Unicode::DecodeNext(name, pos);
    ++count;
    // The byte offset just after the last character that fits. It is used only if more characters
    // follow, so a name of exactly the limit is returned unchanged.
    if (count == maxChatNameLength) cut = pos;
  }
  return count > maxChatNameLength ? name.substr(0, cut) + "..." : name;
}

void CustomerBehavior::SetInfo(const ChatRecord& record) {
  // An empty record changes nothing: a customer without a viewer keeps its tag as it is.
  if (!record) return;
  chatMessageInfo = record;
  if (zeve::TextRenderer* text = titleName.get()) text->text = CutChatName(record->username);
  ShowNameTag(true);
}

void CustomerBehavior::ShowNameTag(bool shown) {
  if (zeve::GameObject* tag = panelName.get()) tag->SetActive(shown);
}

// Seats the customer in two stages: the markers are placed at the cell where it arrived, then, if
// the table has a free seat, it moves onto the chair and its order is raised. When no seat is
// found the method stops after the first stage, with movement still allowed and no order made.
void CustomerBehavior::SetPositionRotationToSit() {
  TableFurniture* table = TableOf(*this);
  WindowController* window = WindowController::Instance;
  // The sound is kept to customers in view, so sitting down off screen is silent.
  if (window && window->IsInCameraScreen(transform().position())) PlaySound(SoundDiner::CustomerBehaviorSit);
  if (CharacterAnimation* animation = characterAnimation.get()) animation->CloseCanFacing();
  zeve::GameObject* oldGrid = Marker(movementPoint.get(), false);
  zeve::GameObject* target = Marker(movementPoint.get(), true);
  // Done before the customer is moved onto the chair, so the marker gets the grid position nearest
  // to where it walked to.
  if (oldGrid)
    if (Grid::GridSystem* grid = Grid::GridSystem::Instance) {
      const zeve::Vector3 here = transform().position();
      oldGrid->transform().SetPosition(grid->GetWorldPositionFromNearestGrid({here.x, here.y}));
    }
  if (target && oldGrid) {
    // With no parent, the target keeps its world position when the customer itself is moved onto
    // the chair below.
    target->SetParent(nullptr);
    target->transform().SetPosition(oldGrid->transform().position());
  }
  // A missing table gives a null seat too, so past the check below both table and seat can be used
  // without further tests.
  Furniture::SingleInteract::FoodOnTable* seat = table ? table->GetFreeFoodOnTable() : nullptr;
  if (!seat || !customerGroup) {
    zeve::Log::Warning("CustomerBehavior: " + gameObject().name() + " found no free seat at its table");
    return;
  }
  if (AIMove* move = aiMove.get()) {
    move->SetShadowSpriteRenderer(false);
    // Movement is stopped before the position is set, so the walk does not pull the customer off
    // the chair.
    move->SetCanMove(false);
  }
  const Furniture::NotInteract::ChairFurniture* chair = seat->chair.get();
  // A seat without a chair counts as not facing right; the customer then stays where it stands but
  // still orders.
  const bool facesRight = chair && chair->direction == Directions::Right;
  if (chair) transform().SetPosition(chair->transform().position());
  // Seated customers face their table.
  if (CharacterAnimation* animation = characterAnimation.get(); animation && table->currentGridPosition)
    animation->LookAtCharacter(*table->currentGridPosition);
  // The layer comes from the chair's cell, not from the customer's, so the customer is sorted with
  // the chair it sits on.
  if (CharacterAnimation* animation = characterAnimation.get(); animation && chair && chair->currentGridPosition)
    animation->SetLayersSortingLayer(Utilities::SortingOrderByGird::GetSortingLayerNameCharacter(*chair->currentGridPosition));
  // Claims the seat before the order is raised, so the seat passed on already names its customer.
  seat->customer = this;
  table->AddFoodOrderToWorkManager(*seat, *customerGroup, customerIndex);
  if (zeve::GameObject* tag = panelName.get()) {
    zeve::Vector3 p = tag->transform().localPosition;
    // A tag at height 1.0 goes to 1.22 on a chair facing right and to 0.78 otherwise. The shift is
    // relative, so sitting twice without a reset would add up.
    tag->transform().localPosition = {p.x, p.y + (facesRight ? kNameTagSitOffset : -kNameTagSitOffset), p.z};
  }
}

// Reverses sitting and sends the customer towards the door. Everyone in the group does this, but
// the payment effect, the bill, the finished order and the next spawn are left to the last
// customer.
void CustomerBehavior::SetPositionRotationToStand() {
  TableFurniture* table = TableOf(*this);
  const bool isLast = customerGroup && customerGroup->IsTheLastCustomer(this);
  InventoryManager* inventory = InventoryManager::Instance;
  if (isLast && inventory)
    if (EffectPoolingManager* effects = EffectPoolingManager::Instance) {
      const zeve::Vector3 here = transform().position();
      // Shows the bill worked out from the group's eaten food, at the seat, because the customer
      // is moved to the stand-up cell further down.
      effects->GetEffectFromPool("GetMoney", here.x, here.y,
                                 std::to_string(inventory->GetPayBill(customerGroup->allEatenFood)));
    }
  zeve::GameObject* oldGrid = Marker(movementPoint.get(), false);
  zeve::GameObject* target = Marker(movementPoint.get(), true);
  if (table) {
    zeve::Vector3 standUp = table->GetStandUpGrid();
    standUp.z = 0;
    transform().SetPosition(standUp);
    // The old-grid marker moves along, so it matches the place the walk starts from.
    if (oldGrid) oldGrid->transform().SetPosition(standUp);
  }
  if (CharacterAnimation* animation = characterAnimation.get()) animation->isCanFacing = true;
  if (AIMove* move = aiMove.get()) {
    move->SetShadowSpriteRenderer(true);
    move->SetCanMove(true);
  }
  CustomerManager* manager = CustomerManager::Instance;
  if (target) {
    // The target goes under the manager's pool transform rather than the customer, so it does not
    // travel with the customer walking towards it.
    if (manager) target->SetParent(manager->targetCustomerPoolTransform.Get(*manager));
    Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance;
    // Measured from the stand-up cell, since the customer has already been moved there.
    Furniture::NotInteract::DoorFurniture* door = registry ? registry->NearestDoor(transform()) : nullptr;
    if (door) {
      zeve::Transform* exit = door->exitDoorTransform.Get(*door);
      // The door's own position stands in when it has no exit transform. With no door at all, the
      // target stays where it was.
      target->transform().SetPosition(exit ? exit->position() : door->transform().position());
    }
  }
  transform().localRotationZ = 0;
  if (CharacterAnimation* animation = characterAnimation.get(); animation && table && table->FirstInteractGrid())
    animation->SetLayersSortingLayer(Utilities::SortingOrderByGird::GetSortingLayerNameCharacter(*table->FirstInteractGrid()));
  // In a group of three, the first two to stand skip this block and the third runs it once, so the
  // table is paid a single time.
  if (isLast && table) {
    table->PayBill();
    if (WorkManager* board = WorkManager::Instance) board->AddFinishEatList(customerGroup->id);
    if (manager) manager->SetTimerToSpawnCustomer();
  }
  if (zeve::GameObject* tag = panelName.get()) tag->transform().localPosition = tagHome_;
}

// Undoes the visit so the object can be used again. The order matters: the group is needed to find
// the next customer, the viewer's record to rejoin the queue, and both are cleared only after
// that.
void CustomerBehavior::ReturnToPool(bool isOpenDoor) {
  Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance;
  // The door is looked up from where the customer stands now, so this comes before it is handed
  // back to the pool.
  if (isOpenDoor && registry)
    if (Furniture::NotInteract::DoorFurniture* door = registry->NearestDoor(transform())) door->OpenDoor();
  CustomerBehavior* next = nullptr;
  // The customer after this one takes index 0. This needs customerGroup, which is cleared further
  // down.
  if (customerGroup && customerGroup->GetNextCustomerBehavior(this, next)) next->customerIndex = 0;
  transform().localRotationZ = 0;
  transform().localScale = {1, 1, 1};
  if (BubbleChatBehavior* bubble = bubbleChat.get()) bubble->PlayEndAnimation();
  isCanClick = true;
  if (CharacterAnimation* animation = characterAnimation.get()) {
    animation->isCanFacing = true;
    animation->ApplyFlip();
  }
  if (AIMove* move = aiMove.get()) {
    move->SetShadowSpriteRenderer(true);
    move->SetCanMove(true);
  }
  if (MovementPoint* points = movementPoint.get()) points->ReturnToParent();
  customerState = CustomerState::WalkIn;
  ShowNameTag(false);
  if (zeve::GameObject* tag = panelName.get()) tag->transform().localPosition = tagHome_;

  CustomerManager* manager = CustomerManager::Instance;
  // Out of the café before the rejoin check: the queue refuses a viewer still seen inside.
  if (manager) std::erase_if(manager->activeCustomer, [this](const zeve::Ref<CustomerBehavior>& c) { return c.get() == this; });
  // The record is still set here because the rejoin needs it; customers without a viewer skip the
  // step.
  if (chatMessageInfo)
    if (TwitchCommand* twitch = TwitchCommand::Instance) twitch->RejoinLeavingViewer(chatMessageInfo);
  // Cleared before the update event below, so listeners looking at this customer no longer find
  // the viewer on it.
  chatMessageInfo = nullptr;
  TwitchLogin::OnUpdateTwitch.Invoke();
  if (BarkUI* bark = barkUI.get()) bark->CloseUI();
  customerGroup = nullptr;
  if (manager)
    manager->ReturnCustomerToPool(this);
  else
    gameObject().SetActive(false);
  if (CharacterAnimation* animation = characterAnimation.get()) animation->UnloadCharacterDataSo();
  characterData = nullptr;
}

// Stretches the height from its current value to 1.1 and then lets it bounce back to 1, each part
// taking kPopTime. The second tween starts from the first one's completion, because both write the
// same value.
void CustomerBehavior::PlayPop() {
  zeve::Transform& t = transform();
  // t is itself a reference, so the capture binds to the Transform and not to a local variable,
  // and stays usable after this method returns.
  auto getY = [&t] { return t.localScale.y; };
  auto setY = [&t](float y) { t.localScale.y = y; };
  zeve::Tween::To(getY, setY, kPopScale, kPopTime, this).OnComplete([this, getY, setY] {
    zeve::Tween::To(getY, setY, 1.f, kPopTime, this).SetEase(zeve::Ease::OutBounce);
  });
}

// Answers a click with a pop and, by a random draw, either a tip or a heart. Clicks are ignored
// during a visit, and a customer that can't be clicked just plays the refusal sound.
void CustomerBehavior::ClickOnCustomer() {
  if (UIPhone::IsVisitZeve()) return;
  if (!isCanClick) {
    PlaySound(SoundDiner::CustomerBehaviorClickedCant);
    return;
  }
  PlayPop();
  const zeve::Vector3 here = transform().position();
  EffectPoolingManager* effects = EffectPoolingManager::Instance;
  if (zeve::Random::Range(0, 4) < 2) {
    PlaySound(SoundDiner::CustomerBehaviorClickedMoney);
    // Without a record manager the tip is 0, and the money sound and effect still play.
    const int tip = ImpressionRecordManager::Instance ? ImpressionRecordManager::Instance->clickCustomerTip : 0;
    if (InventoryManager* inventory = InventoryManager::Instance) inventory->GetTipCustomer(chatMessageInfo ? tip * 2 : tip);
    if (effects) effects->GetEffectFromPool("GetMoney", here.x, here.y, std::to_string(tip));
  } else {
    PlaySound(SoundDiner::CustomerBehaviorClicked);
    if (effects) effects->GetEffectFromPool("GetHeart", here.x, here.y);
  }
  // Reached for both outcomes of the draw, so a heart counts as a click as much as a tip does;
  // refused clicks have returned earlier.
  if (AchievementManager* achievements = AchievementManager::Instance)
    achievements->updateAchievement.Invoke(AchievementManager::AchievementType::Click, {nullptr, this});
}

// --- the chat's view of the customer ---

void CustomerBehavior::Viewer::ShowUIWithDuration(const std::string& textBark, float duration, int fontSize) {
  // A customer without a BarkUI drops the message silently.
  if (BarkUI* bark = owner_.barkUI.get()) bark->ShowUIWithDuration(textBark, duration, fontSize, nullptr);
}

bool CustomerBehavior::Viewer::TryToFindEmoji(const std::string& emojiName) const {
  const BubbleChatBehavior* bubble = owner_.bubbleChat.get();
  // A customer without a bubble answers false, the same as for a name the bubble does not find, so
  // the caller needs no separate case.
  return bubble && bubble->TryToFindEmoji(emojiName);
}

void CustomerBehavior::Viewer::SetTalkContextSprite(const std::string& emojiName) {
  // Without a bubble the request is dropped; TryToFindEmoji tells beforehand whether the name can
  // be shown.
  if (BubbleChatBehavior* bubble = owner_.bubbleChat.get()) bubble->SetTalkContextSprite(emojiName);
}

void CustomerBehavior::Viewer::PlayEmojiAnimation(float duration) {
  if (BubbleChatBehavior* bubble = owner_.bubbleChat.get()) bubble->PlayEmojiAnimation(duration);
}

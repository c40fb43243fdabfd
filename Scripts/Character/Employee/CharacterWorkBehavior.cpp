/*
 * Gives an employee its body for work: it links the character's components, passes interactions on
 * to the reserved furniture, shows what the hands carry, dresses the character and clears it for
 * the pool. reserveWork is the centre: InteractToFurniture and FinishInteractTime both act on the
 * piece it names and do nothing without one. The collect and send methods mostly run through Hold,
 * which sets the dish, the picture and the bounce together. Awake has to run before the behaviour
 * graph uses its blackboard, and ReturnToPool undoes the state of a visit so the character can be
 * used again.
 */
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"

#include "Engine/Graphs/GraphOwner.h"
#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/AI/AIMove.h"
#include "Scripts/AI/MovementPoint.h"
#include "Scripts/Animation/CharacterAnimation.h"
#include "Scripts/Bark/BubbleChatBehavior.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Character/Employee/EmployeeTalkBehavior.h"
#include "Scripts/Character/Employee/InteractTimer.h"
#include "Scripts/Effect/EffectPoolingManager.h"
#include "Scripts/Furniture/BaseClass/InteractFurnitureBase.h"
#include "Scripts/Furniture/NotInteract/DoorFurniture.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeOutfitMaterialSO.h"
#include "Scripts/UI/Phone/ManageEmployee/DescriptionInManageEmployee.h"
#include "Scripts/UI/Phone/ManageEmployee/ManageEmployeeUI.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/WorkInRestaurant/FoodOrder.h"

ZEVE_REGISTER_COMPONENT(CharacterWorkBehavior);

namespace {

// The phone's employee app and its panel, when the interface has them.
ManageEmployeeUI* StaffApp() { return UIPhone::Instance ? UIPhone::Instance->manageEmployeeUI.get() : nullptr; }
DescriptionInManageEmployee* StaffPanel() {
  // Null when there is no phone, no employee app or no panel; callers test for it and go on
  // without the interface.
  ManageEmployeeUI* app = StaffApp();
  return app ? app->Description() : nullptr;
}

constexpr float kSquashTime = 0.1f;
constexpr float kWaterDepth = 0.08f;  // how far the sprites sink while wading

// A hand-over's little bounce: the character stretches (up) or squashes (down), then settles.
void Squash(zeve::Transform& t, bool up, const zeve::Object* owner) {
  auto getY = [&t] { return t.localScale.y; };
  auto setY = [&t](float y) { t.localScale.y = y; };
  zeve::Tween::To(getY, setY, up ? 1.1f : 0.9f, kSquashTime, owner).OnComplete([getY, setY, owner] {
    zeve::Tween::To(getY, setY, 1.f, kSquashTime, owner).SetEase(zeve::Ease::OutBounce);
  });
}

// Null without an animation; each caller tests the result, so a character without a hand sprite
// can still carry things.
zeve::SpriteRenderer* HandSprite(CharacterAnimation* animation) {
  return animation ? animation->dishSpriteRenderer.Get(*animation) : nullptr;
}

}  // namespace

// References already set are kept and only empty ones are looked up on the game object. BindGraph
// comes last because it reads characterAnimation and movementPoint, which are filled here.
void CharacterWorkBehavior::Awake() {
  zeve::GameObject& go = gameObject();
  if (!status) status = go.GetComponent<EmployeeStatus>();
  if (!characterAnimation) characterAnimation = go.GetComponent<CharacterAnimation>();
  if (!movementPoint) movementPoint = go.GetComponent<MovementPoint>();
  if (!aiMove) aiMove = go.GetComponent<AIMove>();
  if (!bubbleChat) bubbleChat = go.GetComponent<BubbleChatBehavior>();
  if (!talkBehavior) talkBehavior = go.GetComponent<EmployeeTalkBehavior>();
  // Called for its effect: the timer component exists and points back to this employee from the
  // start.
  Timer();
  if (AIMove* move = aiMove.get()) {
    move->characterWorkBehavior = this;
    move->oldGridTransform.Get(*move);
  }
  // The markers leave the character while it works: their references are settled while they
  // are still its children.
  if (MovementPoint* points = movementPoint.get()) {
    points->target.Get(*points);
    points->oldGrid.Get(*points);
  }
  BindGraph();
}

// Puts the objects the graph works with on its blackboard. The keys are plain strings, so renaming
// one here means renaming it in the graph too. Without a GraphOwner nothing is bound.
void CharacterWorkBehavior::BindGraph() {
  zeve::Graphs::GraphOwner* owner = gameObject().GetComponent<zeve::Graphs::GraphOwner>();
  if (!owner) return;
  zeve::Graphs::Blackboard& board = owner->blackboard();
  board.SetObject("employee", this);
  board.SetObject("characterAnimation", characterAnimation.get());
  board.SetObject("thisTransform", &gameObject());
  if (MovementPoint* points = movementPoint.get()) board.SetObject("targetTransform", points->target.Get(*points));
  board.Set<bool>("hasEntered", false);
}

bool CharacterWorkBehavior::CheckFurnitureIsCanReserve(Furniture::BaseClass::InteractFurnitureBase& furniture) {
  return furniture.IsCanReserve(*this);
}

// The piece decides what a reservation changes; nothing is set on the employee in this method.
void CharacterWorkBehavior::CharacterReserveCounter(Furniture::BaseClass::InteractFurnitureBase& furniture) {
  furniture.ReserveCounter(*this);
}

void CharacterWorkBehavior::InteractToFurniture() {
  if (Furniture::BaseClass::InteractFurnitureBase* piece = reserveWork.get()) piece->Interact(*this);
}

// Returns the cached timer, else one found on the object, else a newly added one, so callers
// always get a usable reference. The link back to this employee is set whenever a timer is first
// taken up.
InteractTimer& CharacterWorkBehavior::Timer() {
  if (InteractTimer* timer = interactTimer.get()) return *timer;
  InteractTimer* timer = gameObject().GetComponent<InteractTimer>();
  if (!timer) timer = &gameObject().AddComponent<InteractTimer>();
  timer->characterWorkBehavior = this;
  interactTimer = timer;
  return *timer;
}

void CharacterWorkBehavior::SetInteractTime(float duration) { Timer().StartTimer(duration); }

void CharacterWorkBehavior::FinishInteractTime() {
  // The job is looked up at the moment of the call, so one let go in the meantime finishes
  // nothing.
  if (Furniture::BaseClass::InteractFurnitureBase* piece = reserveWork.get()) piece->FinishInteract(*this);
}

bool CharacterWorkBehavior::IsDontHaveReserveWork() const { return !reserveWork; }

// Clears the employee's side only: neither the furniture nor the work board is told here. The
// timer is read from the field and not through Timer(), so clearing never adds a component.
void CharacterWorkBehavior::ClearReserveWork() {
  reserveWork = nullptr;
  isWorking = false;
  if (InteractTimer* timer = interactTimer.get()) timer->ResetTimer();
}

// The shared step of the dish hand-overs. A null picture empties the hand on screen while dish may
// still be remembered; up picks the stretch for taking and the squash for giving.
void CharacterWorkBehavior::Hold(const MenuData* dish, const zeve::Sprite* picture, bool up) {
  foodInHand = dish;
  spriteInHand = picture;
  if (zeve::SpriteRenderer* hand = HandSprite(characterAnimation.get())) hand->sprite = picture;
  Squash(transform(), up, this);
}

void CharacterWorkBehavior::CollectIngredientFood(const FoodOrder& foodOrder, const zeve::Sprite* picture) {
  Hold(foodOrder.menu.get(), picture, true);
}

// Only the picture goes. foodInHand stays, so CollectPreparationFood can later show a new picture
// for the same dish.
void CharacterWorkBehavior::SendIngredientFood() { Hold(foodInHand, nullptr, false); }

void CharacterWorkBehavior::CollectPreparationFood(const zeve::Sprite* picture) { Hold(foodInHand, picture, true); }

// The dish is done with here, so both it and its picture go. Deliveries, dish returns and serving
// all end this way.
void CharacterWorkBehavior::SendPreparationFood() { Hold(nullptr, nullptr, false); }

void CharacterWorkBehavior::CollectCookFood(const FoodOrder& foodOrder) {
  const MenuData* dish = foodOrder.menu.get();
  // Here the picture comes from the dish itself, not from the caller; an order without a menu
  // leaves the hand empty.
  Hold(dish, dish ? dish->foodSprite : nullptr, true);
}

void CharacterWorkBehavior::CollectFoodFromFoodDeliver(const FoodOrder& foodOrder) { CollectCookFood(foodOrder); }

void CharacterWorkBehavior::SendFoodToFoodDeliver() { SendPreparationFood(); }

void CharacterWorkBehavior::SendToDishDeliver() { SendPreparationFood(); }

void CharacterWorkBehavior::ServeFood() { SendPreparationFood(); }

// Shows dishSprite where CollectCookFood shows foodSprite.
void CharacterWorkBehavior::CollectDish(const MenuData* dish) { Hold(dish, dish ? dish->dishSprite : nullptr, true); }

// Does not use Hold: a farm product has its own field and leaves foodInHand alone. The sprite is
// set but its renderer switched off, so the product stays unseen until EnterShowIngredientFarm.
void CharacterWorkBehavior::CollectIngredientFarm(IngredientData* ingredient) {
  farmProductInHand = ingredient;
  spriteInHand = ingredient ? ingredient->ingredientSprite : nullptr;
  if (zeve::SpriteRenderer* hand = HandSprite(characterAnimation.get())) {
    hand->sprite = spriteInHand;
    hand->SetEnabled(false);
  }
  Squash(transform(), true, this);
}

void CharacterWorkBehavior::EnterShowIngredientFarm() { SetFoodSpriteRenderer(true); }

void CharacterWorkBehavior::SetFoodSpriteRenderer(bool shown) {
  if (zeve::SpriteRenderer* hand = HandSprite(characterAnimation.get())) hand->SetEnabled(shown);
}

void CharacterWorkBehavior::SetEmployee(const EmployeeData& employeeData) {
  // The data must be stored first, because Dress reads it back from status.
  if (EmployeeStatus* s = status.get()) s->SetEmployee(employeeData);
  Dress();
}

// Dresses again from the data already in status, for a change made there directly, and plays the
// effect at the character's place.
void CharacterWorkBehavior::SetEmployee() {
  Dress();
  if (EffectPoolingManager* effects = EffectPoolingManager::Instance)
    effects->GetEffectFromPool("LevelUpKitchen", transform().position().xy());
}

void CharacterWorkBehavior::Dress() {
  using Tessarets::EmployeeData::BodyPart;
  CharacterAnimation* animation = characterAnimation.get();
  EmployeeManager* manager = EmployeeManager::Instance;
  const auto* looks = manager ? manager->employeeAppearanceSo.get() : nullptr;
  // Without an animation, a set of looks or a status the character keeps the look it has.
  if (!animation || !looks || !status) return;
  const EmployeeData& r = status->employeeData;
  // Pairs each body part with its index in the employee's data, so one loop sets them all up. A
  // new part needs a line here, and its own material call below if it can be coloured.
  const std::pair<BodyPart, int> parts[] = {{BodyPart::Body, r.bodyIndex}, {BodyPart::Face, r.faceIndex},
                                            {BodyPart::Hair, r.hairIndex}, {BodyPart::Cloth, r.clothIndex},
                                            {BodyPart::Hat, r.hatIndex}};
  for (const auto& [part, index] : parts)
    animation->SetupEmployeeAppearance(part, looks->GetEmployeeAnimationPartData(part, index));
  animation->SetHairMaterial(looks->GetHairMaterial(r.hairColorIndex));
  if (const auto* m = looks->employeeOutfitMaterialSo.get()) {
    // The material depends on two values: the index is first turned into the real cloth index by
    // the looks, then combined with the colour index.
    animation->SetClothMaterial(
        m->GetOutfitWorldSpaceMaterial(looks->GetRealClothIndex(BodyPart::Cloth, r.clothIndex), r.clothColorIndex));
    animation->SetEyeMaterial(m->GetEyeWorldSpaceMaterial(looks->GetRealClothIndex(BodyPart::Face, r.faceIndex), r.eyeColorIndex));
    // With index 0 the hat part is still set up in the loop above, but no hat material is asked
    // for.
    if (r.hatIndex > 0)
      animation->SetHatMaterial(m->GetHatWorldSpaceMaterial(looks->GetRealClothIndex(BodyPart::Hat, r.hatIndex), r.hatColorIndex));
  }
  // The overload without arguments comes last, once all parts and materials are in place.
  animation->SetupEmployeeAppearance();
}

void CharacterWorkBehavior::FinishEnterRestaurant() {
  isEntered = true;
  if (DescriptionInManageEmployee* panel = StaffPanel()) panel->OpenRestButtonFromEmployee();
}

// Takes the employee out of the café. The steps that still read its state (the door by its
// position, the board by its job, the panel by its break) come before the lines that clear that
// state.
void CharacterWorkBehavior::ReturnToPool(bool isOpenDoor) {
  if (isOpenDoor)
    if (Data::FurnitureDataManager* furniture = Data::FurnitureDataManager::Instance)
      if (Furniture::NotInteract::DoorFurniture* door = furniture->NearestDoor(transform())) door->OpenDoor();
  // Whatever job is held is let go first, so its work item and worker slot go to someone else.
  if (WorkManager* board = WorkManager::Instance) board->RemoveEmployeeFromList(this);
  if (EmployeeManager* manager = EmployeeManager::Instance) manager->ReturnEmployeeToPool(*this);
  // Out of the café now: the employee app may offer to put it back to work.
  if (isTakeABreak)
    if (DescriptionInManageEmployee* panel = StaffPanel()) panel->OpenActiveButtonFromEmployee();
  // Cleared only now, since the test above needs to know whether the employee left for a break.
  isTakeABreak = false;
  // Only a wading employee's sprites come back up; a dry one's stay where they are.
  CloseWalkInWater();
  if (InteractTimer* timer = interactTimer.get()) timer->ResetTimer();
  if (EmployeeTalkBehavior* talk = talkBehavior.get()) talk->CancelTalk();
  spriteInHand = nullptr;
  farmProductInHand = nullptr;
  if (zeve::SpriteRenderer* hand = HandSprite(characterAnimation.get())) {
    hand->sprite = nullptr;
    // CollectIngredientFarm switches the renderer off and Hold sets only the sprite, so without
    // this the next dish carried could stay unseen.
    hand->SetEnabled(true);
  }
  // Only part-timers announce their exit, through the event for its listeners and as a
  // notification in the employee app.
  if (status && status->isFreelance)
    if (EmployeeManager* manager = EmployeeManager::Instance) {
      manager->updatePartTimerExit.Invoke();
      if (ManageEmployeeUI* app = StaffApp()) app->SetIsNotification();
    }
  if (BubbleChatBehavior* bubble = bubbleChat.get()) bubble->PlayEndAnimation();
  if (CharacterAnimation* animation = characterAnimation.get()) {
    animation->isCanFacing = true;
    animation->isNoAutoFacing = false;
    // Turns the character to positive x and keeps y: (-1, 0) becomes (1, 0). ApplyFlip then brings
    // the sprites in line, so the next use does not start mirrored.
    animation->facing = {animation->facing.x < 0 ? -animation->facing.x : animation->facing.x, animation->facing.y};
    animation->ApplyFlip();
  }
  isEntered = false;
  foodInHand = nullptr;
  // Set directly rather than through ClearReserveWork, as the board has been told and the timer
  // reset above.
  reserveWork = nullptr;
  isCollectDish = false;
  taskIndex = TaskType::Free;
  canGetWork = false;
  isWorking = false;
  // Lets the looks go last; SetEmployee dresses the character again.
  if (CharacterAnimation* animation = characterAnimation.get()) animation->UnloadEmployeeAppearance();
}

// The flag lets one call through per wade, so the shift of -0.08 is matched by a single +0.08 in
// CloseWalkInWater, however often either is called. The shadow is hidden while wading.
void CharacterWorkBehavior::OpenWalkInWater() {
  if (isWalkInWater) return;
  isWalkInWater = true;
  if (zeve::GameObject* effect = walkInWaterEffect.get()) effect->SetActive(true);
  if (CharacterAnimation* animation = characterAnimation.get()) animation->SetCharacterSpriteYPosition(-kWaterDepth);
  if (AIMove* move = aiMove.get()) move->SetShadowSpriteRenderer(false);
}

void CharacterWorkBehavior::CloseWalkInWater() {
  // Does nothing for a dry employee, which is why ReturnToPool can call it without asking first.
  if (!isWalkInWater) return;
  isWalkInWater = false;
  if (zeve::GameObject* effect = walkInWaterEffect.get()) effect->SetActive(false);
  if (CharacterAnimation* animation = characterAnimation.get()) animation->SetCharacterSpriteYPosition(kWaterDepth);
  if (AIMove* move = aiMove.get()) move->SetShadowSpriteRenderer(true);
}

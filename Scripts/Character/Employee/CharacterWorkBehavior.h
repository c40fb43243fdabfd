#pragma once
// CharacterWorkBehavior: the work side of one employee character: the piece of its current job
// and the kind of job, whether it may be handed one, what it carries, whether it is inside a
// timed interaction there (counted by its InteractTimer, which lets the piece finish the work when
// it runs out), and the cell it walks to. The work board sets the job when it hands one out; the
// piece clears reserveWork when the hand-over ends.
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"
#include "Scripts/Building/Grid/GridPosition.h"
#include "Scripts/Character/Employee/EmployeeStatus.h"
#include "Scripts/WorkInRestaurant/TaskType.h"

class AIMove;
class BubbleChatBehavior;
class CharacterAnimation;
class EmployeeTalkBehavior;
class FoodOrder;
class InteractTimer;
class MenuData;
class MovementPoint;
namespace zeve {
class Sprite;
}
namespace Furniture::BaseClass {
class InteractFurnitureBase;
}

class CharacterWorkBehavior : public zeve::Behaviour {
 public:
  zeve::Ref<InteractTimer> interactTimer;  // the work countdown; made on the object when the template has none
  zeve::Ref<EmployeeStatus> status;  // set on the template: the character's record and job
  // Set on the template (or found on the object when it wakes).
  zeve::Ref<CharacterAnimation> characterAnimation;
  zeve::Ref<MovementPoint> movementPoint;
  zeve::Ref<AIMove> aiMove;
  zeve::Ref<BubbleChatBehavior> bubbleChat;
  zeve::Ref<EmployeeTalkBehavior> talkBehavior;
  bool isRandomWalk = false;  // wandering while idle: never chosen as a talk partner
  bool isEntered = false;     // finished walking in from its door
  zeve::Ref<Furniture::BaseClass::InteractFurnitureBase> reserveWork;  // the current job's piece; none while free
  const MenuData* foodInHand = nullptr;  // the dish carried; none when the hands are empty
  const zeve::Sprite* spriteInHand = nullptr;  // the picture of what is carried (an ingredient, a dish)
  bool isCollectDish = false;  // carries dishes cleared from a table
  TaskType taskIndex = TaskType::Free;
  bool canGetWork = false;    // in the board's free list
  bool isTakeABreak = false;  // sent on a break: takes no more jobs
  bool isWorking = false;     // set by the piece's Interact, cleared when the work finishes
  bool IsBareHand = true;     // result of the last CheckIsBareHand
  Grid::GridPosition targetGridPosition;
  zeve::DataAssetRef<IngredientData> farmProductInHand;  // the product picture shown after a farm collection

  zeve::Ref<zeve::GameObject> walkInWaterEffect;  // the splash shown while wading through a water stable
  bool isWalkInWater = false;

  // Finds the character's own parts when the template did not name them.
  void Awake() override;
  // Hands the behaviour graph its objects; a character coming in again starts with the walk in.
  void BindGraph();

  bool CheckIsBareHand() {
    IsBareHand = foodInHand == nullptr;
    return IsBareHand;
  }
  // The piece's IsCanReserve for this employee.
  bool CheckFurnitureIsCanReserve(Furniture::BaseClass::InteractFurnitureBase& furniture);
  // The piece's ReserveCounter for this employee.
  void CharacterReserveCounter(Furniture::BaseClass::InteractFurnitureBase& furniture);
  // Starts work at reserveWork (its Interact); nothing without one.
  void InteractToFurniture();
  // Starts the interaction timer; the piece calls it from its Interact.
  void SetInteractTime(float duration);
  // Lets reserveWork finish the work (its FinishInteract); nothing without one.
  void FinishInteractTime();
  // The work countdown (found or made on first use).
  InteractTimer& Timer();
  bool IsDontHaveReserveWork() const;
  // The piece is gone or dropped this employee: no job, no work, no timer.
  void ClearReserveWork();
  // Shows the farm product just collected in the hands (its picture only: the hands stay free
  // for the next job); none shows nothing.
  void CollectIngredientFarm(IngredientData* ingredient);
  void SetFoodSpriteRenderer(bool shown);

  // --- hand-over steps: the pieces call them when food changes hands ---
  // Out of a fridge: the hands hold the order's dish, shown as the ingredient's picture.
  void CollectIngredientFood(const FoodOrder& foodOrder, const zeve::Sprite* picture);
  // Into a preparation counter: the picture goes, the dish stays in the hands.
  void SendIngredientFood();
  // Out of a preparation counter: the processed ingredient's picture.
  void CollectPreparationFood(const zeve::Sprite* picture);
  // Into the cooking counter: the hands are empty.
  void SendPreparationFood();
  // Out of the cooking counter, or off a diner-side pass: the order's dish.
  void CollectCookFood(const FoodOrder& foodOrder);
  void CollectFoodFromFoodDeliver(const FoodOrder& foodOrder);
  // Onto a kitchen-side pass, into a dish return: the hands are empty.
  void SendFoodToFoodDeliver();
  void SendToDishDeliver();

  // On a table: the dish is served (hands empty); dishes picked up (the dish's dish picture).
  void ServeFood();
  void CollectDish(const MenuData* dish);
  // The hands may take dishes from a table: empty, or already carrying dishes.
  bool CanCollectDish() const { return foodInHand == nullptr || isCollectDish; }
  // Shows the farm product's picture again after the collection hid it.
  void EnterShowIngredientFarm();

  // Dresses the character for a record (status, parts, colours) and applies the look.
  void SetEmployee(const EmployeeData& employeeData);
  // Dresses again from the record it plays (after an outfit change), with the level-up sparkle.
  void SetEmployee();
  void SetTakeABreak() { isTakeABreak = true; }
  // Entered: the employee app may let the player send it to rest now.
  void FinishEnterRestaurant();
  // Leaves the café: through the nearest door when isOpenDoor, back into the manager's pool,
  // with every carried thing, timer, talk and look flag reset. A held job is let go through the
  // work board, so no piece keeps a worker slot for someone who is gone.
  void ReturnToPool(bool isOpenDoor);

  // The walk-in-water look on and off (the path follower calls them as it crosses cells).
  void OpenWalkInWater();
  void CloseWalkInWater();

 private:
  // The hands take `dish` shown as `picture`, with the hand-over bounce.
  void Hold(const MenuData* dish, const zeve::Sprite* picture, bool up);
  void Dress();
};

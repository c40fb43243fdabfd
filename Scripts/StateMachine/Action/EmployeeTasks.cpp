// The employees' action tasks: asking the board for work, reserving and walking to the pieces of
// a job, interacting, the look and bubble, talks, going home and the task budget.
#include <vector>

#include "Engine/Graphs/TaskRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/AI/MovementPoint.h"
#include "Scripts/Animation/AnimationState.h"
#include "Scripts/Animation/CharacterAnimation.h"
#include "Scripts/Bark/BubbleChatBehavior.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Character/Employee/EmployeeStatus.h"
#include "Scripts/Character/Employee/EmployeeTalkBehavior.h"
#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"
#include "Scripts/Furniture/NotInteract/DoorFurniture.h"
#include "Scripts/Furniture/SingleInteract/DishDeliverFurniture.h"
#include "Scripts/Furniture/SingleInteract/FoodDeliverFurniture.h"
#include "Scripts/Furniture/SingleInteract/PreparationCounterFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/StateMachine/EmployeeTask.h"
#include "Scripts/StateMachine/TaskNames.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientData.h"

namespace StateMachine {

using zeve::Graphs::Status;
using zeve::Graphs::TaskContext;
using Furniture::SingleInteract::DishDeliverFurniture;
using Furniture::SingleInteract::FoodDeliverFurniture;
using Furniture::SingleInteract::PreparationCounterFurniture;
using Furniture::SingleInteract::TableFurniture;

// Moves the object the employee walks towards, not the employee. The x and y come from the cell's
// centre and z is set to 0.
void WalkToCell(CharacterWorkBehavior& employee, const Grid::GridCellData& cell) {
  if (MovementPoint* points = employee.movementPoint.get())
    if (zeve::GameObject* target = points->target.Get(*points))
      target->transform().SetPosition({cell.centerPosition.x, cell.centerPosition.y, 0});
  // Recorded even when there is no movement point or target object, so the grid target can change
  // while no object was moved.
  employee.targetGridPosition = cell.gridPosition;
}

// Shared reserve step of the tasks below. Failure means the employee is already working, Running
// means there is no piece yet or it cannot be reserved now, and Success means the search for a
// cell was made. Success does not prove a reservation: with no cell found, the function logs and
// still returns it.
Status ReservePattern(CharacterWorkBehavior& employee, ReserveBy by, std::string_view message, LogWhen when) {
  if (employee.isWorking) return Status::Failure;
  Furniture::BaseClass::InteractFurnitureBase* piece = employee.reserveWork.get();
  if (!piece || !employee.CheckFurnitureIsCanReserve(*piece)) return Status::Running;
  Grid::GridCellData* cell = nullptr;
  // `by` selects the GetInteractGrid overload: one receives the employee, the other just its
  // position. Both hand the cell back through `cell`, and a true result with a null cell still
  // counts as not found below.
  const bool found = by == ReserveBy::Employee ? piece->GetInteractGrid(employee, cell)
                                               : piece->GetInteractGrid(employee.transform().position(), cell);
  if (found && cell) {
    WalkToCell(employee, *cell);
    // Reserved only once a cell is known, so a piece without a place to stand is not taken by this
    // employee.
    employee.CharacterReserveCounter(*piece);
  } else if (when == LogWhen::Always || Save::SaveSystem::IsShowDebug) {
    zeve::Log::Info(message);
  }
  return Status::Success;
}

// Looks up the employee's entry in the board's ingredient list. Null when there is no board, so
// callers test the result before reading from it.
SendIngredientRef FetchEntryOf(const CharacterWorkBehavior& employee) {
  WorkManager* board = WorkManager::Instance;
  return board ? WorkManager::GetSendIngredientByEmployee(board->sendIngredientList, &employee) : nullptr;
}

// The serving counterpart of FetchEntryOf: it searches serveFoodList for the order reserved by
// this employee, and is null without a board.
FoodOrderRef ServingOrderOf(const CharacterWorkBehavior& employee) {
  WorkManager* board = WorkManager::Instance;
  return board ? WorkManager::GetReserveOrder(board->serveFoodList, &employee) : nullptr;
}

namespace {

Data::FurnitureDataManager* Registry() { return Data::FurnitureDataManager::Instance; }

// A slot is free only if both marks are clear: no character is attached to it and it is not
// flagged as working. Either one alone blocks it. Being a template, it fits any piece type with a
// `worker` of this shape.
template <class Piece>
bool IsFreeSlot(const Piece& piece) {
  return !piece.worker.characterWork && !piece.worker.working;
}

// The nearest by path from the employee of the pieces `pieceOf` names for the entries of `list`
// (null: not a candidate); the earlier on equal counts. Walked in place: asked every tick.
template <class List, class PieceOf>
auto NearestOf(const CharacterWorkBehavior& employee, const List& list, PieceOf pieceOf) {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  // The expression inside decltype is never evaluated, so an empty list is fine here; it only
  // yields the pointer type that pieceOf returns. An empty list, or one without candidates, gives
  // null.
  decltype(pieceOf(*list.begin())) best = nullptr;
  int bestCount = 0;
  for (const auto& entry : list) {
    auto* piece = pieceOf(entry);
    if (!piece) continue;
    // Without a grid each count is 0, so the first candidate in the list wins.
    const int count = grid ? grid->CheckDistance(employee.transform().position(), piece->transform().position()) : 0;
    // `!best` lets the first candidate in whatever its count. After that only a strictly smaller
    // count replaces it: counts of 7, 4 and 4 select the second entry, because 4 < 7 holds and 4 <
    // 4 does not.
    if (!best || count < bestCount) {
      best = piece;
      bestCount = count;
    }
  }
  return best;
}

// The processed ingredient of the employee's fetch entry, or none.
const ProcessedIngredientData* ProcessedOf(const CharacterWorkBehavior& employee) {
  SendIngredientRef entry = FetchEntryOf(employee);
  // The cast also acts as the test: an entry whose ingredient is of another kind gives null, the
  // same answer as having no entry.
  return entry ? dynamic_cast<const ProcessedIngredientData*>(entry->ingredientData) : nullptr;
}

std::string Named(const CharacterWorkBehavior& employee) { return employee.gameObject().name(); }

// ------------------------------------------------------------------ the board

class WorkManagerAddWorkToEmployee : public zeve::Graphs::ActionTask {
 public:
  void Bind(zeve::Graphs::Binder& b) override { b.Object("workManager", workManager, true); }
  Status OnExecute(TaskContext& ctx) override {
    WorkManager* board = workManager.Get(ctx);
    // The bound board is optional; the global instance stands in for it. With neither, nothing is
    // handed out and the task still succeeds.
    if (!board) board = WorkManager::Instance;
    if (board) board->AddWorkToEmployee();
    return Status::Success;
  }

 private:
  zeve::Graphs::ObjectIn<WorkManager> workManager;
};

// ------------------------------------------------------------------ reserving

class ReserveToInteract : public EmployeeAction {
 public:
  // Does the same steps as ReservePattern but reports through a graph variable instead of its
  // status. The task succeeds on each path, so a graph has to read isReserveComplete to learn
  // whether a piece was reserved.
  ReserveToInteract() : EmployeeAction(kEmployeeBehaviour) {}
  void Bind(zeve::Graphs::Binder& b) override {
    EmployeeAction::Bind(b);
    b.Variable("isReserveComplete", isReserveComplete);
  }
  Status Act(CharacterWorkBehavior& e, TaskContext& ctx) override {
    Furniture::BaseClass::InteractFurnitureBase* piece = e.reserveWork.get();
    // Stays false when the employee has no piece, is already working, is refused by the reserve
    // check or gets no cell; the graph variable does not tell these cases apart.
    bool complete = false;
    if (piece && !e.isWorking && e.CheckFurnitureIsCanReserve(*piece)) {
      Grid::GridCellData* cell = nullptr;
      if (piece->GetInteractGrid(e, cell) && cell) {
        WalkToCell(e, *cell);
        e.CharacterReserveCounter(*piece);
        complete = true;
      } else if (Save::SaveSystem::IsShowDebug) {
        zeve::Log::Info(std::string(kNoInteractGrid) + " | " + Named(e) + " | " + piece->gameObject().name());
      }
    }
    // Written on each path, so a true left by an earlier run cannot survive a failed attempt.
    isReserveComplete.Set(ctx, complete);
    return Status::Success;
  }

 private:
  zeve::Graphs::In<bool> isReserveComplete;
};

class InteractToFurniture : public EmployeeAction {
 public:
  Status Act(CharacterWorkBehavior& e, TaskContext&) override {
    e.InteractToFurniture();
    return Status::Success;
  }
};

class SetPositionToServeFoodTable : public EmployeeReserveAction {
 public:
  SetPositionToServeFoodTable() : EmployeeReserveAction(kEmployeeBehaviour) {}
  // The table comes from the order this employee has reserved for serving. Without such an order,
  // or with an order that has no table, it returns false and leaves reserveWork untouched.
  bool Choose(CharacterWorkBehavior& e) override {
    FoodOrderRef order = ServingOrderOf(e);
    if (!order || !order->table) return false;
    e.reserveWork = order->table.get();
    return true;
  }
  Status Reserve(CharacterWorkBehavior& e) override {
    return ReservePattern(e, ReserveBy::Position, kNoInteractGrid, LogWhen::SaveDebug);
  }
};

class SetPositionToCookingCounterPrepareIngredient : public EmployeeReserveAction {
 public:
  SetPositionToCookingCounterPrepareIngredient() : EmployeeReserveAction(kEmployeeBehaviour) {}
  bool Choose(CharacterWorkBehavior& e) override {
    SendIngredientRef entry = FetchEntryOf(e);
    WorkManager* board = WorkManager::Instance;
    // Follows a chain: the employee's fetch entry holds the id of a cooking order, and that order
    // names the counter. A break at any link makes Choose return false.
    CookingOrder* order = entry && board ? board->GetCookingOrderById(entry->cookingCookingOrderId) : nullptr;
    if (!order || !order->cookingCounterFurniture) return false;
    e.reserveWork = order->cookingCounterFurniture.get();
    return true;
  }
  Status Reserve(CharacterWorkBehavior& e) override {
    // Unlike the other users of ReservePattern, this one passes the employee itself to the cell
    // search rather than its position.
    return ReservePattern(e, ReserveBy::Employee, kNoInteractGrid, LogWhen::Always);
  }
};

// A farm piece already named by the board's job.
class FarmReserve : public EmployeeReserveAction {
 public:
  // Nothing is chosen here: reserveWork must already be set when the task runs. If it is still
  // null, ReservePattern answers Running.
  bool Choose(CharacterWorkBehavior&) override { return true; }
  Status Reserve(CharacterWorkBehavior& e) override {
    return ReservePattern(e, ReserveBy::Position, kNoInteractGrid, LogWhen::Always);
  }
};
// Both farm tasks behave identically; they are separate types so that each can be registered under
// its own name.
class SetPositionToAnimalStable : public FarmReserve {};
class SetPositionToPlantPlot : public FarmReserve {};

class SetPositionToAvailableDishDeliver : public EmployeeReserveAction {
 public:
  SetPositionToAvailableDishDeliver() : EmployeeReserveAction(kEmployeeBehaviour) {}
  bool Choose(CharacterWorkBehavior& e) override {
    // Searches the registry for the nearest counter with a free slot. When there is none,
    // reserveWork keeps the value it had and Choose still returns true, so ReservePattern then
    // works with that earlier piece, or returns Running if it is null.
    if (Data::FurnitureDataManager* registry = Registry())
      if (DishDeliverFurniture* nearest = NearestOf(e, registry->dishDeliverList, [](const zeve::Ref<DishDeliverFurniture>& ref) {
            DishDeliverFurniture* piece = ref.get();
            return piece && IsFreeSlot(*piece) ? piece : nullptr;
          }))
        e.reserveWork = nearest;
    return true;
  }
  Status Reserve(CharacterWorkBehavior& e) override {
    return ReservePattern(e, ReserveBy::Position, kNoInteractGrid, LogWhen::SaveDebug);
  }
};

class SetPositionToAvailableSendFoodDelivery : public EmployeeReserveAction {
 public:
  SetPositionToAvailableSendFoodDelivery() : EmployeeReserveAction(kEmployeeBehaviour) {}
  bool Choose(CharacterWorkBehavior& e) override {
    if (Data::FurnitureDataManager* registry = Registry())
      if (FoodDeliverFurniture* nearest = NearestOf(e, registry->foodDeliverList, [](const zeve::Ref<FoodDeliverFurniture>& ref) {
            FoodDeliverFurniture* piece = ref.get();
            // Two lists share a name: the registry's holds the delivery pieces, while the piece's
            // own must have something in it for the piece to qualify. Empty pieces are skipped
            // before distance is considered.
            return piece && !piece->foodDeliverList.empty() && IsFreeSlot(*piece) ? piece : nullptr;
          }))
        e.reserveWork = nearest;
    return true;
  }
  Status Reserve(CharacterWorkBehavior& e) override {
    return ReservePattern(e, ReserveBy::Position, kNoInteractGrid, LogWhen::SaveDebug);
  }
};

class SetPositionToAvailablePreparationCounter : public EmployeeReserveAction {
 public:
  bool Choose(CharacterWorkBehavior& e) override {
    // Read again at each choice, because the employee's fetch entry can differ from one job to the
    // next. An ingredient that is not a processed one ends the choice with false.
    processedIngredientData = ProcessedOf(e);
    if (!processedIngredientData) return false;
    if (Data::FurnitureDataManager* registry = Registry())
      for (const auto& ref : registry->preparationCounterList) {
        PreparationCounterFurniture* piece = ref.get();
        // Takes the first match in list order, not the nearest. The station has to be the very
        // same data object, since pointers are compared rather than contents.
        if (piece && IsFreeSlot(*piece) && piece->processedStationData.get() == processedIngredientData->processedStationData.get()) {
          e.reserveWork = piece;
          break;
        }
      }
    return true;
  }
  Status Reserve(CharacterWorkBehavior& e) override {
    return ReservePattern(e, ReserveBy::Position, kNoInteractGrid, LogWhen::SaveDebug);
  }

 private:
  const ProcessedIngredientData* processedIngredientData = nullptr;
};

class SetPositionToDishOnTable : public EmployeeReserveAction {
 public:
  SetPositionToDishOnTable() : EmployeeReserveAction(kEmployeeBehaviour) {}
  bool Choose(CharacterWorkBehavior& e) override {
    // Clears the dish of the previous choice first; otherwise an early return below would leave it
    // there for Reserve to assign to this employee.
    chosen.reset();
    WorkManager* board = WorkManager::Instance;
    Grid::GridSystem* grid = Grid::GridSystem::Instance;
    // `here` is the cell the employee stands on, and its zone limits the search. No board, no
    // grid, no cell or an employee that cannot collect leaves reserveWork as it was.
    Grid::GridCellData* here = nullptr;
    if (!board || !grid || !e.CanCollectDish() || !grid->GetGridCellData(e.transform().position().xy(), here) || !here)
      return true;
    // A dish nobody clears yet, at a free table of the employee's zone.
    const auto tableOf = [here](const FoodOrderRef& order) -> TableFurniture* {
      TableFurniture* table = order ? order->table.get() : nullptr;
      if (!table || order->employee || !IsFreeSlot(*table)) return nullptr;
      const Grid::GridCellData* cell = table->GetCurrentGridCellData();
      return cell && cell->zoneID == here->zoneID ? table : nullptr;
    };
    if (TableFurniture* table = NearestOf(e, board->readyCollectDishList, tableOf)) {
      // The table's first such dish.
      for (const FoodOrderRef& order : board->readyCollectDishList)
        if (tableOf(order) == table) {
          chosen = order;
          break;
        }
      e.reserveWork = table;
    }
    return true;
  }
  // Follows the same order of checks as ReservePattern, but is written out so that the dish can be
  // assigned together with the table.
  Status Reserve(CharacterWorkBehavior& e) override {
    Furniture::BaseClass::InteractFurnitureBase* piece = e.reserveWork.get();
    if (e.isWorking) return Status::Failure;
    if (!piece || !e.CheckFurnitureIsCanReserve(*piece)) return Status::Running;
    Grid::GridCellData* cell = nullptr;
    if (piece->GetInteractGrid(e.transform().position(), cell) && cell) {
      // The dish gets its employee only after a cell is found, so a failed search does not tie it
      // up. The null test is needed because Choose also returns true when it picked no dish.
      if (chosen) chosen->SetEmployee(&e);
      WalkToCell(e, *cell);
      e.CharacterReserveCounter(*piece);
    } else if (Save::SaveSystem::IsShowDebug) {
      zeve::Log::Info(kNoInteractGrid);
    }
    return Status::Success;
  }

 private:
  FoodOrderRef chosen;
};

// ------------------------------------------------------------------ walking

class SetPositionToNearestDoor : public EmployeeAction {
 public:
  // Sends the walk target to a door directly, without WalkToCell, so targetGridPosition is not
  // updated here. With no door or no target object it changes nothing and still succeeds.
  Status Act(CharacterWorkBehavior& e, TaskContext&) override {
    Data::FurnitureDataManager* registry = Registry();
    Furniture::NotInteract::DoorFurniture* door = registry ? registry->NearestDoor(e.transform()) : nullptr;
    MovementPoint* points = e.movementPoint.get();
    zeve::GameObject* target = points ? points->target.Get(*points) : nullptr;
    if (!door || !target) return Status::Success;
    if (EmployeeManager* manager = EmployeeManager::Instance)
      if (zeve::GameObject* parent = manager->targetEmployeePoolTransform.get()) target->SetParent(parent);
    const zeve::Transform* exit = door->exitDoorTransform.Get(*door);
    // Prefers the door's exit point and falls back to the door's own position if none is set.
    const zeve::Vector3 p = exit ? exit->position() : door->transform().position();
    target->transform().SetPosition({p.x, p.y, 0});
    return Status::Success;
  }
};

class EmployeeRandomPosition : public EmployeeAction {
 public:
  Status Act(CharacterWorkBehavior& e, TaskContext&) override {
    Grid::GridSystem* grid = Grid::GridSystem::Instance;
    thisGridCellData = nullptr;
    // Needs the employee's current cell as the starting point. If that cell or a random neighbour
    // is missing, the walk target stays where it was and the task succeeds anyway.
    if (!grid || !grid->GetGridCellData(e.transform().position().xy(), thisGridCellData) || !thisGridCellData)
      return Status::Success;
    randomGridCellData = grid->RandomNearPosition(thisGridCellData);
    if (randomGridCellData) WalkToCell(e, *randomGridCellData);
    return Status::Success;
  }

 private:
  Grid::GridCellData* thisGridCellData = nullptr;
  Grid::GridCellData* randomGridCellData = nullptr;
};

class SetEmployeeIsRandomWalk : public EmployeeAction {
 public:
  SetEmployeeIsRandomWalk() : EmployeeAction(kEmployeeBehaviour) {}
  void Bind(zeve::Graphs::Binder& b) override {
    EmployeeAction::Bind(b);
    b.Setting("value", value);
  }
  Status Act(CharacterWorkBehavior& e, TaskContext&) override {
    e.isRandomWalk = value;
    return Status::Success;
  }
  std::string Label() const override { return std::string("isRandomWalk : ") + (value ? "True" : "False"); }

 private:
  bool value = false;
};

// ------------------------------------------------------------------ the look

class EmployeePlayAnimation : public EmployeeAction {
 public:
  EmployeePlayAnimation() : EmployeeAction(kEmployeeBehaviour) {}
  void Bind(zeve::Graphs::Binder& b) override {
    EmployeeAction::Bind(b);
    b.Object("characterAnimation", characterAnimation, true);
    b.Setting("animationState", animationState, kAnimationStateNames);
  }
  Status Act(CharacterWorkBehavior& e, TaskContext& ctx) override {
    // The bound component wins over the employee's own one; the task fails only if both are
    // missing.
    CharacterAnimation* a = characterAnimation.Get(ctx);
    if (!a) a = e.characterAnimation.get();
    if (!a) return Status::Failure;
    a->ResetValueBeforePlayAnimation();
    using A = AnimationState;
    Furniture::BaseClass::InteractFurnitureBase* piece = e.reserveWork.get();
    // Preparation counters use the calls that cover every direction, other pieces the Y-direction
    // ones. A null piece gives false here, which is harmless because both interact cases test the
    // piece again.
    const bool everyDirection = dynamic_cast<PreparationCounterFurniture*>(piece) != nullptr;
    switch (animationState) {
      case A::Idle: a->PlayIdleAnimation(IdleAnimation::Idle); break;
      case A::Happy: a->PlayIdleAnimation(IdleAnimation::Happy); break;
      case A::Talk: a->PlayIdleAnimation(IdleAnimation::Talk); break;
      case A::Walk: a->PlayMoveAnimation(MoveAnimation::Move); break;
      case A::WalkWithDish: a->PlayMoveAnimation(MoveAnimation::MoveWithFood); break;
      case A::IdleWithDish: a->PlayMoveAnimation(MoveAnimation::IdleWithFood); break;
      // Same clip as IdleWithDish, but with the direction fixed to Down instead of left to the
      // default.
      case A::ShowIngredient: a->PlayMoveAnimation(MoveAnimation::IdleWithFood, Directions::Down); break;
      case A::StartInteractFarm: a->PlayIdleAnimation(IdleAnimation::StartInteractFarm); break;
      case A::FinishInteractFarm: a->PlayIdleAnimation(IdleAnimation::FinishInteractFarm); break;
      case A::StartWatering: a->PlayIdleAnimation(IdleAnimation::StartWatering); break;
      case A::FinishWatering: a->PlayIdleAnimation(IdleAnimation::FinishWatering); break;
      case A::Interact:
        // The clip is aimed at the piece's grid position. Without a piece or a position nothing is
        // played, although the reset above has already happened, and the task still succeeds.
        if (piece && piece->currentGridPosition) {
          if (everyDirection) a->PlayInteractEveryDirectionState(*piece->currentGridPosition);
          else a->PlayInteractYDirectionState(*piece->currentGridPosition);
        }
        break;
      case A::InteractWithDish:
        if (piece && piece->currentGridPosition) {
          if (everyDirection) a->PlayInteractWithDishEveryDirectionState(*piece->currentGridPosition);
          else a->PlayInteractWithDishYDirectionState(*piece->currentGridPosition);
        }
        break;
      // States without a case, such as the sitting ones, start no clip and are not logged.
      default: break;
    }
    return Status::Success;
  }
  std::string Label() const override {
    return std::string("Play = ") + NameOf(kAnimationStateNames, static_cast<int>(animationState)) + "  //  employee";
  }

 private:
  zeve::Graphs::ObjectIn<CharacterAnimation> characterAnimation;
  AnimationState animationState = AnimationState::Idle;
};

class EmployeeSetIsNoAutoFacing : public EmployeeAction {
 public:
  void Bind(zeve::Graphs::Binder& b) override {
    EmployeeAction::Bind(b);
    b.Setting("value", value);
  }
  Status Act(CharacterWorkBehavior& e, TaskContext&) override {
    // The setting is stored as it is, not negated: true, the default, allows facing and false
    // stops it.
    if (CharacterAnimation* a = e.characterAnimation.get()) a->isCanFacing = value;
    return Status::Success;
  }

 private:
  bool value = true;
};

class EmployeeRemoveSpriteInHand : public EmployeeAction {
 public:
  void Bind(zeve::Graphs::Binder& b) override {
    EmployeeAction::Bind(b);
    b.Setting("isEnter", isEnter);
  }
  Status Act(CharacterWorkBehavior& e, TaskContext&) override {
    // The flag chooses between two different employee calls; left at its default of false, the
    // task runs SendIngredientFood.
    if (isEnter) e.EnterShowIngredientFarm();
    else e.SendIngredientFood();
    return Status::Success;
  }

 private:
  bool isEnter = false;
};

class EmployeeBubbleChat : public EmployeeAction {
 public:
  void Bind(zeve::Graphs::Binder& b) override {
    EmployeeAction::Bind(b);
    b.Setting("isStart", isStart);
  }
  Status Act(CharacterWorkBehavior& e, TaskContext&) override {
    if (BubbleChatBehavior* bubble = e.bubbleChat.get()) {
      if (isStart) {
        // The picture is set before the opening animation so that the bubble does not open with
        // the previous one.
        bubble->SetTalkContextSprite();
        bubble->PlayStartAnimation();
      } else {
        bubble->PlayEndAnimation();
      }
    }
    return Status::Success;
  }
  std::string Label() const override { return isStart ? "Bubble Chat : Talk" : "Bubble Chat : Exit"; }

 private:
  // Opens the bubble by default, whereas the customers' bubble task defaults to closing it.
  bool isStart = true;
};

// ------------------------------------------------------------------ talks

class SetEmployeeToTalkAndPostion : public EmployeeAction {
 public:
  Status Act(CharacterWorkBehavior& e, TaskContext&) override {
    EmployeeTalkBehavior* talk = e.talkBehavior.get();
    Grid::GridSystem* grid = Grid::GridSystem::Instance;
    // FindEmployeeToTalk has to run before employeeToTalk is read, since the partner is taken from
    // there. It is not called without a grid, as no meeting cell could be looked up then.
    if (!talk || !grid || !talk->FindEmployeeToTalk()) return Status::Success;
    CharacterWorkBehavior* partner = talk->employeeToTalk.get();
    Grid::GridCellData* cell = nullptr;
    // The cell is looked up from both positions, the employee's own first and the partner's
    // second. If none is found the walk target is unchanged, and Success does not reveal that.
    if (partner && grid->GetGridPositionAroundCharacter(e.transform().position().xy(), partner->transform().position().xy(), cell) && cell)
      WalkToCell(e, *cell);
    return Status::Success;
  }
};

class SetEmployeeToTalkIsWaitHost : public EmployeeAction {
 public:
  void Bind(zeve::Graphs::Binder& b) override {
    EmployeeAction::Bind(b);
    b.Setting("value", value);
  }
  Status Act(CharacterWorkBehavior& e, TaskContext&) override {
    EmployeeTalkBehavior* talk = e.talkBehavior.get();
    CharacterWorkBehavior* partner = talk ? talk->employeeToTalk.get() : nullptr;
    // The flag is written to the partner's talk behaviour, not to this employee's own, so one side
    // of the talk controls the other's waiting.
    if (EmployeeTalkBehavior* other = partner ? partner->talkBehavior.get() : nullptr) other->isWaitHost = value;
    return Status::Success;
  }

 private:
  bool value = false;
};

class EmployeeLookAtHostToTalk : public EmployeeAction {
 public:
  void Bind(zeve::Graphs::Binder& b) override {
    EmployeeAction::Bind(b);
    b.Setting("isLookHost", isLookHost);
  }
  Status Act(CharacterWorkBehavior& e, TaskContext&) override {
    EmployeeTalkBehavior* talk = e.talkBehavior.get();
    // A guest looks at its host with isLookHost set; a host looks at its chosen partner with it
    // clear. Either may be null, and then the facing is left alone.
    CharacterWorkBehavior* other = talk ? (isLookHost ? talk->hostToTalk.get() : talk->employeeToTalk.get()) : nullptr;
    CharacterAnimation* a = e.characterAnimation.get();
    Grid::GridSystem* grid = Grid::GridSystem::Instance;
    Grid::GridCellData* cell = nullptr;
    // Facing works from grid cells: the other's position is turned into a cell first, and outside
    // the grid no turn is made.
    if (other && a && grid && grid->GetGridCellData(other->transform().position().xy(), cell) && cell)
      a->LookAtCharacter(cell->gridPosition);
    return Status::Success;
  }

 private:
  bool isLookHost = false;
};

class EmployeeCancelTalk : public EmployeeAction {
 public:
  Status Act(CharacterWorkBehavior& e, TaskContext&) override {
    if (EmployeeTalkBehavior* talk = e.talkBehavior.get()) talk->CancelTalk();
    return Status::Success;
  }
};

// ------------------------------------------------------------------ coming, going, budget

class EmployeeFinishEnterRestaurant : public EmployeeAction {
 public:
  Status Act(CharacterWorkBehavior& e, TaskContext&) override {
    e.FinishEnterRestaurant();
    return Status::Success;
  }
};

class EmployeeUseTaskAmount : public EmployeeAction {
 public:
  Status Act(CharacterWorkBehavior& e, TaskContext&) override {
    // Spends from the budget that EmployeeFillTaskAmount refills; an employee without a status has
    // nothing counted.
    if (EmployeeStatus* status = e.status.get()) status->UseTaskAmount();
    return Status::Success;
  }
};

class EmployeeFillTaskAmount : public EmployeeAction {
 public:
  Status Act(CharacterWorkBehavior& e, TaskContext&) override {
    // The employee is put back to Free even when it has no status to refill.
    e.taskIndex = TaskType::Free;
    if (EmployeeStatus* status = e.status.get()) status->RefillTaskAmount();
    return Status::Success;
  }
};

class EmployeeReturnToPool : public EmployeeAction {
 public:
  Status Act(CharacterWorkBehavior& e, TaskContext&) override {
    e.ReturnToPool(true);
    return Status::Success;
  }
};

}  // namespace

// Each concrete task above has its line here, inside StateMachine so that the names from the
// unnamed namespace resolve unqualified. FarmReserve has none, because it serves only as a base
// for the two farm tasks.
ZEVE_REGISTER_TASK(WorkManagerAddWorkToEmployee);
ZEVE_REGISTER_TASK(ReserveToInteract);
ZEVE_REGISTER_TASK(InteractToFurniture);
ZEVE_REGISTER_TASK(SetPositionToServeFoodTable);
ZEVE_REGISTER_TASK(SetPositionToCookingCounterPrepareIngredient);
ZEVE_REGISTER_TASK(SetPositionToAnimalStable);
ZEVE_REGISTER_TASK(SetPositionToPlantPlot);
ZEVE_REGISTER_TASK(SetPositionToAvailableDishDeliver);
ZEVE_REGISTER_TASK(SetPositionToAvailableSendFoodDelivery);
ZEVE_REGISTER_TASK(SetPositionToAvailablePreparationCounter);
ZEVE_REGISTER_TASK(SetPositionToDishOnTable);
ZEVE_REGISTER_TASK(SetPositionToNearestDoor);
ZEVE_REGISTER_TASK(EmployeeRandomPosition);
ZEVE_REGISTER_TASK(SetEmployeeIsRandomWalk);
ZEVE_REGISTER_TASK(EmployeePlayAnimation);
ZEVE_REGISTER_TASK(EmployeeSetIsNoAutoFacing);
ZEVE_REGISTER_TASK(EmployeeRemoveSpriteInHand);
ZEVE_REGISTER_TASK(EmployeeBubbleChat);
ZEVE_REGISTER_TASK(SetEmployeeToTalkAndPostion);
ZEVE_REGISTER_TASK(SetEmployeeToTalkIsWaitHost);
ZEVE_REGISTER_TASK(EmployeeLookAtHostToTalk);
ZEVE_REGISTER_TASK(EmployeeCancelTalk);
ZEVE_REGISTER_TASK(EmployeeFinishEnterRestaurant);
ZEVE_REGISTER_TASK(EmployeeUseTaskAmount);
ZEVE_REGISTER_TASK(EmployeeFillTaskAmount);
ZEVE_REGISTER_TASK(EmployeeReturnToPool);

}  // namespace StateMachine

# Writes the employee and work-board graphs under Data/Graphs (run from anywhere).
import json, os
OUT=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'Data', 'Graphs')
E={"var":"employee"}
def T(task, inputs=None, settings=None):
    n={"task":task}
    if inputs: n["inputs"]=inputs
    if settings: n["settings"]=settings
    return n
def emp(task, settings=None, field="characterWorkBehavior", extra=None):
    i={field:E}
    if extra: i.update(extra)
    return T(task,i,settings)
def emp2(task, settings=None, extra=None): return emp(task,settings,"characterWorkBehaviour",extra)
def seq(*c): return {"type":"sequence","children":list(c)}
def sel(*c): return {"type":"selector","children":list(c)}
def inv(c): return {"type":"inverter","child":c}
def ok(c): return {"type":"succeeder","child":c}
def wait(s): return {"type":"wait","inputs":{"seconds":s}}
def until(cond): return {"type":"wait-until","condition":cond}
def sub(g): return {"type":"subgraph","graph":g}
def anim(state): return emp2("EmployeePlayAnimation", {"animationState":state}, {"characterAnimation":{"var":"characterAnimation"}})
AT=T("IsAtTargetGrid",{"thisTransform":{"var":"thisTransform"},"targetTransform":{"var":"targetTransform"}})
def walk(carry=False): return seq(anim("WalkWithDish" if carry else "Walk"), until(AT), anim("IdleWithDish" if carry else "Idle"))
WORKDONE={"type":"repeat-until","until":"failure","child":emp("IsWorking")}
def interact(state="Interact"): return seq(anim(state), emp("InteractToFurniture"), WORKDONE)
def reserve_walk_work(reserve_task, field, carry, state="Interact"):
    return seq(emp(reserve_task, field=field), walk(carry), interact(state))
ACCOUNT=seq(emp("EmployeeUseTaskAmount"), emp("EmployeeFillTaskAmount"))
VARS=[{"name":n,"type":"object"} for n in ["employee","characterAnimation","thisTransform","targetTransform"]]+[
      {"name":"isReserveComplete","type":"bool"},{"name":"hasEntered","type":"bool"}]
def first_leg(carry_after):
    # the board's piece: reserve a cell there, walk, work
    return seq(emp2("ReserveToInteract", extra={"isReserveComplete":{"var":"isReserveComplete"}}),
               T("CheckBool",{"value":{"var":"isReserveComplete"}},{"equals":True}),
               walk(False), interact())
def graph(name, root, loop=True, variables=VARS):
    d={"variables":variables,"loop":loop,"root":root}
    with open(os.path.join(OUT,name+".json"),"w") as f: json.dump(d,f,indent=2); f.write("\n")

# --- shared parts
graph("EmployeeEnter", seq(
    T("CheckBool",{"value":{"var":"hasEntered"}},{"equals":False}),
    walk(False), emp("EmployeeFinishEnterRestaurant"),
    T("DelayToSetBool",{"boolVariable":{"var":"hasEntered"},"waitTime":0.0,"isRandom":False},{"setTo":"True"}),
    emp("EmployeeFillTaskAmount")), loop=False)
graph("EmployeeLeave", seq(
    emp2("IsDoNotHaveReserveWork"), inv(emp("IsCanReserve")),
    sel(emp("isEmployeeTakeABreak"), seq(emp("IsFreelanceEmployee"), inv(emp("IsHaveTaskAmount")))),
    emp("EmployeeCancelTalk"), emp("SetPositionToNearestDoor"), walk(False), emp("EmployeeReturnToPool")), loop=False)
graph("EmployeeTalk", sel(
    # the partner: face the host and chat until it leaves
    seq(emp2("IsEmployeeHaveSomeoneToTalk",{"isHaveHost":True}), emp("IsEmployeeWaitHost"),
        emp("EmployeeLookAtHostToTalk",{"isLookHost":True}), anim("Idle"), wait(0.5)),
    seq(emp2("IsEmployeeHaveSomeoneToTalk",{"isHaveHost":True}), emp("EmployeeLookAtHostToTalk",{"isLookHost":True}),
        anim("Talk"), wait(2.0), emp("EmployeeCancelTalk")),
    # the host: walk over, chat, part
    seq(emp("SetEmployeeToTalkAndPostion"), emp2("IsEmployeeHaveSomeoneToTalk",{"isHaveHost":False}),
        walk(False), emp("EmployeeLookAtHostToTalk",{"isLookHost":False}),
        emp("SetEmployeeToTalkIsWaitHost",{"value":False}), emp("EmployeeBubbleChat",{"isStart":True}),
        anim("Talk"), wait(2.0), emp("EmployeeBubbleChat",{"isStart":False}), emp("EmployeeCancelTalk"))), loop=False)
graph("EmployeeWander", seq(
    emp2("IsDoNotHaveReserveWork"), inv(emp("IsCanReserve")),
    emp2("SetEmployeeIsRandomWalk",{"value":True}), emp("EmployeeRandomPosition"), walk(False),
    emp2("SetEmployeeIsRandomWalk",{"value":False}), anim("Idle"), wait(1.0)), loop=False)

# --- jobs
graph("EmployeeWaiter", sel(
    # serving: take the dish from the pass, carry it to its table
    seq(emp("CheckTaskType",settings={"taskType":"ServeFood"}), emp("IsBareHand"), first_leg(True)),
    seq(emp("CheckTaskType",settings={"taskType":"ServeFood"}), inv(emp("IsBareHand")),
        reserve_walk_work("SetPositionToServeFoodTable","characterWorkBehaviour",True,"InteractWithDish"), ACCOUNT),
    # clearing: pick dishes up, more in the same zone while the hands allow, then the dish return
    seq(emp("CheckTaskType",settings={"taskType":"CollectDish"}), emp("IsBareHand"), first_leg(True)),
    seq(emp2("IsCanCollectDish"), reserve_walk_work("SetPositionToDishOnTable","characterWorkBehaviour",True,"InteractWithDish")),
    seq(emp("IsCanReserve"), inv(emp("IsBareHand")), T("IsHaveAvailableDishDeliver"),
        reserve_walk_work("SetPositionToAvailableDishDeliver","characterWorkBehaviour",True,"InteractWithDish"), ACCOUNT)),
    loop=False)
graph("EmployeeCook", sel(
    # fetching: out of the fridge, through a preparation counter when the ingredient needs it, to the cooking counter
    seq(emp("CheckTaskType",settings={"taskType":"PrepareIngredient"}), emp("IsBareHand"), first_leg(True)),
    seq(emp("CheckTaskType",settings={"taskType":"PrepareIngredient"}), inv(emp("IsBareHand")),
        ok(seq(emp("IsIngredientNeedToProcess"), emp("IsHaveAvailablePreparationCounter"),
               reserve_walk_work("SetPositionToAvailablePreparationCounter","characterWorkBehavior",True,"InteractWithDish"))),
        emp("IsHaveCanGoCookingCounter"),
        reserve_walk_work("SetPositionToCookingCounterPrepareIngredient","characterWorkBehaviour",True,"InteractWithDish"), ACCOUNT),
    # cooking: cook at the counter, carry the dish to a kitchen-side pass
    seq(emp("CheckTaskType",settings={"taskType":"CookFood"}), emp("IsBareHand"), first_leg(True)),
    seq(inv(emp("IsBareHand")), emp2("IsHaveAvailableSendFoodDelivery"),
        reserve_walk_work("SetPositionToAvailableSendFoodDelivery","characterWorkBehaviour",True,"InteractWithDish"), ACCOUNT)),
    loop=False)
def farm(task, reserve, start, finish):
    return seq(emp("CheckTaskType",settings={"taskType":task}), emp(reserve), walk(False),
               anim(start), emp("InteractToFurniture"), WORKDONE, anim(finish),
               emp("EmployeeRemoveSpriteInHand",{"isEnter":True}), ACCOUNT)
graph("EmployeeFarmer", sel(
    farm("WaterPlant","SetPositionToPlantPlot","StartWatering","FinishWatering"),
    farm("CollectPlant","SetPositionToPlantPlot","StartInteractFarm","FinishInteractFarm"),
    farm("FeedAnimal","SetPositionToAnimalStable","StartInteractFarm","FinishInteractFarm"),
    farm("CollectAnimal","SetPositionToAnimalStable","StartInteractFarm","FinishInteractFarm")), loop=False)

# --- the employee: come in, go home when due, work the job of the day's role, else talk or wander
graph("Employee", sel(
    sub("EmployeeEnter"),
    sub("EmployeeLeave"),
    seq(emp("IsCanReserve"), sel(
        seq(emp("CheckEmployeeJob",settings={"employeeJob":"Waiter"}), sub("EmployeeWaiter")),
        seq(emp("CheckEmployeeJob",settings={"employeeJob":"Cook"}), sub("EmployeeCook")),
        seq(emp("CheckEmployeeJob",settings={"employeeJob":"Farmer"}), sub("EmployeeFarmer")),
        # a job that cannot go on yet is tried again shortly
        wait(0.5))),
    sub("EmployeeTalk"),
    sub("EmployeeWander"),
    wait(0.5)))

# --- the board: a run hands out work while the café takes it (the board itself refuses outside
# opening hours), then the loop waits
graph("WorkBoard", seq(
    ok(seq(T("IsHaveFreeEmployee",{"workManager":{"var":"workManager"}}),
           T("WorkManagerAddWorkToEmployee",{"workManager":{"var":"workManager"}}))),
    wait({"var":"addWorkDuration"})),
    variables=[{"name":"workManager","type":"object"},{"name":"addWorkDuration","type":"float","value":0.5}])

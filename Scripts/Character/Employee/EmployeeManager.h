#pragma once
// EmployeeManager: turns the team record into characters in the café. It keeps a pool of
// employee characters (never destroyed), lets the day's team walk in one at a time through a
// random door when a preparation phase starts, brings hires and part-timers in at once while
// the café is open, sends everyone home at closing, pays salaries for new task budgets, and
// answers the employee app's questions by employee id (the first match; an unknown id gives
// false or none, and commands on it do nothing).
#include <string>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Character/Employee/EmployeeData.h"
#include "Scripts/Character/Employee/EmployeePayment.h"
#include "Scripts/Character/Employee/EmployeeTeamSO.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"
#include "Scripts/Tessarets/EmployeeData/NewEmployEmployeeData.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class CharacterWorkBehavior;
namespace Furniture::NotInteract {
class DoorFurniture;
}

class EmployeeManager : public Singleton<EmployeeManager> {
 public:
  // Designer data: the look catalogue, the candidate asset, the team, the salaries, the
  // character template and how many characters the pool starts with.
  zeve::DataAssetRef<Tessarets::EmployeeData::EmployeeAppearanceSO> employeeAppearanceSo;
  zeve::DataAssetRef<Tessarets::EmployeeData::NewEmployEmployeeData> newEmployEmployeeData;
  zeve::DataAssetRef<EmployeeTeamSO> employeeTeam;
  zeve::DataAssetRef<EmployeePayment> employeePayment;
  std::string employeeTemplate = "Character/Employee";
  int spawnAmount = 0;
  zeve::Vector2 randomTimeToSpawn{1, 3};  // seconds between two entries, min and max
  ZEVE_FIELDS(employeeAppearanceSo, newEmployEmployeeData, employeeTeam, employeePayment, employeeTemplate,
              spawnAmount, randomTimeToSpawn)

  // Parents of pooled characters, of their movement-target markers and of their old-grid markers
  // (made under the manager when it starts).
  zeve::Ref<zeve::GameObject> employeePoolTransform, targetEmployeePoolTransform, oldGirdEmployeePoolTransform;
  std::vector<zeve::Ref<CharacterWorkBehavior>> employeePooling;
  int employeeNameID = 0;  // running number of created characters
  int activeEmployee = 0;  // still to walk in during the current entry sequence
  std::vector<EmployeeData> activeEmployeeDataList;
  std::vector<zeve::Ref<CharacterWorkBehavior>> activeEmployeesList;  // in the café
  int randomEmployeeIndex = 0;
  zeve::Ref<Furniture::NotInteract::DoorFurniture> doorFurniture;
  float timer = 0;
  bool isTiming = false;
  EmployeeData newEmployee;  // the current hiring candidate

  zeve::Action<> updatePartTimerTaskAmount;  // a part-timer used a task
  zeve::Action<> updatePartTimerExit;        // a part-timer left

  void Start() override;
  void Update() override;
  // Keeps the name tags of the café's characters apart once everyone has moved.
  void LateUpdate() override;

  // Bringing the team in when Preparation starts, sending it home at closing, and moving it by
  // whole columns when a zone widens.
  void StartTimerSpawnEmployee();
  void ReturnEmployeeToPool();
  void MoveAllPosition(int columns);
  // One character back into the pool (called by the character as it leaves).
  void ReturnEmployeeToPool(CharacterWorkBehavior& employee);
  // Adds `amount` hidden characters to the pool.
  void SpawnEmployeePool(int amount);
  // One random record of the entry list walks in through a random door.
  void ApplyEmployeeToRestaurant();
  // This record walks in through a random door now; the character, or none without a door.
  CharacterWorkBehavior* ApplyEmployeeToRestaurant(const EmployeeData& record);

  // Shows or hides every employee's name tag as the window preference says.
  void SetActiveEmployeeNameTag();
  void SetActiveEmployeeNameTag(int id);
  // Money came in: employees whose budget ran out may be paid again.
  void SetAllEmployeeToRefillTask();

  // --- hiring and part-timers ---
  // Draws a new hiring candidate (random name, parts, colours) into the candidate asset. Logged
  // and skipped when the catalogue or the candidate asset is missing.
  void AddNewEmployEmployee();
  void ResetEmployEmployeeName();
  void ResetEmployEmployee();
  int GetCurrentEmployPrice() const;
  // Hires the candidate into the working team while below the player's limit (walking in at once
  // unless the café is really closed), otherwise into the stored list.
  EmployeeData EmployPeople();
  bool IsCanEmployFreelance() const;
  // Takes on a friend's part-timer under the next free negative id; walks in unless closed.
  void AddFreelanceToList(const EmployeeData& record);
  bool IsFreelanceEmployee(int employeeID) const;

  // --- by employee id ---
  bool CheckHaveEmployeeInActiveTeam(int id) const;
  bool GetIsEmployeeInActiveEmployeeList(int id) const { return CheckHaveEmployeeInActiveTeam(id); }
  bool CheckHaveEmployeeInActiveEmployeesList(int id) const { return FindInCafe(id) != nullptr; }
  EmployeeData* GetEmployeeInActiveList(int id) const;
  EmployeeData* GetEmployeeInInventoryList(int id) const;
  EmployeeData* GetEmployeeInList(int id) const;
  bool GetIsEmployeeTakeABreak(int id) const;
  bool GetIsEmployeeEntered(int id) const;
  void SetEmployeeToTakeABreak(int id);
  void SetEmployeeJobInRestaurant(int id);
  // The record's farm priority to its character in the café, which works on a copy of the record.
  void SetEmployeeFarmPriorityInRestaurant(int id);
  void SetEmployeeToSetEmployee(int id);
  // The salary of the employee's place in the working team; 0 without a price for it.
  int GetSalaryPriceById(int id) const;
  // In the working team and the player can afford its salary.
  bool CheckCanRefillTaskAmount(int id) const;
  void ResetEmployeeNameID() { employeeNameID = 0; }

  // The character in the café playing that record, or none.
  CharacterWorkBehavior* FindInCafe(int id) const;

 private:
  // The copy a refill walks, kept for its room (sized for the day's team when it enters).
  std::vector<zeve::Ref<CharacterWorkBehavior>> refillList_;
  float DrawEntryTime() const;
  zeve::GameObject& PoolParent(zeve::Ref<zeve::GameObject>& slot, const char* name);
  CharacterWorkBehavior* Enter(const EmployeeData& record);
  EmployeeTeamSO* team() const { return employeeTeam.get(); }
};

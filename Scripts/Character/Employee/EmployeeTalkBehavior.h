#pragma once
// EmployeeTalkBehavior: idle chats between free employees. A host picks a partner among the
// free employees near it by path; the partner waits while the host walks over.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"

class CharacterWorkBehavior;

class EmployeeTalkBehavior : public zeve::Behaviour {
 public:
  zeve::Ref<CharacterWorkBehavior> characterWorkBehavior;
  zeve::Ref<CharacterWorkBehavior> hostToTalk;     // the one who chose this employee
  bool isWaitHost = false;                         // waits for the host to arrive
  zeve::Ref<CharacterWorkBehavior> employeeToTalk;  // the partner this one chose
  int gridDistance = 5;                            // the farthest partner, in path nodes
  ZEVE_FIELDS(gridDistance)

  void Awake() override;
  // The first free employee within gridDistance that has no host, is not wandering and is not
  // this one becomes the partner. False when this one already has both, or nobody fits.
  bool FindEmployeeToTalk();
  // Both sides of either pairing forget each other; isWaitHost stays as it is.
  void CancelTalk();
  void ResetEmployeeTalk() { CancelTalk(); }
};

#include "Scripts/Character/Employee/EmployeeManager.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"

ZEVE_REGISTER_COMPONENT(EmployeeManager);

using Tessarets::EmployeeData::BodyPart;
using Tessarets::EmployeeData::EmployeeAppearanceSO;
using Tessarets::EmployeeData::NewEmployEmployeeData;

void EmployeeManager::AddNewEmployEmployee() {
  const EmployeeAppearanceSO* looks = employeeAppearanceSo.get();
  NewEmployEmployeeData* candidate = newEmployEmployeeData.get();
  if (!looks || !candidate) {
    zeve::Log::Error("[EmployeeManager]A new candidate needs employeeAppearanceSo and newEmployEmployeeData");
    return;
  }
  EmployeeData data;
  // The id counts the full-time employees; the team is not kept yet, so there are none.
  data.employeeID = 0;
  // The draw order is part of the look a seed gives: cloth, face and hat, then body and hair.
  data.clothIndex = looks->GetRandomBodyPartIndex(BodyPart::Cloth);
  data.faceIndex = looks->GetRandomBodyPartIndex(BodyPart::Face);
  data.hatIndex = looks->GetRandomBodyPartIndex(BodyPart::Hat);
  data.bodyIndex = looks->GetRandomBodyPartIndex(BodyPart::Body);
  data.hairIndex = looks->GetRandomBodyPartIndex(BodyPart::Hair);
  data.hairColorIndex = looks->GetRandomHairColorIndex();
  data.clothColorIndex = looks->GetRandomClothColorIndex(data.clothIndex, BodyPart::Cloth);
  data.hatColorIndex = data.hatIndex == 0 ? 0 : looks->GetRandomClothColorIndex(data.hatIndex, BodyPart::Hat);
  data.eyeColorIndex = looks->GetRandomClothColorIndex(data.faceIndex, BodyPart::Face);
  data.employeeName = candidate->GetRandomName();
  candidate->SetNewEmployEmployee(data);
}

void EmployeeManager::ResetEmployEmployeeName() {
  NewEmployEmployeeData* candidate = newEmployEmployeeData.get();
  if (!candidate) {
    zeve::Log::Error("[EmployeeManager]Renaming the candidate needs newEmployEmployeeData");
    return;
  }
  candidate->SetNewEmployeeName(candidate->GetRandomName());
}

/*
 * Moves employee records in and out of their JSON form and compares or copies the look part of a
 * record. One member list drives both directions, so reading and writing cover the same fields
 * under the same names. The look methods work on indices alone; the catalogue is asked just for
 * whether a part is unlocked.
 */
#include "Scripts/Character/Employee/EmployeeData.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Fields.h"
#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/Log.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"

// A field added to EmployeeData must be added here as well, or it is neither read from JSON nor
// written to it.
#define ZEVE_EMPLOYEE_DATA_MEMBERS                                                                              \
  X(employeeID) X(employeeName) X(employeeJob) X(farmPriority) X(bodyIndex) X(faceIndex) X(hairIndex)         \
  X(clothIndex) X(hatIndex) X(hairColorIndex) X(clothColorIndex) X(hatColorIndex) X(eyeColorIndex) X(taskAmount)

void from_json(const nlohmann::json& j, EmployeeData& data) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "an employee is an object of its members", &j);
  // Filled apart from data and moved over at the end, so a throw halfway leaves the caller's
  // record as it was.
  EmployeeData out;
#define X(m) zeve::ReadField(j, #m, out.m);
  ZEVE_EMPLOYEE_DATA_MEMBERS
#undef X
  data = std::move(out);
}

void to_json(nlohmann::json& j, const EmployeeData& data) {
  j = nlohmann::json::object();
#define X(m) j[#m] = data.m;
  ZEVE_EMPLOYEE_DATA_MEMBERS
#undef X
}

void EmployeeData::SetAppearance(const EmployeeData& source) {
  bodyIndex = source.bodyIndex;
  faceIndex = source.faceIndex;
  hairIndex = source.hairIndex;
  clothIndex = source.clothIndex;
  hatIndex = source.hatIndex;
  hairColorIndex = source.hairColorIndex;
  clothColorIndex = source.clothColorIndex;
  hatColorIndex = source.hatColorIndex;
  eyeColorIndex = source.eyeColorIndex;
}

// Puts the other's look on a copy of this record, so name, job and budget are equal by
// construction and a remaining difference must be in the look.
bool EmployeeData::CheckIsNotDuplicate(const EmployeeData& other) const {
  EmployeeData look = *this;
  look.SetAppearance(other);
  return !(look == *this);
}

int EmployeeData::IsCheckIsDuplicatePart(const EmployeeData& other,
                                         const Tessarets::EmployeeData::EmployeeAppearanceSO& employeeAppearanceSo) const {
  using Tessarets::EmployeeData::BodyPart;
  // A part already worn counts 0 even when locked, and so does an index without a catalogue entry.
  // Going from body 2 to a locked 3 and from hair 1 to an unlocked 4 gives 1.
  auto lockedChange = [&](BodyPart part, int mine, int theirs) {
    if (mine == theirs) return 0;
    const auto* data = employeeAppearanceSo.GetEmployeeAnimationPartData(part, theirs);
    return data && !data->isUnlock ? 1 : 0;
  };
  int count = lockedChange(BodyPart::Body, bodyIndex, other.bodyIndex) + lockedChange(BodyPart::Face, faceIndex, other.faceIndex) +
              lockedChange(BodyPart::Hair, hairIndex, other.hairIndex) +
              lockedChange(BodyPart::Cloth, clothIndex, other.clothIndex);
  // Taking the hat off needs no unlock, so hat 0 is left out of the count.
  if (other.hatIndex != 0) count += lockedChange(BodyPart::Hat, hatIndex, other.hatIndex);
  zeve::Log::Info("IsCheckIsDuplicatePart : " + std::to_string(count));
  return count;
}

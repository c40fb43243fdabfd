#pragma once
// The five body parts an employee's look is made of, drawn back to front in this order.
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "Engine/Save/ZsvEnum.h"

namespace Tessarets::EmployeeData {

enum class BodyPart { Body = 0, Cloth = 1, Face = 2, Hair = 3, Hat = 4 };
inline constexpr BodyPart kAllBodyParts[] = {BodyPart::Body, BodyPart::Cloth, BodyPart::Face, BodyPart::Hair,
                                             BodyPart::Hat};

ZSV_ENUM(BodyPart, 0, 4)

// "Cloth" for BodyPart::Cloth.
std::string_view ToString(BodyPart part);
// The body part of that name; false for any other text.
bool BodyPartFromString(std::string_view text, BodyPart& out);

// Designer data names body parts ("Hair") or gives their numbers; anything else is a type
// error, so a misspelt map key is reported instead of silently becoming Body.
void from_json(const nlohmann::json& j, BodyPart& part);
void to_json(nlohmann::json& j, const BodyPart& part);

}  // namespace Tessarets::EmployeeData

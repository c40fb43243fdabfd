#pragma once
// The rules of the dress-up apps that need no window: which parts a tab lists and in what
// order, what a swatch's colour is, and what the working look still costs.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Scripts/Tessarets/EmployeeData/BodyPart.h"
#include "Scripts/Tessarets/EmployeeData/RecolorMaterial.h"

class EmployeeData;
namespace Tessarets::EmployeeData {
class EmployeeAnimationPartData;
class EmployeeAppearanceSO;
}  // namespace Tessarets::EmployeeData

namespace dressup {

using PartData = Tessarets::EmployeeData::EmployeeAnimationPartData;
using Looks = Tessarets::EmployeeData::EmployeeAppearanceSO;
using Tessarets::EmployeeData::BodyPart;

// A tab change sorts by price; the part-timer app's rebuild of the shown tab sorts by id text.
enum class ListOrder { ByPrice, ById };

// The tab's list: a leading null (the none choice), then every present part that may be offered,
// bought ones first (catalogue order), then the locked ones as `order` says. Stable throughout.
void BuildPartList(const Looks& looks, BodyPart bodyPart, ListOrder order, std::vector<PartData*>& out);

using Tessarets::EmployeeData::ParseHtmlColor;
using Tessarets::EmployeeData::SwatchColorOf;

// What the look's unbought parts cost: face (unless 0), hair, cloth, hat (unless 0); skin is free.
struct Totals {
  int money = 0;
  int stars = 0;
};
Totals TotalsOf(const Looks& looks, const EmployeeData& look);

// The parts of the look to pay for, in the order they are paid: face, hair, cloth, hat.
std::vector<PartData*> UnboughtParts(const Looks& looks, const EmployeeData& look);

}  // namespace dressup

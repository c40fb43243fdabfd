/*
 * Looks up outfit parts and their colours, and saves and restores which parts are owned and
 * buyable. A part's id carries two facts, split at the plus sign: the prefix selects the body
 * part's list, the number keys its colours. A look index therefore goes through the list to the id
 * before any colour can be found. Save and Load share one key and the same map shape, which have
 * to change together.
 */
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"

#include <charconv>
#include <map>

#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Save/SaveKeys.h"
#include "Scripts/Save/SaveSystem.h"

namespace Tessarets::EmployeeData {

ZEVE_REGISTER_ASSET(EmployeeAppearanceSO);

namespace {

// An index outside the list and an empty entry both come back as null, so callers need a single
// test.
template <class T>
T* At(const std::vector<zeve::DataAssetRef<T>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(index)].get();
}

// "Hat+12" -> "Hat" and "12"; no plus sign: the whole id and "".
void SplitId(const std::string& id, std::string& prefix, std::string& number) {
  // Without a plus sign find gives npos, and substr then takes the whole id. Only the first plus
  // splits: "Hat+1+2" leaves "1+2" as the number.
  size_t plus = id.find('+');
  prefix = id.substr(0, plus);
  number = plus == std::string::npos ? std::string() : id.substr(plus + 1);
}

}  // namespace

EmployeeAnimationPartData* EmployeeAppearanceSO::GetEmployeeAnimationPartData(BodyPart bodyPart, int index) const {
  const PartList* list = List(bodyPart);
  return list ? At(*list, index) : nullptr;
}

// The prefix must match a body part's name exactly; "hat+2" counts as Body.
BodyPart EmployeeAppearanceSO::GetBodyPart(const EmployeeAnimationPartData& part) {
  std::string prefix, number;
  SplitId(part.id, prefix, number);
  BodyPart bodyPart = BodyPart::Body;
  if (BodyPartFromString(prefix, bodyPart)) return bodyPart;
  return BodyPart::Body;
}

// Compares addresses, not ids. The list searched is the one the id's prefix names, so a part with
// the id "Hat+2" placed in the Cloth list yields -1.
int EmployeeAppearanceSO::GetBodyPartIndex(const EmployeeAnimationPartData& part) const {
  const PartList* list = List(GetBodyPart(part));
  if (!list) return -1;
  for (size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == &part) return static_cast<int>(i);
  return -1;
}

int EmployeeAppearanceSO::GetRealClothIndex(BodyPart bodyPart, int clothIndex) const {
  const EmployeeAnimationPartData* part = GetEmployeeAnimationPartData(bodyPart, clothIndex);
  if (!part) return 0;
  std::string prefix, number;
  SplitId(part->id, prefix, number);
  int value = 0;
  const char* end = number.data() + number.size();
  auto [stop, ec] = std::from_chars(number.data(), end, value);
  // The whole text must be a number that fits an int: "Cloth+3" gives 3, while "Cloth+3b",
  // "Cloth+" and a number too large give 0.
  return ec == std::errc() && stop == end ? value : 0;
}

RecolorMaterial* EmployeeAppearanceSO::GetHairMaterial(int index) const { return At(hairMaterialList, index); }
RecolorMaterial* EmployeeAppearanceSO::GetHairMaterialUI(int index) const { return At(hairMaterialUIList, index); }

std::string EmployeeAppearanceSO::GetBodyColorCode(int index) const {
  if (index < 0 || index >= static_cast<int>(bodyColorCodeList.size())) return {};
  return bodyColorCodeList[static_cast<size_t>(index)];
}

// Expects the number from the id, so callers pass their list index through GetRealClothIndex
// first. Face leads to the eye colours; Body and Hair have none here.
const OutfitMaterial* EmployeeAppearanceSO::MaterialsOf(BodyPart bodyPart, int number) const {
  const EmployeeOutfitMaterialSO* materials = employeeOutfitMaterialSo.get();
  if (!materials) return nullptr;
  switch (bodyPart) {
    case BodyPart::Cloth: return materials->GetOutfitOutfitMaterial(number);
    case BodyPart::Hat: return materials->GetHatOutfitMaterial(number);
    case BodyPart::Face: return materials->GetEyeOutfitMaterial(number);
    default: return nullptr;
  }
}

// Automatic and manual saves store the same data.
void EmployeeAppearanceSO::Save(bool /*isAutoSave*/) {
  ::Save::SaveSystem* saveSystem = ::Save::SaveSystem::Instance;
  if (!saveSystem) {
    zeve::Log::Error("[EmployeeAppearanceSO]No SaveSystem to save the outfit parts with");
    return;
  }
  std::map<BodyPart, std::vector<EmployeeAnimationPartData*>> saved;
  for (const auto& entry : appearanceList) {
    std::vector<EmployeeAnimationPartData*>& parts = saved[entry.key];
    // Empty entries are stored as null pointers; Load skips them.
    for (const auto& ref : entry.value) parts.push_back(ref.get());
  }
  saveSystem->SaveData(::Save::SaveKeys::For(kAppearanceListKey, *this), saved);
}

// Works on parts that already exist in the catalogue and creates none. A saved body part or id the
// catalogue lacks is passed over.
void EmployeeAppearanceSO::Load() {
  ::Save::SaveSystem* saveSystem = ::Save::SaveSystem::Instance;
  if (!saveSystem) {
    zeve::Log::Error("[EmployeeAppearanceSO]No SaveSystem to load the outfit parts from");
    return;
  }
  // Reading puts the saved flags into the live parts of those names; the list then says which
  // live part of the catalogue takes them by the load rule, matched by id.
  std::map<BodyPart, std::vector<EmployeeAnimationPartData*>> saved;
  saveSystem->LoadData(::Save::SaveKeys::For(kAppearanceListKey, *this), saved);
  for (const auto& [bodyPart, parts] : saved) {
    const PartList* live = List(bodyPart);
    if (!live) continue;
    for (const EmployeeAnimationPartData* savedPart : parts) {
      if (!savedPart) continue;
      for (const auto& ref : *live) {
        EmployeeAnimationPartData* part = ref.get();
        // Matching by id instead of position keeps the flags with the right part when the list's
        // order has changed since the save.
        if (!part || part->id != savedPart->id) continue;
        part->SetValueFromLoad(*savedPart);
        // Only the first live entry with that id takes the flags.
        break;
      }
    }
  }
}

}  // namespace Tessarets::EmployeeData

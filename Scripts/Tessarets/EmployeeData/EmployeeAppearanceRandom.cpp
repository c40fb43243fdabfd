// The catalogue's random pickers for new hiring candidates and its check of looks from outside.
#include <algorithm>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"

namespace Tessarets::EmployeeData {
namespace {

// Needs at least one choice, as an empty list would be read out of bounds. Range leaves out its
// upper bound: three choices draw position 0, 1 or 2.
int Pick(const std::vector<int>& choices) {
  return choices[static_cast<size_t>(zeve::Random::Range(0, static_cast<int>(choices.size())))];
}

// Also answers 0 when no entry is present, so the result may name an entry that is empty or does
// not exist.
int FirstPresent(const PartList& list) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get()) return static_cast<int>(i);
  return 0;
}

}  // namespace

// Collects list indices, not positions among the present bodies, because a look stores the list
// index. With entries 0, 2 and 3 present and 1 empty, the choices are 2 and 3.
int EmployeeAppearanceSO::DrawBody() const {
  const PartList* list = List(BodyPart::Body);
  std::vector<int> bodies;
  if (list)
    for (size_t i = 1; i < list->size(); ++i)
      if ((*list)[i].get()) bodies.push_back(static_cast<int>(i));
  // Pick cannot take an empty list, so this case must leave first.
  if (bodies.empty()) {
    zeve::Log::Warning("[EmployeeAppearanceSO]The body list has no body from index 1 on; body 0 is used");
    return 0;
  }
  return Pick(bodies);
}

// Gathers the indices of the owned parts and draws one. If only entries 1 and 4 are owned, the
// result is 1 or 4.
int EmployeeAppearanceSO::DrawOwned(BodyPart bodyPart, bool withNoHat) const {
  const PartList* list = List(bodyPart);
  std::vector<int> owned;
  if (list)
    for (size_t i = 0; i < list->size(); ++i)
      if (const EmployeeAnimationPartData* part = (*list)[i].get(); part && part->isUnlock)
        owned.push_back(static_cast<int>(i));
  // The added 0 means the list is never empty, so hats need neither the fallback nor its warning.
  // Owned hats 2, 5 and 6 give the choices 2, 5, 6 and 0.
  if (withNoHat) {
    owned.push_back(0);  // the extra choice: no hat
    return Pick(owned);
  }
  // Without an owned part the candidate still needs a look, so an unowned part is shown instead; a
  // missing list gives 0.
  if (owned.empty()) {
    int first = list ? FirstPresent(*list) : 0;
    zeve::Log::Warning("[EmployeeAppearanceSO]No " + std::string(ToString(bodyPart)) +
                       " part is owned for a new candidate; entry " + std::to_string(first) + " is used");
    return first;
  }
  return Pick(owned);
}

int EmployeeAppearanceSO::GetRandomBodyPartIndex(BodyPart bodyPart) const {
  switch (bodyPart) {
    case BodyPart::Body: return DrawBody();
    case BodyPart::Cloth:
    case BodyPart::Face:
    case BodyPart::Hair: return DrawOwned(bodyPart, false);
    case BodyPart::Hat: return DrawOwned(bodyPart, true);
  }
  // Reached only by a value outside the enum, since each named body part returns above.
  return 0;
}

// Hair has no separate index for its own colour: index 0 is already the first material. Five
// materials give 0 to 4.
int EmployeeAppearanceSO::GetRandomHairColorIndex() const {
  return zeve::Random::Range(0, static_cast<int>(hairMaterialList.size()));
}

int EmployeeAppearanceSO::GetRandomClothColorIndex(int clothIndex, BodyPart bodyPart) const {
  // Colours are keyed by the number in the part's id, not by its list index: if entry 2 has the id
  // "Cloth+7", the colours of 7 are used.
  const OutfitMaterial* materials = MaterialsOf(bodyPart, GetRealClothIndex(bodyPart, clothIndex));
  if (!materials) return 0;
  // The extra 1 makes room for colour 0, the part's own colours; four materials give 0 to 4.
  return zeve::Random::Range(0, static_cast<int>(materials->uiMaterialList.size()) + 1);
}

// Checks the parts before the colours, because the colour limits of cloth, hat and face depend on
// which part is worn. The look is only judged, not altered; ClampLook is the counterpart that
// repairs.
bool EmployeeAppearanceSO::IsLookInRange(const ::EmployeeData& look) const {
  auto refuse = [](const char* field, int value) {
    zeve::Log::Warning(std::string("[EmployeeAppearanceSO]A look from outside has ") + field + " " +
                       std::to_string(value) + ", which this catalogue does not have; the look is refused");
    return false;
  };
  auto colours = [this](BodyPart bodyPart, int index) { return ColourCount(bodyPart, index); };
  // The lookup answers null for an empty entry as well as for an index outside the list, so both
  // are refused.
  if (!GetEmployeeAnimationPartData(BodyPart::Body, look.bodyIndex)) return refuse("bodyIndex", look.bodyIndex);
  if (!GetEmployeeAnimationPartData(BodyPart::Face, look.faceIndex)) return refuse("faceIndex", look.faceIndex);
  if (!GetEmployeeAnimationPartData(BodyPart::Hair, look.hairIndex)) return refuse("hairIndex", look.hairIndex);
  if (!GetEmployeeAnimationPartData(BodyPart::Cloth, look.clothIndex)) return refuse("clothIndex", look.clothIndex);
  // Hat 0 passes without a lookup because it stands for no hat and its entry may be empty.
  if (look.hatIndex != 0 && !GetEmployeeAnimationPartData(BodyPart::Hat, look.hatIndex))
    return refuse("hatIndex", look.hatIndex);
  const int hairColours = HairColourCount();
  // Colour 0 is accepted even if the catalogue has no hair colours. With three colours, 0 to 2
  // pass and 3 is refused.
  if (look.hairColorIndex < 0 || (look.hairColorIndex > 0 && look.hairColorIndex >= hairColours))
    return refuse("hairColorIndex", look.hairColorIndex);
  // The count itself is still valid here, unlike for hair, because colour 0 comes on top of the
  // listed ones: with three listed colours 0 to 3 pass.
  if (look.clothColorIndex < 0 || look.clothColorIndex > colours(BodyPart::Cloth, look.clothIndex))
    return refuse("clothColorIndex", look.clothColorIndex);
  // Without a hat the hat colour is never shown.
  if (look.hatIndex != 0 && (look.hatColorIndex < 0 || look.hatColorIndex > colours(BodyPart::Hat, look.hatIndex)))
    return refuse("hatColorIndex", look.hatColorIndex);
  // Eye colours belong to the face part, so faceIndex selects the set.
  if (look.eyeColorIndex < 0 || look.eyeColorIndex > colours(BodyPart::Face, look.faceIndex))
    return refuse("eyeColorIndex", look.eyeColorIndex);
  return true;
}

// Takes a list index and turns it into the part's number itself. Five world materials and four
// interface ones count as 4; a body or hair part counts as 0.
int EmployeeAppearanceSO::ColourCount(BodyPart bodyPart, int index) const {
  const OutfitMaterial* m = MaterialsOf(bodyPart, GetRealClothIndex(bodyPart, index));
  // A colour must exist for the world figure and for the interface picture alike.
  return m ? static_cast<int>(std::min(m->worldSpaceMaterialList.size(), m->uiMaterialList.size())) : 0;
}

// The shorter list decides, so that a hair colour can be shown both in the world and in the
// interface.
int EmployeeAppearanceSO::HairColourCount() const {
  return static_cast<int>(std::min(hairMaterialList.size(), hairMaterialUIList.size()));
}

bool EmployeeAppearanceSO::ClampLook(::EmployeeData& look) const {
  // The copy is compared with the result at the end, which spares each clamp from reporting its
  // own change.
  const ::EmployeeData before = look;
  // Forces the index into the list's bounds, or to 0 if the list is missing or empty. In a list of
  // four, 9 becomes 3 and -2 becomes 0.
  auto clampPart = [this](BodyPart bodyPart, int& index) {
    const PartList* list = List(bodyPart);
    index = std::clamp(index, 0, list && !list->empty() ? static_cast<int>(list->size()) - 1 : 0);
  };
  clampPart(BodyPart::Body, look.bodyIndex);
  clampPart(BodyPart::Face, look.faceIndex);
  clampPart(BodyPart::Hair, look.hairIndex);
  clampPart(BodyPart::Cloth, look.clothIndex);
  clampPart(BodyPart::Hat, look.hatIndex);
  // With no hair colours the upper limit would be -1, below the lower one, which std::clamp does
  // not allow; the max keeps it at 0.
  look.hairColorIndex = std::clamp(look.hairColorIndex, 0, std::max(HairColourCount() - 1, 0));
  // This and the next two clamps must follow the part clamps, as they use the corrected part
  // index. A cloth index 9 brought down to 3 is limited by the colours of entry 3.
  look.clothColorIndex = std::clamp(look.clothColorIndex, 0, ColourCount(BodyPart::Cloth, look.clothIndex));
  look.hatColorIndex = std::clamp(look.hatColorIndex, 0, ColourCount(BodyPart::Hat, look.hatIndex));
  look.eyeColorIndex = std::clamp(look.eyeColorIndex, 0, ColourCount(BodyPart::Face, look.faceIndex));
  return !(look == before);
}

}  // namespace Tessarets::EmployeeData

#pragma once
// EmployeeAppearanceSO: the look catalogue. It lists the outfit parts of each body part (an
// employee's look index for a body part is an index into that list, which may hold empty
// entries; hat 0 is no hat), the hair colours, the skin colour codes of the bodies and the
// colours of cloths, hats and eyes, and draws random looks for new hiring candidates. As the
// saved section EmployeeAppearance it keeps which parts are owned and buyable.
//
// Every getter is safe with any index: one without an entry answers null, "" or 0.
#include <string>
#include <vector>

#include "Engine/Data/DataAssetRef.h"
#include "Engine/Data/DataAsset.h"
#include "Engine/Data/OrderedMap.h"
#include "Scripts/Character/Employee/EmployeeData.h"
#include "Scripts/Save/ISaveAndLoad.h"
#include "Scripts/Tessarets/EmployeeData/BodyPart.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAnimationPartData.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeOutfitMaterialSO.h"

namespace Tessarets::EmployeeData {

using PartList = std::vector<zeve::DataAssetRef<EmployeeAnimationPartData>>;

class EmployeeAppearanceSO : public zeve::DataAsset, public Save::ISaveAndLoad {
 public:
  static constexpr const char* kAppearanceListKey = "{0}-appearanceList";

  zeve::OrderedMap<BodyPart, PartList> appearanceList;
  std::vector<zeve::DataAssetRef<RecolorMaterial>> hairMaterialList;    // world figures, index from 0
  std::vector<zeve::DataAssetRef<RecolorMaterial>> hairMaterialUIList;  // the same for interface pictures
  std::vector<std::string> bodyColorCodeList;                       // skin colour of each body
  zeve::DataAssetRef<EmployeeOutfitMaterialSO> employeeOutfitMaterialSo;
  ZEVE_ASSET_FIELDS(appearanceList, hairMaterialList, hairMaterialUIList, bodyColorCodeList, employeeOutfitMaterialSo)

  // Entry `index` of the body part's list; null for an empty entry or an index beyond the list.
  EmployeeAnimationPartData* GetEmployeeAnimationPartData(BodyPart bodyPart, int index) const;
  // From the id's text before the first plus sign; anything but Cloth, Face, Hair, Hat is Body.
  static BodyPart GetBodyPart(const EmployeeAnimationPartData& part);
  // The part's index in its body part's list; -1 when it is not there.
  int GetBodyPartIndex(const EmployeeAnimationPartData& part) const;
  // The number after the plus sign of entry clothIndex's id (0 when there is none): the key of
  // the part's colours.
  int GetRealClothIndex(BodyPart bodyPart, int clothIndex) const;
  RecolorMaterial* GetHairMaterial(int index) const;
  RecolorMaterial* GetHairMaterialUI(int index) const;
  std::string GetBodyColorCode(int index) const;

  // A random look index for a new candidate. Body: one of the present entries from index 1 on.
  // Cloth, face, hair: an owned part (logged, the first present entry when none is owned).
  // Hat: an owned hat or, as one choice more, 0 for no hat. Other values: 0.
  int GetRandomBodyPartIndex(BodyPart bodyPart) const;
  int GetRandomHairColorIndex() const;
  // 0 (the part's own colours) to n for a cloth, hat or face whose number has n interface
  // colours; 0 for anything else.
  int GetRandomClothColorIndex(int clothIndex, BodyPart bodyPart) const;

  // A look that came from outside the game (a friend's part-timer mail): true when every index
  // names an entry of this catalogue; otherwise logs a warning naming the first bad one.
  bool IsLookInRange(const ::EmployeeData& look) const;
  // A look read from a save file: every part index is brought into its list and every colour
  // into the colours the part has. True when something had to change.
  bool ClampLook(::EmployeeData& look) const;

  // The parts' flags are reset with the other data assets at a new game, not here.
  void NewGameInitData() override {}
  void Save(bool isAutoSave) override;
  void Load() override;

 private:
  const PartList* List(BodyPart bodyPart) const { return appearanceList.Find(bodyPart); }
  const OutfitMaterial* MaterialsOf(BodyPart bodyPart, int index) const;
  // Colours of a cloth, hat or face besides its own (colour index 0).
  int ColourCount(BodyPart bodyPart, int index) const;
  int HairColourCount() const;
  int DrawOwned(BodyPart bodyPart, bool withNoHat) const;
  int DrawBody() const;
};

}  // namespace Tessarets::EmployeeData

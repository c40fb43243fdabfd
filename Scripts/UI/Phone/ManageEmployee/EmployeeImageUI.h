#pragma once
// The employee portrait of the phone: six stacked pictures (back hair, body, cloth, face, front
// hair, hat) of one look, taken from the look catalogue and drawn in the look's colours. Each
// use names the owner the parts' pictures are loaded for; the owner lets them go when it is done
// (ReleaseImage does it for one portrait). A look set while an earlier one still loads wins: the
// earlier answers change nothing. An index the catalogue has no part for hides that layer.
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/UI/Image.h"

class EmployeeData;
namespace Tessarets::EmployeeData {
class EmployeeAnimationPartData;
class EmployeeAppearanceSO;
class RecolorMaterial;
}  // namespace Tessarets::EmployeeData

class EmployeeImageUI : public zeve::Behaviour {
 public:
  using PartData = Tessarets::EmployeeData::EmployeeAnimationPartData;
  using Material = Tessarets::EmployeeData::RecolorMaterial;

  zeve::SceneRef<zeve::Image> bodyImage, faceImage, frontHairImage, backHairImage, clothImage, hatImage;
  zeve::Color activeColor = zeve::Color::White();
  zeve::Color restColor{0.62f, 0.62f, 0.66f, 1};
  ZEVE_FIELDS(bodyImage, faceImage, frontHairImage, backHairImage, clothImage, hatImage, activeColor, restColor)

  // In the order the layers are filled.
  enum class Layer { Body, Face, BackHair, FrontHair, Cloth, Hat };
  static constexpr int kLayerCount = 6;

  // What one layer shows: the part's first idle frame of `category`, in `material`'s colours. A
  // part without that picture (a hair with no back layer) leaves the layer hidden.
  struct LayerLook {
    PartData* part = nullptr;            // null: the layer is hidden and nothing loads
    std::string_view category;           // the part library's category
    const Material* material = nullptr;  // null: the part's own colours
  };
  using Look = std::array<LayerLook, kLayerCount>;
  static constexpr const char* kFrameLabel = "Idle_0";

  // The layers of a look; any index or colour the catalogue lacks gives a hidden layer or the
  // part's own colours.
  static Look LookOf(const Tessarets::EmployeeData::EmployeeAppearanceSO& looks, const EmployeeData& employee);

  // Builds the portrait from the employee manager's catalogue; a null owner loads for this portrait.
  void SetEmployeeImage(const EmployeeData& employee, zeve::Object* owner);
  void SetActiveColor() { Tint(activeColor); }
  void SetRestColor() { Tint(restColor); }
  // Lets go of the parts this portrait loaded for `owner` and empties its pictures.
  void ReleaseImage(zeve::Object* owner);

  zeve::Image* LayerImage(Layer layer);

 private:
  void Tint(zeve::Color color);
  void Apply(const LayerLook& look, Layer layer);
  unsigned generation_ = 0;
  std::vector<std::pair<PartData*, zeve::Ref<zeve::Object>>> loaded_;
};

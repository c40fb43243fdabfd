/*
 * Draws an employee's portrait from stacked image layers. LookOf turns the employee's indices into
 * a part, a sprite category and a colour material per layer; SetEmployeeImage loads the parts
 * asynchronously, and Apply puts each layer on screen as its load finishes. A generation counter
 * shared by SetEmployeeImage and ReleaseImage discards results that arrive too late. Parts are
 * recorded with the owner they were loaded for and stay recorded across employee changes until
 * ReleaseImage is called for that owner.
 */
#include "Scripts/UI/Phone/ManageEmployee/EmployeeImageUI.h"

#include <algorithm>
#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/RecoloredSprites.h"
#include "Scripts/Character/Employee/EmployeeData.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAnimationPartData.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeOutfitMaterialSO.h"
#include "Scripts/Tessarets/EmployeeData/RecolorMaterial.h"

ZEVE_REGISTER_COMPONENT(EmployeeImageUI);

using Tessarets::EmployeeData::BodyPart;
using Tessarets::EmployeeData::EmployeeAppearanceSO;

EmployeeImageUI::Look EmployeeImageUI::LookOf(const EmployeeAppearanceSO& looks, const EmployeeData& e) {
  // The part libraries file each layer under the body part's name; the back hair is its own
  // category of the hair's library, as the world figures draw it.
  const auto* colours = looks.employeeOutfitMaterialSo.get();
  // Part lookups take the employee's stored index, but the material lookups for face, cloth and
  // hat need the index converted by this helper. Passing the stored one there could pick another
  // item's colours.
  auto number = [&looks](BodyPart part, int index) { return looks.GetRealClothIndex(part, index); };
  Look look;
  auto& body = look[static_cast<int>(Layer::Body)];
  body = {looks.GetEmployeeAnimationPartData(BodyPart::Body, e.bodyIndex), "Body", nullptr};

  auto& face = look[static_cast<int>(Layer::Face)];
  face = {looks.GetEmployeeAnimationPartData(BodyPart::Face, e.faceIndex), "Face", nullptr};
  if (face.part && colours) face.material = colours->GetEyeUIMaterial(number(BodyPart::Face, e.faceIndex), e.eyeColorIndex);

  PartData* hair = looks.GetEmployeeAnimationPartData(BodyPart::Hair, e.hairIndex);
  const Material* hairColour = hair ? looks.GetHairMaterialUI(e.hairColorIndex) : nullptr;
  look[static_cast<int>(Layer::BackHair)] = {hair, "BackHair", hairColour};
  look[static_cast<int>(Layer::FrontHair)] = {hair, "Hair", hairColour};

  auto& cloth = look[static_cast<int>(Layer::Cloth)];
  cloth = {looks.GetEmployeeAnimationPartData(BodyPart::Cloth, e.clothIndex), "Cloth", nullptr};
  if (cloth.part && colours)
    cloth.material = colours->GetOutfitUIMaterial(number(BodyPart::Cloth, e.clothIndex), e.clothColorIndex);

  auto& hat = look[static_cast<int>(Layer::Hat)];
  hat = {looks.GetEmployeeAnimationPartData(BodyPart::Hat, e.hatIndex), "Hat", nullptr};
  if (hat.part && colours) hat.material = colours->GetHatUIMaterial(number(BodyPart::Hat, e.hatIndex), e.hatColorIndex);
  return look;
}

// Returns null for a layer whose image is not set, which Apply and Tint then skip.
zeve::Image* EmployeeImageUI::LayerImage(Layer layer) {
  zeve::SceneRef<zeve::Image>* ref = nullptr;
  switch (layer) {
    case Layer::Body: ref = &bodyImage; break;
    case Layer::Face: ref = &faceImage; break;
    case Layer::BackHair: ref = &backHairImage; break;
    case Layer::FrontHair: ref = &frontHairImage; break;
    case Layer::Cloth: ref = &clothImage; break;
    case Layer::Hat: ref = &hatImage; break;
  }
  return ref && !ref->empty() ? ref->Get(*this) : nullptr;
}

// A missing part, library or sprite ends in a null sprite and a deactivated image, so passing an
// empty look is the way to hide a layer.
void EmployeeImageUI::Apply(const LayerLook& look, Layer layer) {
  zeve::Image* image = LayerImage(layer);
  if (!image) return;
  const zeve::SpriteLibrary* library = look.part ? look.part->partSprites() : nullptr;
  const zeve::Sprite* sprite = library ? library->GetSprite(std::string(look.category), kFrameLabel) : nullptr;
  if (sprite && look.material) sprite = zeve::RecoloredSprites::Get(*sprite, look.material->palette);
  image->SetSprite(sprite);
  image->gameObject().SetActive(sprite != nullptr);
}

void EmployeeImageUI::SetEmployeeImage(const EmployeeData& employee, zeve::Object* owner) {
  if (!owner) owner = this;
  // Outdates loads started earlier. If employee A is requested as generation 1 and B as 2, A's
  // late hat still carries 1 and is dropped instead of landing on B's portrait.
  const unsigned generation = ++generation_;
  const EmployeeManager* staff = EmployeeManager::Instance;
  const EmployeeAppearanceSO* looks = staff ? staff->employeeAppearanceSo.get() : nullptr;
  if (!looks) {
    for (int i = 0; i < kLayerCount; ++i) Apply({}, static_cast<Layer>(i));
    return;
  }
  const Look look = LookOf(*looks, employee);
  zeve::Ref<EmployeeImageUI> self(this);
  for (int i = 0; i < kLayerCount; ++i) {
    const LayerLook& layer = look[static_cast<size_t>(i)];
    const Layer which = static_cast<Layer>(i);
    // Tested before the hair shortcut below, so an employee without a hair part has both hair
    // layers cleared; otherwise the front hair of the previous one would remain.
    if (!layer.part) {
      Apply(layer, which);  // no part: nothing to load, the layer goes
      continue;
    }
    // The hair's two layers share one load.
    if (which == Layer::FrontHair) continue;
    PartData* part = layer.part;
    // One entry per part and owner, however often the portrait is set, so ReleaseImage unloads the
    // pair once. The entry is made before the load starts, which lets a release cover loads still
    // in progress.
    const bool known = std::any_of(loaded_.begin(), loaded_.end(), [&](const auto& held) {
      return held.first == part && held.second.get() == owner;
    });
    if (!known) loaded_.emplace_back(part, zeve::Ref<zeve::Object>(owner));
    // The look is captured by value because the local is gone by the time a delayed load ends, and
    // the component is reached through a reference that is checked first, as it may have been
    // destroyed meanwhile.
    part->LoadAssetReference(owner, [self, look, which, generation](bool ok) {
      EmployeeImageUI* ui = self.get();
      if (!ok || !ui || ui->generation_ != generation) return;  // a failed load leaves the layer as it was
      ui->Apply(look[static_cast<size_t>(which)], which);
      if (which == Layer::BackHair) ui->Apply(look[static_cast<size_t>(Layer::FrontHair)], Layer::FrontHair);
    });
  }
}

void EmployeeImageUI::ReleaseImage(zeve::Object* owner) {
  if (!owner) owner = this;
  ++generation_;  // loads still under way show nothing
  // Hides the layers before unloading, so no image still shows a sprite from a part being let go.
  // This happens whichever owner is passed.
  for (int i = 0; i < kLayerCount; ++i) Apply({}, static_cast<Layer>(i));
  // Collects the entries of other living owners. With a hat held for A and a face for B, releasing
  // A unloads the hat and keeps the face; entries whose owner no longer exists are dropped from
  // the list.
  std::vector<std::pair<PartData*, zeve::Ref<zeve::Object>>> kept;
  for (auto& [part, user] : loaded_) {
    if (user.get() == owner)
      part->UnloadAssetReference(owner, nullptr);
    else if (user.get())
      kept.emplace_back(part, user);
  }
  loaded_ = std::move(kept);
}

// Sets the image colour, separate from the palette recolouring in Apply. Apply leaves that colour
// alone, so a tint carries over to the next employee shown.
void EmployeeImageUI::Tint(zeve::Color color) {
  for (int i = 0; i < kLayerCount; ++i)
    if (zeve::Image* image = LayerImage(static_cast<Layer>(i))) image->SetColor(color);
}

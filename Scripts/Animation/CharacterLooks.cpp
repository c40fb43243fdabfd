// CharacterAnimation: customer looks and employee outfits (loaded on demand, recoloured).
#include "Engine/Core/Log.h"
#include "Scripts/Animation/CharacterAnimation.h"
#include "Scripts/Character/Customer/CharacterDataSO.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAnimationPartData.h"
#include "Scripts/Tessarets/EmployeeData/RecolorMaterial.h"

using Tessarets::EmployeeData::BodyPart;

// Records the look at once, but the sprites change when the load answers. Passing null takes the
// current look off and loads nothing.
void CharacterAnimation::SetupCharacterDataSo(CharacterDataSO* look) {
  // A character wears one look at a time: the previous one's user count goes back first.
  if (characterDataSo && characterDataSo != look) UnloadCharacterDataSo();
  characterDataSo = look;
  if (!look) return;
  // Marks this request as the newest. Starting from 0, look A gets 1; switching to B raises the
  // number to 2 in the unload and 3 here, so a late answer for A carries 1 and is not applied.
  const unsigned generation = ++lookGeneration_;
  // The answer may come after this character is destroyed; the reference then yields null, where a
  // captured this would dangle.
  zeve::Ref<CharacterAnimation> self(this);
  look->LoadAssetReference(this, [self, look, generation](bool ok) {
    CharacterAnimation* c = self.get();
    if (!ok) return;  // the previous sprites stay
    if (!c || c->lookGeneration_ != generation || c->characterDataSo != look) {
      if (c) look->UnloadAssetReference(c, nullptr);  // answered too late: nobody wears it
      return;
    }
    const zeve::SpriteLibrary* library = look->spriteSetAsset();
    if (zeve::SpriteResolver* set = c->spriteSet.Get(*c)) set->SetLibrary(library);
    // Shows the first idle sprite straight away; without a library the body is blanked.
    if (zeve::SpriteRenderer* body = c->characterSpriteRenderer.Get(*c))
      body->sprite = library ? library->GetSprite("Idle", "0") : nullptr;
  });
}

void CharacterAnimation::UnloadCharacterDataSo() {
  if (!characterDataSo) return;
  // Makes the answer of a load still under way fail the generation test, so it cannot put the
  // sprites back.
  ++lookGeneration_;
  CharacterDataSO* look = std::exchange(characterDataSo, nullptr);
  // The library may be freed now: nothing of this character may keep drawing from it.
  if (zeve::SpriteResolver* set = spriteSet.Get(*this)) set->SetLibrary(nullptr);
  if (zeve::SpriteRenderer* body = characterSpriteRenderer.Get(*this)) body->sprite = nullptr;
  look->UnloadAssetReference(this, nullptr);
}

// Just stores the part; nothing loads until the overload without parameters runs. Unlisted parts
// are ignored.
void CharacterAnimation::SetupEmployeeAppearance(BodyPart part, PartData* data) {
  switch (part) {
    case BodyPart::Body: bodyPartSo = data; break;
    case BodyPart::Cloth: clothPartSo = data; break;
    case BodyPart::Face: facePartSo = data; break;
    case BodyPart::Hair: hairPartSo = data; break;
    case BodyPart::Hat: hatPartSo = data; break;
    default: break;
  }
}

// Fills one or two resolvers from a part; b is null except for hair, whose front and back share
// one part.
void CharacterAnimation::LoadPart(PartData* part, zeve::SceneRef<zeve::SpriteResolver>* a,
                                  zeve::SceneRef<zeve::SpriteResolver>* b) {
  if (!part) {
    // An outfit without this part must not keep the earlier one's sprites: a null hatPartSo
    // empties the hat resolver.
    for (auto* set : {a, b})
      if (zeve::SpriteResolver* r = set ? set->Get(*this) : nullptr) r->SetLibrary(nullptr);
    return;
  }
  // Recorded before the answer arrives, so a change of outfit also gives back parts that are still
  // loading.
  loadedParts_.push_back(part);
  // Read, not raised: all parts of one outfit share the number, so loading the face does not make
  // the body's answer stale.
  const unsigned generation = outfitGeneration_;
  zeve::Ref<CharacterAnimation> self(this);
  // a and b point at members of this character, so the callback may touch them only after c is
  // known to be alive.
  part->LoadAssetReference(this, [self, part, a, b, generation](bool ok) {
    CharacterAnimation* c = self.get();
    if (!ok) return;
    if (!c || c->outfitGeneration_ != generation) {
      if (c) part->UnloadAssetReference(c, nullptr);  // the outfit changed while this part loaded
      return;
    }
    for (auto* set : {a, b})
      if (zeve::SpriteResolver* r = set ? set->Get(*c) : nullptr) r->SetLibrary(part->partSprites());
  });
}

void CharacterAnimation::ReleasePart(PartData* part) {
  if (part) part->UnloadAssetReference(this, nullptr);
}

void CharacterAnimation::SetupEmployeeAppearance() {
  // Whatever this character held from an earlier outfit goes back before the new one loads.
  std::vector<PartData*> held = std::exchange(loadedParts_, {});
  // Raised before the new loads capture it. If the old outfit ran under 1, its late answers fail
  // against 2, while the five loads below carry 2; raising it after them would make the new outfit
  // stale too.
  ++outfitGeneration_;
  for (PartData* part : held) ReleasePart(part);
  LoadPart(bodyPartSo, &spriteSet, nullptr);
  LoadPart(facePartSo, &faceSpriteSet, nullptr);
  LoadPart(hairPartSo, &frontHairSpriteSet, &backHairSpriteSet);
  LoadPart(clothPartSo, &clothSpriteSet, nullptr);
  LoadPart(hatPartSo, &hatSpriteSet, nullptr);
}

// Clears the sprites and holds but keeps the chosen parts, so SetupEmployeeAppearance can load the
// same outfit again.
void CharacterAnimation::UnloadEmployeeAppearance() {
  std::vector<PartData*> held = std::exchange(loadedParts_, {});
  ++outfitGeneration_;
  for (PartData* part : held) ReleasePart(part);
  for (auto* set : {&spriteSet, &faceSpriteSet, &frontHairSpriteSet, &backHairSpriteSet, &clothSpriteSet, &hatSpriteSet})
    if (zeve::SpriteResolver* r = set->Get(*this)) r->SetLibrary(nullptr);
}

namespace {
// Points into the material without copying; a null material gives a null palette.
const zeve::RecolorPalette* PaletteOf(const Tessarets::EmployeeData::RecolorMaterial* m) {
  return m ? &m->palette : nullptr;
}
}  // namespace

void CharacterAnimation::SetHairMaterial(const Material* material) {
  for (auto* set : {&frontHairSpriteSet, &backHairSpriteSet})
    if (zeve::SpriteResolver* r = set->Get(*this)) r->SetPalette(PaletteOf(material));
}

void CharacterAnimation::SetClothMaterial(const Material* material) {
  if (zeve::SpriteResolver* r = clothSpriteSet.Get(*this)) r->SetPalette(PaletteOf(material));
}

// The eye palette goes to the face resolver, the one that facePartSo fills.
void CharacterAnimation::SetEyeMaterial(const Material* material) {
  if (zeve::SpriteResolver* r = faceSpriteSet.Get(*this)) r->SetPalette(PaletteOf(material));
}

void CharacterAnimation::SetHatMaterial(const Material* material) {
  if (zeve::SpriteResolver* r = hatSpriteSet.Get(*this)) r->SetPalette(PaletteOf(material));
}

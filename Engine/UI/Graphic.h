#pragma once
// Graphic: something an interface object draws (an Image or a Text), and what the pointer hits.
// Its colour is multiplied by the canvas groups' alpha above it and by `tint`, the colour a
// button's transition fades (Selectable sets it; it starts white).
#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Core/MathJson.h"
#include "Engine/UI/UIBatch.h"
#include "Engine/UI/UIBehaviour.h"

namespace zeve {

class Graphic : public UIBehaviour {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  Color tint = Color::White();

  void ReadGraphicFields(const nlohmann::json& f);

  // Size the layout asks for along an axis (canvas units); `width` is the object's width when
  // asking for a height.
  virtual float PreferredSize(int /*axis*/, float /*width*/) { return 0; }
  // Called for every shown graphic once its rectangle is known: rebuild what changed.
  // `pixelsPerUnit` is how many screen pixels one canvas unit covers.
  virtual void Rebuild(float /*pixelsPerUnit*/) {}
  // Emits its triangles (the batch's transform is already this object's).
  virtual void Draw(UIBatch& batch, float alpha) = 0;
  // Whether a screen point that lies inside the rectangle hits this graphic.
  virtual bool HitsLocal(Vector2 /*local*/) const { return true; }

  Color DrawColor(float alpha) const { return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha}; }

 protected:
  void AttachTo(RectTransform& rt) override;
  void DetachFrom(RectTransform& rt) override;
};

}  // namespace zeve

/*
 * Reads the fields graphics share and keeps the rectangle's pointer to its graphic current on
 * attach and detach.
 */
#include "Engine/UI/Graphic.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/FieldsRead.h"
#include "Engine/UI/RectTransform.h"

namespace zeve {

void Graphic::ReadGraphicFields(const nlohmann::json& f) {
  ReadField(f, "color", color);
  ReadField(f, "raycastTarget", raycastTarget);
}

void Graphic::AttachTo(RectTransform& rt) {
  UIBehaviour::AttachTo(rt);
  rt.graphic_ = this;
}

void Graphic::DetachFrom(RectTransform& rt) {
  UIBehaviour::DetachFrom(rt);
  // Another graphic may have taken the slot since, so only its own entry is cleared.
  if (rt.graphic_ == this) rt.graphic_ = nullptr;
}

}  // namespace zeve

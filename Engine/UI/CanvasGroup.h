#pragma once
// CanvasGroup: fades and gates a whole subtree. alpha multiplies into every graphic below;
// interactable false makes every selectable below refuse input; blocksRaycasts false lets the
// pointer pass through the subtree to whatever lies beneath. ignoreParentGroups starts afresh.
#include "Engine/Core/Fields.h"
#include "Engine/UI/UIBehaviour.h"

namespace zeve {

class CanvasGroup : public UIBehaviour {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
  ZEVE_FIELDS(alpha, interactable, blocksRaycasts, ignoreParentGroups)

 protected:
  void AttachTo(RectTransform& rt) override;
  void DetachFrom(RectTransform& rt) override;
};

// RectMask: clips everything below this object to its rectangle (the rectangle's bounds on the
// canvas when it is rotated), for drawing and for the pointer alike.
class RectMask : public UIBehaviour {
 public:
  void Deserialize(const nlohmann::json&) override {}

 protected:
  void AttachTo(RectTransform& rt) override;
  void DetachFrom(RectTransform& rt) override;
};

}  // namespace zeve

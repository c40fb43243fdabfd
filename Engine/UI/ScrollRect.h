#pragma once
// ScrollRect: moves its content inside a viewport by drag, wheel and inertia. Content beyond the
// viewport's edges is pulled back (Elastic: with a spring, elasticity seconds; Clamped: at once;
// Unrestricted: never). A drag begun on a button inside the content becomes the scroll's drag
// (the event system hands it over), so lists of buttons scroll by touch.
//
// Designer fields: "content", "viewport" (paths; "" viewport is this object), "horizontal",
// "vertical", "movementType", "elasticity", "inertia", "decelerationRate", "scrollSensitivity".
#include <string>

#include "Engine/Core/Action.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/UIBehaviour.h"

namespace zeve {

enum class MovementType { Unrestricted, Elastic, Clamped };
NLOHMANN_JSON_SERIALIZE_ENUM(MovementType, {{MovementType::Unrestricted, "Unrestricted"},
                                            {MovementType::Elastic, "Elastic"},
                                            {MovementType::Clamped, "Clamped"}})

class ScrollRect : public UIBehaviour {
 public:
  std::string contentPath, viewportPath;
  bool horizontal = false, vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 40;
  Action<Vector2> onValueChanged;  // the normalised position

  void Deserialize(const nlohmann::json& f) override;
  void Start() override;
  void LateUpdate() override;

  RectTransform* content() const;
  RectTransform* viewport() const;
  void SetContent(RectTransform* c) { content_ = c; }
  void SetViewport(RectTransform* v) { viewport_ = v; }
  Vector2 velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }
  // 0..1 per axis (0 left / bottom, 1 right / top).
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 p);
  void StopMovement() { velocity_ = {0, 0}; }

  bool OnInitializePotentialDrag(PointerEventData&) override;
  void OnBeginDrag(PointerEventData&) override;
  void OnDrag(PointerEventData&) override;
  void OnEndDrag(PointerEventData&) override;
  bool OnScroll(PointerEventData&) override;

 private:
  // How far the content must move to sit inside the viewport (after moving by `delta`).
  Vector2 Offset(Vector2 delta) const;
  void Bounds(float cMin[2], float cMax[2], float vMin[2], float vMax[2]) const;
  void SetContentPosition(Vector2 p);
  Vector2 ScreenToViewportVector(Vector2 screenDelta) const;

  // Both may be destroyed under the scroll view; every entry point checks them first.
  Ref<RectTransform> content_, viewport_;
  bool dragging_ = false;
  Vector2 dragStartContent_, dragStartPointer_, velocity_, prevPosition_;
};

}  // namespace zeve

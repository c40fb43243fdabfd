#pragma once
// RectTransform: an interface object's rectangle, placed inside its parent's rectangle.
//
//   anchorMin, anchorMax  fractions of the parent's rectangle (0,0 lower-left, 1,1 upper-right)
//   pivot                 fraction of this rectangle that sits at the anchored position
//   anchoredPosition      the pivot's offset from the anchors' reference point, in canvas units
//   sizeDelta             the size beyond the anchors' span (the size when both anchors meet)
// Scale and rotation are the object's Transform localScale (x, y) and localRotationZ, so tweens
// and the interface-scale manager move interface objects the same way as world objects.
//
// Designer fields: "anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta" (pairs).
// Setters mark the layout dirty; the layout runs at most once a frame (UISystem::Update), and
// the computed rectangle and matrices read below are those of the last layout.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/UIMath.h"

namespace zeve {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectMask;
class UIBehaviour;

class RectTransform : public Behaviour {
 public:
  RectTransform();
  ~RectTransform() override;

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  void SetSizeDelta(Vector2 v);
  // Fills the parent: anchors 0..1, no offsets.
  void Stretch();

  // The last layout's rectangle in this object's own space (the pivot at 0,0).
  const RectF& rect() const { return rect_; }
  // This object's space → its root canvas's space, and that canvas.
  const Affine2& canvasMatrix() const { return matrix_; }
  Canvas* rootCanvas() const { return rootCanvas_; }
  // The rectangle's corners in screen pixels (lower-left, upper-left, upper-right, lower-right).
  void GetScreenCorners(Vector2 out[4]) const;
  // A screen point (pixels, y down) in this object's space; false when the canvas cannot map it.
  bool ScreenToLocal(Vector2 screen, Vector2& local) const;
  bool ContainsScreenPoint(Vector2 screen) const;
  // Shown by the last layout: active, under an enabled canvas.
  bool isShown() const;
  // Canvas-group state and mask clip from the last layout.
  float groupAlpha() const { return alpha_; }
  bool groupInteractable() const { return interactable_; }
  bool groupBlocksRaycasts() const { return blocksRaycasts_; }
  bool isClipped() const { return clipped_; }
  const RectF& clipRect() const { return clip_; }  // canvas space

  RectTransform* parentRect() const;
  // Draw and hit order among siblings (later siblings are drawn over earlier ones).
  void SetAsLastSibling();
  void SetAsFirstSibling();
  void SetSiblingIndex(int index);
  long siblingKey() const { return siblingKey_; }

  // The RectTransform of an object, or null.
  static RectTransform* Of(const GameObject& go);
  // The object's RectTransform, adding one when it has none.
  static RectTransform& Ensure(GameObject& go);

  // Parts on the same object, filed by the parts themselves when enabled.
  Graphic* graphic() const { return graphic_; }
  CanvasGroup* canvasGroup() const { return group_; }
  RectMask* mask() const { return mask_; }
  LayoutGroup* layoutGroup() const { return layoutGroup_; }
  ContentSizeFitter* sizeFitter() const { return fitter_; }
  LayoutElement* layoutElement() const { return layoutElement_; }
  Canvas* canvas() const { return canvas_; }
  const std::vector<UIBehaviour*>& handlers() const { return handlers_; }

  void Deserialize(const nlohmann::json& fields) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class UIBehaviour;
  friend class Graphic;
  friend class CanvasGroup;
  friend class RectMask;
  friend class LayoutGroup;
  friend class HorizontalOrVerticalLayoutGroup;
  friend class GridLayoutGroup;
  friend class ScrollRect;
  friend class ContentSizeFitter;
  friend class LayoutElement;
  friend class Canvas;
  friend class UILayout;
  friend class UITree;
  friend class UITreeAccess;
  friend class UICanvasMapping;
  friend class EventSystem;

  // Layout writes without marking itself dirty again.
  void DriveAxis(int axis, float anchoredPos, float size, float anchor);
  void Register();

  Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{0, 0}, sizeDelta_{100, 100};
  long siblingKey_ = 0;
  bool registered_ = false;

  // Computed by the layout.
  RectF rect_;
  Vector2 localPos_;           // the pivot's place in the parent's space
  Affine2 matrix_;
  Canvas* rootCanvas_ = nullptr;
  float alpha_ = 1;            // product of the canvas groups above
  bool interactable_ = true;   // no canvas group above forbids interaction
  bool blocksRaycasts_ = true; // no canvas group above lets rays through
  bool clipped_ = false;       // a mask above clips this object
  RectF clip_;                 // that clip, in canvas space
  std::uint64_t shownFrame_ = 0;
  // Layout sizes (min, preferred, flexible) per axis, from the measure pass.
  float layoutMin_[2]{}, layoutPreferred_[2]{}, layoutFlexible_[2]{};

  Graphic* graphic_ = nullptr;
  CanvasGroup* group_ = nullptr;
  RectMask* mask_ = nullptr;
  LayoutGroup* layoutGroup_ = nullptr;
  ContentSizeFitter* fitter_ = nullptr;
  LayoutElement* layoutElement_ = nullptr;
  Canvas* canvas_ = nullptr;
  std::vector<UIBehaviour*> handlers_;
};

}  // namespace zeve

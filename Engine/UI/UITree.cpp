/*
 * Lays out canvases and flattens them into draw lists. UILayout::Run takes one axis at a time:
 * Measure gathers sizes from the leaves up, then Arrange places rectangles from the root down.
 * UITree::Build walks the placed tree, carrying matrix, alpha, clip and target list downwards, and
 * writes them onto the nodes it lists. Both passes keep children on one shared stack, so a level
 * must trim it back to where it started before returning.
 */
#include "Engine/UI/UITree.h"

#include <algorithm>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"

namespace zeve {
namespace {

struct WalkScratch {
  std::vector<RectTransform*> scratch;
  WalkScratch() { scratch.reserve(512); }
};
std::vector<RectTransform*>& Scratch() { return EngineState::Of<WalkScratch>().scratch; }

// Pushes the active children that have a RectTransform, in sibling order; returns where they start.
size_t PushChildren(const RectTransform& node) {
  auto& s = Scratch();
  size_t first = s.size();
  bool keyed = false;
  for (const auto& ch : node.gameObject().children()) {
    if (!ch->activeSelf()) continue;
    if (RectTransform* rt = RectTransform::Of(*ch)) {
      s.push_back(rt);
      keyed = keyed || rt->siblingKey() != 0;
    }
  }
  // Insertion sort: stable, and no scratch buffer each frame.
  if (keyed)
    for (size_t i = first + 1; i < s.size(); ++i)
      for (size_t j = i; j > first && s[j]->siblingKey() < s[j - 1]->siblingKey(); --j) std::swap(s[j], s[j - 1]);
  return first;
}

template <class F>
void ForChildren(const RectTransform& node, F&& f) {
  auto& s = Scratch();
  size_t first = PushChildren(node);
  size_t last = s.size();
  // Indexed, not iterated: f recurses and pushes onto the same vector, which may reallocate it.
  // Deeper levels trim back to `last` before they return.
  for (size_t i = first; i < last; ++i) f(*s[i]);
  s.resize(first);
}

}  // namespace

// --- layout ---

void UILayout::Run(const std::vector<Canvas*>& roots) {
  for (Canvas* c : roots) {
    RectTransform& root = c->rectTransform();
    // Widths are final before heights are measured, since a graphic's preferred height may depend
    // on its width; PreferredSize gets rect_.w for that.
    for (int axis = 0; axis < 2; ++axis) {
      Measure(root, axis);
      Arrange(root, axis);
    }
  }
}

void UILayout::Measure(RectTransform& node, int axis) {
  ForChildren(node, [axis](RectTransform& ch) { Measure(ch, axis); });
  float mn = 0, pr = 0, fl = 0;
  if (LayoutGroup* g = node.layoutGroup_) {
    g->Measure(axis, mn, pr, fl);
  } else if (Graphic* gr = node.graphic_) {
    pr = gr->PreferredSize(axis, node.rect_.w);
  }
  // Overrides what the group or graphic reported. A negative value means unset, so 0 is a real
  // override.
  if (LayoutElement* e = node.layoutElement_) {
    float emn = axis == 0 ? e->minWidth : e->minHeight;
    float epr = axis == 0 ? e->preferredWidth : e->preferredHeight;
    float efl = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
    if (emn >= 0) mn = emn;
    if (epr >= 0) pr = epr;
    if (efl >= 0) fl = efl;
  }
  node.layoutMin_[axis] = mn;
  // Preferred is kept at or above the minimum: 30 against a minimum of 50 is stored as 50.
  node.layoutPreferred_[axis] = std::max(pr, mn);
  node.layoutFlexible_[axis] = fl;
}

void UILayout::PlaceAxis(RectTransform& node, const RectTransform& parent, int axis) {
  const RectF& p = parent.rect_;
  float pMin = axis == 0 ? p.x : p.y, pSize = axis == 0 ? p.w : p.h;
  float aMin = axis == 0 ? node.anchorMin_.x : node.anchorMin_.y;
  float aMax = axis == 0 ? node.anchorMax_.x : node.anchorMax_.y;
  float piv = axis == 0 ? node.pivot_.x : node.pivot_.y;
  float& delta = axis == 0 ? node.sizeDelta_.x : node.sizeDelta_.y;
  if (ContentSizeFitter* f = node.fitter_) {
    FitMode mode = axis == 0 ? f->horizontalFit : f->verticalFit;
    if (mode != FitMode::Unconstrained) {
      float want = mode == FitMode::MinSize ? node.layoutMin_[axis] : node.layoutPreferred_[axis];
      // Solves the size formula below for delta and writes it back into sizeDelta_: parent 400,
      // anchors 0.25 to 0.75 and want 150 give 150 - 200 = -50, and the size comes out as 150.
      delta = want - (aMax - aMin) * pSize;
    }
  }
  float size = (aMax - aMin) * pSize + delta;
  // Where the pivot lands in the parent's space: pMin -200, pSize 400, anchors 0.25 to 0.75, pivot
  // 0.5 and offset 10 give -200 + 0.5 * 400 + 10 = 10.
  float pos = pMin + (aMin + (aMax - aMin) * piv) * pSize + (axis == 0 ? node.anchoredPosition_.x : node.anchoredPosition_.y);
  if (axis == 0) {
    node.rect_.x = -piv * size;
    node.rect_.w = size;
    node.localPos_.x = pos;
  } else {
    node.rect_.y = -piv * size;
    node.rect_.h = size;
    node.localPos_.y = pos;
  }
}

void UILayout::Arrange(RectTransform& node, int axis) {
  if (LayoutGroup* g = node.layoutGroup_) g->Arrange(axis);
  ForChildren(node, [&node, axis](RectTransform& ch) {
    PlaceAxis(ch, node, axis);
    Arrange(ch, axis);
  });
}

// --- flattening ---

namespace {

// What a node inherits from above. Walk takes it by value, so a node's changes reach its
// descendants and not its siblings.
struct VisitState {
  float alpha = 1;
  bool interactable = true, blocks = true, clipped = false;
  RectF clip;
  Affine2 matrix;
  Canvas* root = nullptr;
  Canvas* list = nullptr;  // whose draw list takes the nodes
  std::vector<Canvas*>* overlayOrder = nullptr;
  bool changed = false;
};

}  // namespace

class UITreeAccess {
 public:
  static void Node(RectTransform& node, VisitState& st, bool isRoot) {
    // The root's place is set by its screen map, so its matrix stays the identity.
    if (!isRoot) {
      const Transform& t = node.gameObject().transform();
      st.matrix = st.matrix * Affine2::TRS(node.localPos_, t.localRotationZ, {t.localScale.x, t.localScale.y});
    }
    if (CanvasGroup* g = node.group_) {
      // Ignoring the parents replaces the inherited values; otherwise they combine, so alpha 0.5
      // inside 0.5 gives 0.25.
      if (g->ignoreParentGroups) {
        st.alpha = g->alpha;
        st.interactable = g->interactable;
        st.blocks = g->blocksRaycasts;
      } else {
        st.alpha *= g->alpha;
        st.interactable = st.interactable && g->interactable;
        st.blocks = st.blocks && g->blocksRaycasts;
      }
    }
    // A nested canvas with its own sorting takes itself and its descendants into its own list, but
    // stays in the root's space, so it borrows the root's screen maps.
    if (Canvas* c = node.canvas_; c && !isRoot && c->overrideSorting && st.root->renderMode == RenderMode::ScreenSpaceOverlay) {
      c->drawList_.clear();
      c->toScreen_ = st.root->toScreen_;
      c->fromScreen_ = st.root->fromScreen_;
      c->isRoot_ = false;
      st.list = c;
      st.overlayOrder->push_back(c);
    }
    // A node without the previous build's stamp was not shown then, so it counts as changed even
    // with equal values.
    bool changed = node.matrix_ != st.matrix || node.alpha_ != st.alpha || node.clipped_ != st.clipped ||
                   (st.clipped && node.clip_ != st.clip) || node.shownFrame_ + 1 != UISystem::TreeVersion();
    st.changed = st.changed || changed;
    node.matrix_ = st.matrix;
    node.alpha_ = st.alpha;
    node.interactable_ = st.interactable;
    node.blocksRaycasts_ = st.blocks;
    node.clipped_ = st.clipped;
    node.clip_ = st.clip;
    node.rootCanvas_ = st.root;
    node.shownFrame_ = UISystem::TreeVersion();
    st.list->drawList_.push_back(&node);
    // Done after the node is stamped, so a mask clips its descendants and not itself. Bounds is
    // axis-aligned, so a rotated mask clips to its surrounding box.
    if (node.mask_) {
      RectF r = st.matrix.Bounds(node.rect_);
      st.clip = st.clipped ? RectF::Intersect(st.clip, r) : r;
      st.clipped = true;
    }
  }
};

namespace {
void Walk(RectTransform& n, VisitState s, bool isRoot, bool& any) {
  UITreeAccess::Node(n, s, isRoot);
  any = any || s.changed;
  s.changed = false;
  auto& sc = Scratch();
  size_t first = PushChildren(n);
  size_t last = sc.size();
  for (size_t i = first; i < last; ++i) Walk(*sc[i], s, false, any);
  sc.resize(first);
}
}  // namespace

bool UITree::Build(const std::vector<Canvas*>& roots, std::vector<Canvas*>& overlayOrder) {
  overlayOrder.clear();
  bool changed = false;
  for (Canvas* c : roots) {
    c->drawList_.clear();
    if (c->renderMode == RenderMode::ScreenSpaceOverlay) overlayOrder.push_back(c);
    VisitState st;
    st.root = c;
    st.list = c;
    st.overlayOrder = &overlayOrder;
    Walk(c->rectTransform(), st, true, changed);
  }
  auto before = [](Canvas* a, Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->sequence() < b->sequence();
  };
  // Sorts nested canvases in among the roots: one with sortingOrder 5 draws after a root with 0,
  // and equal orders fall back to sequence().
  for (size_t i = 1; i < overlayOrder.size(); ++i)
    for (size_t j = i; j > 0 && before(overlayOrder[j], overlayOrder[j - 1]); --j) std::swap(overlayOrder[j], overlayOrder[j - 1]);
  return changed;
}

}  // namespace zeve

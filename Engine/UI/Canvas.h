#pragma once
// Canvas: the root of an interface tree, or a nested canvas that sorts its subtree on its own.
//
//   ScreenSpaceOverlay  drawn over the world after every camera. Its space is the screen seen
//                       at the reference resolution (1920×1080): scale factor = the screen's
//                       fit to the reference (width and height mixed by matchWidthOrHeight,
//                       0 width, 1 height) × the interface scale (UISystem::SetInterfaceScale)
//                       when useInterfaceScale is set.
//   WorldSpace          a rectangle in the world at the object's transform, sizeDelta canvas
//                       units big, worldUnitsPerUnit world units per canvas unit; drawn by the
//                       WorldCanvasRenderer on the same object (sorting layer and order).
// Overlay canvases draw by sortingOrder (then the order they were enabled); a nested canvas with
// overrideSorting takes its subtree out of its parent's order and sorts it the same way.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "Engine/Core/EnabledRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/UIBehaviour.h"
#include "Engine/UI/UIMath.h"

namespace zeve {

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
NLOHMANN_JSON_SERIALIZE_ENUM(RenderMode, {{RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
                                          {RenderMode::WorldSpace, "WorldSpace"}})

class Canvas : public UIBehaviour {
 public:
  static constexpr float kReferenceWidth = 1920, kReferenceHeight = 1080;

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  bool overrideSorting = false;  // nested canvases only
  float matchWidthOrHeight = 0.5f;
  bool useInterfaceScale = true;
  float worldUnitsPerUnit = 0.01f;  // world canvases
  ZEVE_FIELDS(renderMode, sortingOrder, overrideSorting, matchWidthOrHeight, useInterfaceScale, worldUnitsPerUnit)

  Canvas();
  ~Canvas() override;
  void OnEnable() override;
  void OnDisable() override;

  bool isRootCanvas() const { return isRoot_; }
  // Screen pixels per canvas unit (overlay canvases).
  float scaleFactor() const { return scaleFactor_; }
  // Canvas space → screen pixels (y down), for the last layout.
  const Affine2& toScreen() const { return toScreen_; }
  const Affine2& fromScreen() const { return fromScreen_; }
  // Objects in draw order, as of the last layout (this canvas's own list). Handles, because the
  // event system hit-tests this list on the next frame, after that frame's destroys.
  const std::vector<Ref<class RectTransform>>& drawList() const { return drawList_; }
  std::uint64_t sequence() const { return sequence_; }

  // Every enabled canvas.
  static const std::vector<Canvas*>& All();

 protected:
  void AttachTo(RectTransform& rt) override;
  void DetachFrom(RectTransform& rt) override;

 private:
  friend class UITree;
  friend class UITreeAccess;
  friend class UICanvasMapping;
  friend class UISystem;
  bool isRoot_ = true;
  float scaleFactor_ = 1;
  Affine2 toScreen_, fromScreen_;
  std::vector<Ref<RectTransform>> drawList_;
  std::uint64_t sequence_ = 0;
  RegistrySlot listed_;
};

}  // namespace zeve

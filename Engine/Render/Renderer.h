#pragma once
// Renderer: base of everything drawn in the world (sprites, world text, particles). It holds the
// sorting layer and order, and keeps itself in the list the frame renderer draws while it is
// enabled on an active object. Subclasses that override OnEnable/OnDisable call these first.
//
// Draw order: sorting layer (Data/Settings/SortingLayers.json), then sortingOrder, then the
// farther z first, then the order renderers were first enabled.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/EnabledRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Render/RenderView.h"
#include "Engine/Render/SpriteMask.h"

namespace zeve {
class DrawHash;
}

namespace zeve {

class Renderer : public Behaviour {
 public:
  int sortingOrder = 0;
  // VisibleOutsideMask: the sprite masks hide this renderer where they are opaque.
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

  ~Renderer() override;
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(const std::string& name);
  int sortingLayerIndex() const { return sortingLayerIndex_; }
  std::uint64_t sequence() const { return sequence_; }

  // Draws for one camera. Called only while enabled on an active object.
  virtual void Render(const RenderView& view) = 0;
  // Render, with the sprite masks applied when the renderer interacts with them. The frame
  // draws every renderer through this.
  void Draw(const RenderView& view);
  // Adds everything that decides this renderer's pixels (FrameChanges compares frames by it).
  // Subclasses add their own state after calling this.
  virtual void HashDrawState(DrawHash& hash) const;
  // Frames in a row this renderer's draw state stayed the same (FrameChanges counts them).
  std::uint32_t unchangedFrames() const { return unchangedFrames_; }
  std::uint64_t drawHash() const { return drawHash_; }
  void NoteDrawHash(std::uint64_t hash) {
    unchangedFrames_ = hash == drawHash_ ? unchangedFrames_ + 1 : 0;
    drawHash_ = hash;
  }

  // Enabled renderers on active objects, in no particular order.
  static const std::vector<Renderer*>& All();
  // Times the pictures that draw a renderer outside the masks were made (tests, diagnosis).
  static std::uint64_t MaskPicturesMade();

  void Deserialize(const nlohmann::json& fields) override;
  static bool ZeveListFields(std::vector<std::string>& names) {
    names.insert(names.end(), {"sortingLayerName", "sortingOrder", "maskInteraction"});
    return true;
  }
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string sortingLayerName_ = "Default";
  int sortingLayerIndex_ = -1;  // resolved on first enable
  std::uint64_t sequence_ = 0;
  RegistrySlot listed_;
  std::uint64_t drawHash_ = 0;
  std::uint32_t unchangedFrames_ = 0;
};

}  // namespace zeve

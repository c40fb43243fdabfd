/*
 * Keeps each enabled renderer in one shared list and turns its sorting layer name into an index,
 * which Deserialize leaves for OnEnable to do. HashDrawState gathers the state that all renderers
 * share, and subclasses extend it.
 */
#include "Engine/Render/Renderer.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/DrawHash.h"
#include "Engine/Render/SortingLayers.h"

namespace zeve {
namespace {
using Renderers = EnabledRegistry<Renderer, RegistryOrder::Unordered>;
// The count orders renderers of equal depth.
struct Sequence {
  std::uint64_t last = 0;
  void Reset() { last = 0; }
};
std::uint64_t NextSequence() { return ++EngineState::Of<Sequence>().last; }
}  // namespace

const std::vector<Renderer*>& Renderer::All() { return Renderers::Shared().items(); }

// Subclass parts are already destroyed here, so only this class's step runs; it takes the pointer
// out of the shared list before the object is gone.
Renderer::~Renderer() { Renderer::OnDisable(); }

void Renderer::SetSortingLayerName(const std::string& name) {
  // An equal name still goes through while the index is -1, so a call before the first enable
  // resolves it at once.
  if (name == sortingLayerName_ && sortingLayerIndex_ >= 0) return;
  sortingLayerName_ = name;
  sortingLayerIndex_ = SortingLayers::IndexOf(name);
}

void Renderer::Deserialize(const nlohmann::json& fields) {
  std::string layer = sortingLayerName_;
  ReadField(fields, "sortingLayerName", layer);
  sortingLayerName_ = layer;
  sortingLayerIndex_ = -1;
  ReadField(fields, "sortingOrder", sortingOrder);
  ReadField(fields, "maskInteraction", maskInteraction);
}

void Renderer::HashDrawState(DrawHash& h) const {
  const Transform& t = transform();
  h.Add(this);
  h.Add(sortingLayerIndex_);
  h.Add(sortingOrder);
  h.Add(gameObject().layer);
  h.Add(t.position());
  h.Add(t.lossyScale());
  h.Add(t.rotationZ());
  h.Add(maskInteraction);
  // A mask placed, moved or removed changes what this renderer shows.
  if (maskInteraction != SpriteMaskInteraction::None)
    for (const SpriteMask* mask : SpriteMask::All()) {
      const Transform& at = mask->transform();
      h.Add(mask->sprite);
      h.Add(mask->flipX);
      h.Add(at.position());
      h.Add(at.lossyScale());
      h.Add(at.rotationZ());
    }
}

void Renderer::OnEnable() {
  if (sortingLayerIndex_ < 0) sortingLayerIndex_ = SortingLayers::IndexOf(sortingLayerName_);
  // Kept through later disables, so enabling again does not move a renderer among others of equal
  // depth. 0 means not numbered yet, as NextSequence starts at 1.
  if (sequence_ == 0) sequence_ = NextSequence();
  Renderers::Shared().Add(this, listed_);
}

void Renderer::OnDisable() { Renderers::Shared().Remove(listed_); }

}  // namespace zeve

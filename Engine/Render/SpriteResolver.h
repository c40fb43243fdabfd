#pragma once
// SpriteResolver: shows on its object's SpriteRenderer the sprite of `category` and the current
// label from a sprite library, optionally recoloured. Swapping the library (a new look) keeps
// the label, so a figure changes clothes mid-step; a clip with labels (see Clip) moves the label.
// A missing library, category or label draws nothing on that layer. Designer field: "category".
// Setting the same label again costs a compare; nothing here allocates once labels are short.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/Render/RecolorPalette.h"
#include "Engine/Render/SpriteLibrary.h"
#include "Engine/Render/SpriteRenderer.h"

namespace zeve {

class SpriteResolver : public Component {
 public:
  std::string category;
  ZEVE_FIELDS(category)

  const SpriteLibrary* library() const { return library_; }
  const std::string& label() const { return label_; }
  // The library to draw from (null: the layer is empty); the sprite follows at once.
  void SetLibrary(const SpriteLibrary* library);
  // Colours the layer is drawn in; null or empty: its own colours. The palette is borrowed and
  // must outlive its use here (palettes live on data assets).
  void SetPalette(const RecolorPalette* palette);
  void SetLabel(const std::string& label);
  // Resolves again (after the renderer was swapped or the library's content changed).
  void Refresh();

 private:
  SpriteRenderer* Target();
  const SpriteLibrary* library_ = nullptr;
  const RecolorPalette* palette_ = nullptr;
  std::string label_;
  Ref<SpriteRenderer> target_;
};

}  // namespace zeve

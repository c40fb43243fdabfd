#pragma once
// SpriteMask: a picture whose opaque part hides the renderers that are drawn "visible outside
// masks" (a window's mask cuts its hole in the wall, and the backdrop shows through). The mask
// itself is never seen. It stands at its transform like a sprite (pivot, scale, rotation).
// Designer fields: "sprite" (an asset path; null hides nothing), "flipX".
// Masks hide whatever they overlap of those renderers, whatever their layer.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/EnabledRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Render/Sprite.h"

namespace zeve {

enum class SpriteMaskInteraction { None, VisibleOutsideMask };
NLOHMANN_JSON_SERIALIZE_ENUM(SpriteMaskInteraction, {{SpriteMaskInteraction::None, "None"},
                                                     {SpriteMaskInteraction::VisibleOutsideMask, "VisibleOutsideMask"}})

class SpriteMask : public Behaviour {
 public:
  const Sprite* sprite = nullptr;
  bool flipX = false;
  ZEVE_FIELDS(sprite, flipX)

  ~SpriteMask() override;
  void OnEnable() override;
  void OnDisable() override;

  // Enabled masks on active objects, in no particular order.
  static const std::vector<SpriteMask*>& All();

 private:
  RegistrySlot listed_;
};

}  // namespace zeve

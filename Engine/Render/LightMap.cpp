#include "Engine/Render/LightMap.h"

namespace zeve {
bool LightMap::HasLights(const Camera&) { return false; }
void LightMap::Apply(const Camera&, const RenderView&) {}
void LightMap::Release(RenderDevice&) {}
}  // namespace zeve

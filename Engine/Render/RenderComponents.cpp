// The drawing components scene files may name. The engine library is linked piecemeal, so
// Graphics::Init calls RegisterRenderComponents to make sure this file (and its registrations)
// is part of every program that draws or runs headless.
#include "Engine/Core/ComponentFactory.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light2D.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/SpriteMask.h"
#include "Engine/Render/SpriteResolver.h"
#include "Engine/Render/TextRenderer.h"

namespace zeve {

ZEVE_REGISTER_COMPONENT(Camera);
ZEVE_REGISTER_COMPONENT(SpriteRenderer);
ZEVE_REGISTER_COMPONENT(SpriteResolver);
ZEVE_REGISTER_COMPONENT(SpriteMask);
ZEVE_REGISTER_COMPONENT(TextRenderer);
ZEVE_REGISTER_COMPONENT(ParticleSystem);
ZEVE_REGISTER_COMPONENT(Light2D);

namespace detail {
void RegisterRenderComponents() {}
}  // namespace detail

}  // namespace zeve

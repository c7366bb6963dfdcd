/*
 * Registers the five render components, from ShapeRenderer to Animator, with the content types
 * passed in, through a single call that holds no state of its own.
 */
#include "engine/render/RenderTypes.h"

#include "engine/content/ContentTypes.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SeaSurface.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SkyGradient.h"

namespace engine {

void RegisterRenderTypes(ContentTypes& types) {
    types.AddComponent<ShapeRenderer>();
    types.AddComponent<SeaSurface>();
    types.AddComponent<SkyGradient>();
    types.AddComponent<ParticleSystem>();
    types.AddComponent<Animator>();
}

}  // namespace engine

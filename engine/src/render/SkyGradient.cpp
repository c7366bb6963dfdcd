/*
 * Exposes the sky, fog and light settings as named fields, and keeps the component listed in its
 * scene's RenderWorld for as long as it is enabled.
 */
#include "engine/render/SkyGradient.h"

#include "engine/Scene.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void SkyGradient::DeclareFields(Fields& f) {
    f("topColor", topColor);
    f("horizonColor", horizonColor);
    f("fogColor", fogColor);
    f("fogDensity", fogDensity);
    f("lightDirection", lightDirection);
    f("lightColor", lightColor);
    f("ambientColor", ambientColor);
}

void SkyGradient::OnEnabled() {
    RenderWorld::For(scene()).Add(*this);
}

void SkyGradient::OnDisabled() {
    // A scene may have no RenderWorld by now, and then there is no list to leave.
    if (auto* world = scene().GetSystem<RenderWorld>()) world->Remove(*this);
}

}  // namespace engine

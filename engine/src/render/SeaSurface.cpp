#include "engine/render/SeaSurface.h"

#include <cmath>
#include <numbers>

#include "engine/Scene.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void SeaSurface::DeclareFields(Fields& f) {
    f("size", size);
    f("deepColor", deepColor);
    f("shallowColor", shallowColor);
    f("waveHeight", waveHeight);
    f("waveLength", waveLength);
    f("waveSpeed", waveSpeed);
}

float SeaSurface::HeightAt(Vec2 worldXZ, double seconds) const {
    if (waveLength <= 0) return 0;
    // Two trains crossing at an angle, the second shorter and quicker, so the swell never
    // looks like a washboard. The sea shader in the app computes the same sum.
    const float k = 2 * std::numbers::pi_v<float> / waveLength;
    const float t = static_cast<float>(std::fmod(seconds, 3600.0));
    float main = std::sin(k * (0.8f * worldXZ.x + 0.6f * worldXZ.y) - k * waveSpeed * t);
    float cross =
        std::sin(1.7f * k * (-0.5f * worldXZ.x + 0.87f * worldXZ.y) - 1.3f * k * waveSpeed * t);
    return waveHeight * (0.65f * main + 0.35f * cross);
}

void SeaSurface::OnEnabled() {
    RenderWorld::For(scene()).Add(*this);
}

void SeaSurface::OnDisabled() {
    if (auto* world = scene().GetSystem<RenderWorld>()) world->Remove(*this);
}

}  // namespace engine

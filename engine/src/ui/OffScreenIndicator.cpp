/*
 * Marks a point near its node for an indicator renderer, which reads it through a handle at layout
 * time. It shows only after Init and while attached, visible and enabled.
 */
#include "engine/ui/OffScreenIndicator.h"

#include "engine/Node.h"
#include "engine/ui/IndicatorRenderer.h"

namespace engine {

void OffScreenIndicator::DeclareFields(Fields& f) {
    f("kind", kind);
    f("icon", icon);
    f("color", color);
    f("size", size);
    f("offset", offset);
}

void OffScreenIndicator::DeclareOperations(Operations& ops) {
    ops("Init", &OffScreenIndicator::Init);
    ops("SetVisible", &OffScreenIndicator::SetVisible);
}

void OffScreenIndicator::AttachTo(IndicatorRenderer& renderer) {
    // Leaving the old renderer first keeps the indicator in one list, so it is not drawn twice.
    if (IndicatorRenderer* previous = renderer_.Get()) previous->Detach(*this);
    renderer_ = renderer;
    renderer.Attach(*this);
}

void OffScreenIndicator::Init() {
    initialised_ = true;
    visible_ = true;
}

bool OffScreenIndicator::IsShown() const {
    return initialised_ && visible_ && renderer_ && IsActiveAndEnabled();
}

Vec3 OffScreenIndicator::MarkedPoint() const {
    // The offset is added as it is and does not turn with the node.
    return node().Position() + offset;
}

void OffScreenIndicator::OnDestroyed() {
    if (IndicatorRenderer* renderer = renderer_.Get()) renderer->Detach(*this);
}

}  // namespace engine

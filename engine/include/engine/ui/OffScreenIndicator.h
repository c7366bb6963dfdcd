#pragma once
// One screen marker of a scene object: drawn over it while the main camera shows it
// (onScreen), or at the screen's edge pointing toward it while it is out of view (offScreen).
// A marker draws only once it is attached to a renderer, initialised and visible; an object
// wanting both kinds carries one of each.

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Icon.h"

namespace engine {

class IndicatorRenderer;

enum class IndicatorKind { OnScreen = 0, OffScreen = 1 };

template <>
struct EnumNames<IndicatorKind> {
    static constexpr EnumEntry entries[] = {{0, "onScreen"}, {1, "offScreen"}};
};

class OffScreenIndicator : public Component {
    GUNWALE_COMPONENT(OffScreenIndicator)

    IndicatorKind kind = IndicatorKind::OnScreen;
    // An edge marker's icon should point up: it is turned to point toward the object.
    Icon icon = Icon::circle;
    Color color;
    Vec2 size{48, 48};  // canvas pixels
    // From the node to the point marked, in world units (above a ship rather than at its keel).
    Vec3 offset{0, 0, 0};

    void DeclareFields(Fields& f) override;
    void DeclareOperations(Operations& ops) override;

    void AttachTo(IndicatorRenderer& renderer);
    // Readies the marker to be drawn, shown.
    void Init();
    void SetVisible(bool visible) { visible_ = visible; }

    // Attached, initialised, visible and live.
    bool IsShown() const;
    Vec3 MarkedPoint() const;

protected:
    void OnDestroyed() override;

private:
    Handle<IndicatorRenderer> renderer_;
    bool initialised_ = false;
    bool visible_ = false;
};

}  // namespace engine

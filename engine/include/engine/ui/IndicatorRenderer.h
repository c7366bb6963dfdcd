#pragma once
// The one renderer of screen markers (OffScreenIndicator.h): it keeps the markers attached to
// it and lays them out on its canvas each frame, as the main camera of the render world shows
// their objects. The app's UI pass draws the layout where the renderer's object stands in the
// UI's drawing order; headless runs and tests read the same layout.
//
// An edge marker sits on the canvas's border, `edgeMargin` pixels in, on the line from the
// canvas centre toward its object (for an object behind the camera, toward where it would
// be), turned so that an icon pointing up points along that line.

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Icon.h"

namespace engine {

class OffScreenIndicator;

struct IndicatorMark {
    Vec2 centre{0, 0};  // canvas pixels
    Vec2 size{0, 0};
    float degrees = 0;  // counter-clockwise from pointing up
    Color color;
    Icon icon = Icon::none;
    bool atEdge = false;
};

class IndicatorRenderer : public Component {
    GUNWALE_COMPONENT(IndicatorRenderer)

    bool visible = true;  // hides every marker at once
    float edgeMargin = 40;

    void DeclareFields(Fields& f) override;
    void DeclareOperations(Operations& ops) override;

    void SetVisible(bool value) { visible = value; }
    void Attach(OffScreenIndicator& indicator);
    void Detach(OffScreenIndicator& indicator);

    // Replaces `marks` with what should be drawn now; nothing while hidden, off every canvas,
    // or with no main camera. Reuses the list's storage.
    void Layout(std::vector<IndicatorMark>& marks) const;

private:
    std::vector<Handle<OffScreenIndicator>> indicators_;
};

}  // namespace engine

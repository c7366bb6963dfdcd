#pragma once
// Which layers may touch: a pair of colliders forms only when their filter groups allow it
// and their layers are allowed to meet. Bullets on a layer of their own that does not meet
// itself never pair with each other, which keeps a thousand shots in flight cheap.

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <cstdint>

namespace engine::detail {

class LayerFilter : public btOverlapFilterCallback {
public:
    static constexpr int kLayers = 32;

    LayerFilter() {
        for (uint32_t& mask : masks_)
            mask = ~0u;
    }

    bool Meet(int a, int b) const {
        if (a < 0 || b < 0 || a >= kLayers || b >= kLayers) return true;
        return (masks_[a] >> b) & 1u;
    }
    void SetMeet(int a, int b, bool meet) {
        if (a < 0 || b < 0 || a >= kLayers || b >= kLayers) return;
        Set(a, b, meet);
        Set(b, a, meet);
    }

    bool needBroadphaseCollision(btBroadphaseProxy* first,
                                 btBroadphaseProxy* second) const override;

private:
    void Set(int a, int b, bool meet) {
        masks_[a] = meet ? masks_[a] | (1u << b) : masks_[a] & ~(1u << b);
    }
    uint32_t masks_[kLayers];
};

}  // namespace engine::detail

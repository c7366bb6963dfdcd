#pragma once
// The colliders a swept mover may touch, filed by their bounds in a hashed grid of cubes, so
// a mover looks only at those near its path. Rebuilt whole when any of them moved, came or
// went; a few colliders too large for the grid are kept on a list every mover looks at.

#include <cstdint>
#include <vector>

#include <LinearMath/btVector3.h>

namespace engine::detail {

struct ColliderState;

class ColliderGrid {
public:
    static constexpr btScalar kCellSize = 8;
    // A collider or a query that spans more cells than this skips the grid.
    static constexpr int kMostCells = 27;

    void Rebuild(const std::vector<ColliderState*>& colliders);

    // Calls `visit` once for every filed collider whose bounds meet the box [low, high].
    template <class Visit>
    void ForEachNear(const btVector3& low, const btVector3& high, Visit visit);

private:
    struct Cell {
        int x, y, z;
    };
    struct Filed {
        ColliderState* collider;
        btVector3 low, high;
        uint32_t lastVisit;
    };

    static Cell CellOf(const btVector3& point);
    uint32_t BucketOf(int x, int y, int z) const;
    template <class Each>
    static void ForCells(const Cell& low, const Cell& high, Each each);
    // Whether the collider filed at `index` meets the box and was not met yet in this query.
    bool Meets(uint32_t index, const btVector3& low, const btVector3& high);

    std::vector<Filed> filed_;
    std::vector<uint32_t> large_;  // indices into filed_
    // The grid's entries by bucket: bucket b holds entries_[starts_[b] .. starts_[b + 1]).
    std::vector<uint32_t> starts_;
    std::vector<uint32_t> entries_;
    std::vector<std::pair<uint32_t, uint32_t>> pending_;  // (bucket, index) while building
    uint32_t bucketMask_ = 0;
    uint32_t visit_ = 0;
};

template <class Each>
void ColliderGrid::ForCells(const Cell& low, const Cell& high, Each each) {
    for (int x = low.x; x <= high.x; ++x) {
        for (int y = low.y; y <= high.y; ++y) {
            for (int z = low.z; z <= high.z; ++z)
                each(x, y, z);
        }
    }
}

template <class Visit>
void ColliderGrid::ForEachNear(const btVector3& low, const btVector3& high, Visit visit) {
    if (++visit_ == 0) {  // wrapped: no collider may look visited already
        for (Filed& filed : filed_)
            filed.lastVisit = 0;
        visit_ = 1;
    }
    for (uint32_t index : large_) {
        if (Meets(index, low, high)) visit(*filed_[index].collider);
    }
    if (entries_.empty()) return;
    const Cell from = CellOf(low), to = CellOf(high);
    if (int64_t(to.x - from.x + 1) * (to.y - from.y + 1) * (to.z - from.z + 1) > kMostCells) {
        // A long leap: looking at every collider beats walking the cells.
        for (uint32_t index = 0; index < filed_.size(); ++index) {
            if (Meets(index, low, high)) visit(*filed_[index].collider);
        }
        return;
    }
    ForCells(from, to, [&](int x, int y, int z) {
        uint32_t bucket = BucketOf(x, y, z);
        for (uint32_t i = starts_[bucket]; i < starts_[bucket + 1]; ++i) {
            if (Meets(entries_[i], low, high)) visit(*filed_[entries_[i]].collider);
        }
    });
}

}  // namespace engine::detail

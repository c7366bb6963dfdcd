#include "ColliderGrid.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <LinearMath/btAabbUtil2.h>

#include "ColliderState.h"

namespace engine::detail {

namespace {

// Cells far from the origin share buckets by wrapping; this keeps the cell arithmetic in range.
constexpr btScalar kFarthestCell = 1 << 20;

}  // namespace

ColliderGrid::Cell ColliderGrid::CellOf(const btVector3& point) {
    auto cell = [](btScalar v) {
        // Truncation rounded down, which std::floor would do through a library call.
        btScalar scaled = std::clamp(v * (1 / kCellSize), -kFarthestCell, kFarthestCell);
        int index = static_cast<int>(scaled);
        return index - (scaled < static_cast<btScalar>(index));
    };
    return {cell(point.x()), cell(point.y()), cell(point.z())};
}

uint32_t ColliderGrid::BucketOf(int x, int y, int z) const {
    uint32_t hash = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
                    static_cast<uint32_t>(z) * 83492791u;
    return hash & bucketMask_;
}

void ColliderGrid::Rebuild(const std::vector<ColliderState*>& colliders) {
    filed_.clear();
    large_.clear();
    pending_.clear();
    for (ColliderState* collider : colliders) {
        if (!collider->live || collider->swept) continue;
        const btBroadphaseProxy* proxy = collider->query.getBroadphaseHandle();
        filed_.push_back({collider, proxy->m_aabbMin, proxy->m_aabbMax, 0});
    }
    // Twice as many buckets as cells in use keeps most buckets to one cell.
    size_t cellsInUse = 0;
    for (const Filed& filed : filed_) {
        Cell low = CellOf(filed.low), high = CellOf(filed.high);
        cellsInUse +=
            static_cast<size_t>(high.x - low.x + 1) * (high.y - low.y + 1) * (high.z - low.z + 1);
    }
    uint32_t buckets = 64;
    while (buckets < 2 * std::min<size_t>(cellsInUse, filed_.size() * kMostCells))
        buckets *= 2;
    bucketMask_ = buckets - 1;

    for (uint32_t index = 0; index < filed_.size(); ++index) {
        Cell low = CellOf(filed_[index].low), high = CellOf(filed_[index].high);
        int64_t cells = int64_t(high.x - low.x + 1) * (high.y - low.y + 1) * (high.z - low.z + 1);
        if (cells > kMostCells) {
            large_.push_back(index);
            continue;
        }
        ForCells(low, high,
                 [&](int x, int y, int z) { pending_.emplace_back(BucketOf(x, y, z), index); });
    }
    // Counting sort by bucket.
    starts_.assign(buckets + 1, 0);
    for (const auto& [bucket, index] : pending_)
        ++starts_[bucket + 1];
    for (uint32_t b = 0; b < buckets; ++b)
        starts_[b + 1] += starts_[b];
    entries_.resize(pending_.size());
    for (const auto& [bucket, index] : pending_)
        entries_[starts_[bucket]++] = index;
    // Each start moved to the next bucket's; shift them back.
    for (uint32_t b = buckets; b > 0; --b)
        starts_[b] = starts_[b - 1];
    starts_[0] = 0;
}

bool ColliderGrid::Meets(uint32_t index, const btVector3& low, const btVector3& high) {
    Filed& filed = filed_[index];
    if (filed.lastVisit == visit_) return false;  // met already in another cell
    filed.lastVisit = visit_;
    return TestAabbAgainstAabb2(low, high, filed.low, filed.high);
}

}  // namespace engine::detail

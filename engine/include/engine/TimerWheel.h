#pragma once
// The seconds waits that count against one clock, filed by the instant they fall due.
//
// A ring of buckets, each a 64th of a second wide, holds the waits due within the next eight
// seconds; later ones wait in a heap and move into the ring as it comes round to them. Waits
// leave in the order of their instant, ties in the order they were filed, as from one heap of
// all of them; but filing and taking one costs a link and an unlink instead of two heap walks,
// because waits begun in the same frame for the same time arrive already in order. A bucket is
// a list through one shared block of entries, so once the block has reached the most waits
// ever pending nothing more is taken from the heap.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/Routine.h"

namespace engine::detail {

class TimerWheel {
public:
    struct Timer {
        double wake;
        uint64_t order;  // rises with every timer filed, on any clock
        RoutineId id;
    };

    TimerWheel();

    void Add(Timer timer);
    // Appends the ids of every timer due by `limit`, earliest first, and forgets them.
    void TakeDue(double limit, std::vector<RoutineId>& due);
    // Forgets the timers of routines that are gone; keeps the order of the others.
    template <class Gone>
    void DropIf(Gone gone);

    size_t Size() const { return nearCount_ + far_.size(); }

private:
    static constexpr int kBuckets = 512;             // a power of two
    static constexpr double kBucketsPerSecond = 64;  // a power of two, so keys round exactly
    static constexpr uint32_t kNone = UINT32_MAX;

    struct Entry {
        Timer timer;
        uint32_t next = kNone;
    };
    struct Bucket {
        uint32_t head = kNone, tail = kNone;
        bool sorted = true;
    };

    static int64_t KeyOf(double wake);
    void File(Timer timer, int64_t key);
    uint32_t NewEntry(Timer timer);
    void PullIntoRing();
    void Sort(Bucket& bucket);
    void TakeBucket(Bucket& bucket, double limit, std::vector<RoutineId>& due);

    std::vector<Bucket> ring_;
    std::vector<Entry> entries_;  // the ring's, linked from their buckets or from free_
    uint32_t free_ = kNone;
    std::vector<uint32_t> sorting_;  // as large as entries_, so sorting takes no memory
    std::vector<Timer> far_;         // a min-heap on (wake, order)
    // Every timer in the ring has a key in [cursor_, cursor_ + kBuckets).
    int64_t cursor_ = 0;
    size_t nearCount_ = 0;
};

inline bool Earlier(const TimerWheel::Timer& a, const TimerWheel::Timer& b) {
    return a.wake != b.wake ? a.wake < b.wake : a.order < b.order;
}

template <class Gone>
void TimerWheel::DropIf(Gone gone) {
    for (Bucket& bucket : ring_) {
        uint32_t* link = &bucket.head;
        uint32_t last = kNone;
        while (*link != kNone) {
            Entry& entry = entries_[*link];
            if (gone(entry.timer.id)) {
                uint32_t dropped = *link;
                *link = entry.next;
                entry.next = free_;
                free_ = dropped;
                --nearCount_;
            } else {
                last = *link;
                link = &entry.next;
            }
        }
        bucket.tail = last;
    }
    std::erase_if(far_, [&gone](const Timer& timer) { return gone(timer.id); });
    std::make_heap(far_.begin(), far_.end(),
                   [](const Timer& a, const Timer& b) { return Earlier(b, a); });
}

}  // namespace engine::detail

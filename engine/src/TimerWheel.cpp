#include "engine/TimerWheel.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

// Far beyond any clock a game reaches, and far enough below the integer limit that a key plus
// the ring's width cannot overflow. Timers that never fall due (an infinite wait) sit here.
constexpr int64_t kNeverKey = INT64_MAX / 4;

bool Later(const TimerWheel::Timer& a, const TimerWheel::Timer& b) {
    return Earlier(b, a);
}

}  // namespace

TimerWheel::TimerWheel() : ring_(kBuckets) {}

int64_t TimerWheel::KeyOf(double wake) {
    double slots = std::floor(wake * kBucketsPerSecond);
    if (!(slots < static_cast<double>(kNeverKey))) return kNeverKey;  // NaN too
    if (slots < -static_cast<double>(kNeverKey)) return -kNeverKey;
    return static_cast<int64_t>(slots);
}

void TimerWheel::Add(Timer timer) {
    if (std::isnan(timer.wake)) timer.wake = INFINITY;  // never due, as before
    File(timer, KeyOf(timer.wake));
}

void TimerWheel::File(Timer timer, int64_t key) {
    // A timer already due goes in the earliest bucket, which sorts it before the rest.
    key = std::max(key, cursor_);
    if (key >= cursor_ + kBuckets) {
        far_.push_back(timer);
        std::push_heap(far_.begin(), far_.end(), Later);
        return;
    }
    Bucket& bucket = ring_[static_cast<size_t>(key) & (kBuckets - 1)];
    uint32_t index = NewEntry(timer);
    if (bucket.tail == kNone) {
        bucket.head = index;
    } else {
        if (Earlier(timer, entries_[bucket.tail].timer)) bucket.sorted = false;
        entries_[bucket.tail].next = index;
    }
    bucket.tail = index;
    ++nearCount_;
}

uint32_t TimerWheel::NewEntry(Timer timer) {
    if (free_ != kNone) {
        uint32_t index = free_;
        free_ = entries_[index].next;
        entries_[index] = {timer, kNone};
        return index;
    }
    entries_.push_back({timer, kNone});
    if (sorting_.capacity() < entries_.capacity()) sorting_.reserve(entries_.capacity());
    return static_cast<uint32_t>(entries_.size() - 1);
}

void TimerWheel::PullIntoRing() {
    while (!far_.empty() && KeyOf(far_.front().wake) < cursor_ + kBuckets) {
        std::pop_heap(far_.begin(), far_.end(), Later);
        Timer timer = far_.back();
        far_.pop_back();
        File(timer, KeyOf(timer.wake));
    }
}

void TimerWheel::TakeDue(double limit, std::vector<RoutineId>& due) {
    const int64_t lastKey = std::max(KeyOf(limit), cursor_);
    for (;;) {
        if (nearCount_ == 0) {
            // Nothing in the ring: skip the empty buckets at once.
            int64_t next = far_.empty() ? lastKey : std::min(lastKey, KeyOf(far_.front().wake));
            cursor_ = std::max(cursor_, next);
        }
        PullIntoRing();
        Bucket& bucket = ring_[static_cast<size_t>(cursor_) & (kBuckets - 1)];
        TakeBucket(bucket, limit, due);
        if (cursor_ >= lastKey) return;
        // Every timer left in a bucket before the last one's is due; none is left.
        ++cursor_;
    }
}

void TimerWheel::Sort(Bucket& bucket) {
    sorting_.clear();
    for (uint32_t index = bucket.head; index != kNone; index = entries_[index].next)
        sorting_.push_back(index);
    std::sort(sorting_.begin(), sorting_.end(), [this](uint32_t a, uint32_t b) {
        return Earlier(entries_[a].timer, entries_[b].timer);
    });
    for (size_t i = 0; i + 1 < sorting_.size(); ++i)
        entries_[sorting_[i]].next = sorting_[i + 1];
    entries_[sorting_.back()].next = kNone;
    bucket.head = sorting_.front();
    bucket.tail = sorting_.back();
    bucket.sorted = true;
}

void TimerWheel::TakeBucket(Bucket& bucket, double limit, std::vector<RoutineId>& due) {
    if (bucket.head == kNone) return;
    if (!bucket.sorted) Sort(bucket);
    while (bucket.head != kNone && entries_[bucket.head].timer.wake <= limit) {
        Entry& entry = entries_[bucket.head];
        due.push_back(entry.timer.id);
        uint32_t taken = bucket.head;
        bucket.head = entry.next;
        entry.next = free_;
        free_ = taken;
        --nearCount_;
    }
    if (bucket.head == kNone) bucket.tail = kNone;
}

}  // namespace engine::detail

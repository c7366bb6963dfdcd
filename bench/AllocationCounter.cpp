/*
 * Replaces the global operator new and delete so that each call to new adds one to a process-wide
 * count. The new forms count first, then take the block from malloc or aligned_alloc. While an
 * AllocationWatch is alive, each one also calls AllocationWhileWatched. The cost of a stretch of
 * code is the difference between two HeapAllocations readings; direct malloc calls are not in it.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

namespace {

std::atomic<std::size_t> allocations{0};
// A count rather than a flag, so watches can overlap: when one of two ends, the other still holds.
// All threads share it, so another thread's allocations are reported too.
std::atomic<int> watches{0};

void Count(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (watches.load(std::memory_order_relaxed) > 0) AllocationWhileWatched(size);
}

// operator new must hand out a distinct block even for zero bytes, and on failure give the
// new-handler its chance before throwing.
void* Take(std::size_t size, std::size_t alignment) {
    if (size == 0) size = 1;
    // A handler that returns is taken to have made memory available, so the allocation is tried
    // again; the loop ends with a block or an exception.
    for (;;) {
        void* block = nullptr;
        // malloc already serves alignments up to max_align_t. Above that the size is rounded up:
        // 100 bytes at 64 become (100 + 63) / 64 * 64 = 128.
        if (alignment <= alignof(std::max_align_t)) {
            block = std::malloc(size);
        } else {
            // aligned_alloc wants a size that is a multiple of the alignment.
            block = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
        }
        if (block) return block;
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void* Allocate(std::size_t size, std::size_t alignment) {
    // Counted once, before the attempt, so retries add nothing and a failed request still counts.
    Count(size);
    return Take(size, alignment);
}

void* AllocateNoThrow(std::size_t size, std::size_t alignment) noexcept {
    Count(size);
    // An exception leaving a noexcept function would end the program, so bad_alloc, or whatever a
    // handler throws, becomes null.
    try {
        return Take(size, alignment);
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

std::size_t HeapAllocations() {
    return allocations.load(std::memory_order_relaxed);
}

AllocationWatch::AllocationWatch() {
    watches.fetch_add(1, std::memory_order_relaxed);
}
AllocationWatch::~AllocationWatch() {
    watches.fetch_sub(1, std::memory_order_relaxed);
}

// Kept out of line and visible so a debugger can stop here.
[[gnu::noinline]] void AllocationWhileWatched(std::size_t size) {
    // The empty asm claims to read size and touch memory, so the compiler cannot drop calls to
    // this function as having no effect.
    asm volatile("" : : "r"(size) : "memory");
}

}  // namespace bench

// ---- the replaced global forms --------------------------------------------------------------

namespace {
constexpr std::size_t kPlain = alignof(std::max_align_t);
std::size_t Alignment(std::align_val_t alignment) {
    return static_cast<std::size_t>(alignment);
}
}  // namespace

void* operator new(std::size_t size) {
    return bench::Allocate(size, kPlain);
}
void* operator new[](std::size_t size) {
    return bench::Allocate(size, kPlain);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return bench::AllocateNoThrow(size, kPlain);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return bench::AllocateNoThrow(size, kPlain);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return bench::Allocate(size, Alignment(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return bench::Allocate(size, Alignment(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return bench::AllocateNoThrow(size, Alignment(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return bench::AllocateNoThrow(size, Alignment(alignment));
}

// malloc and aligned_alloc blocks are both released with free, so every delete is the same.
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(block);
}

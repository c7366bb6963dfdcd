/*
 * Recycles memory blocks in power-of-two size classes, each with its own free list. Freed pooled
 * blocks stay on their list for reuse and are not returned to the heap.
 */
#include "engine/FramePool.h"

#include <bit>
#include <new>

namespace engine::FramePool {

namespace {

constexpr std::size_t kSmallestClass = 64;
constexpr std::size_t kClassCount = 8;  // 64 B .. 8 KiB; larger frames use the heap directly

struct FreeBlock {
    FreeBlock* next;
};

FreeBlock* freeLists[kClassCount] = {};
std::size_t heapBlocks = 0;

// 100 bytes round up to 128, giving 7 - 6 = class 1; 8193 round up to 16384, giving 8, past the
// last class, hence -1.
int ClassOf(std::size_t size) {
    std::size_t rounded = std::bit_ceil(size < kSmallestClass ? kSmallestClass : size);
    int index = std::countr_zero(rounded) - std::countr_zero(kSmallestClass);
    return index < static_cast<int>(kClassCount) ? index : -1;
}

}  // namespace

void* Allocate(std::size_t size) {
    int index = ClassOf(size);
    if (index < 0) return ::operator new(size);
    if (FreeBlock* block = freeLists[index]) {
        freeLists[index] = block->next;
        return block;
    }
    ++heapBlocks;
    return ::operator new(kSmallestClass << index);
}

// `size` must equal the one given to Allocate, since it alone selects the list.
void Free(void* block, std::size_t size) {
    int index = ClassOf(size);
    if (index < 0) {
        ::operator delete(block);
        return;
    }
    auto* free = static_cast<FreeBlock*>(block);
    free->next = freeLists[index];
    freeLists[index] = free;
}

std::size_t HeapBlocks() {
    return heapBlocks;
}

}  // namespace engine::FramePool

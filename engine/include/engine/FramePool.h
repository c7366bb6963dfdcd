#pragma once
// Recycled memory blocks for coroutine frames, in power-of-two size classes. Blocks return
// to their class when a routine ends and are handed out again to the next routine, so once a
// game has warmed up, starting routines costs no heap allocation.

#include <cstddef>

namespace engine::FramePool {

void* Allocate(std::size_t size);
void Free(void* block, std::size_t size);

// Blocks taken from the heap so far (for tests and benchmarks).
std::size_t HeapBlocks();

}  // namespace engine::FramePool

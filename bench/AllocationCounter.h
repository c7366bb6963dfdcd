#pragma once
// Counts heap allocations made anywhere in the benchmark binary, so a benchmark can show that
// a steady frame takes nothing from the heap. The counting replaces the global operator new
// and delete; it is linked into the benchmark binary only.

#include <cstddef>

namespace bench {

// Allocations (every form of operator new) since the program began.
std::size_t HeapAllocations();

// While one of these lives, every allocation also calls AllocationWhileWatched, a place to
// break on in a debugger to see who allocates inside the measured part of a benchmark:
//     gdb -ex 'break bench::AllocationWhileWatched' -ex run -ex bt --args gunwale_bench ...
class AllocationWatch {
public:
    AllocationWatch();
    ~AllocationWatch();
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;
};

void AllocationWhileWatched(std::size_t size);

}  // namespace bench

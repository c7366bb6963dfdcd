#pragma once
// SDL, D-Bus and the GL drivers keep some allocations for the life of the process, and a
// driver may be unloaded before the leak check runs, leaving nothing to attribute them to. In
// sanitizer builds, allocations made while one of these is alive are not counted as leaks, so
// the leak check keeps judging the game's own memory. Elsewhere it does nothing.

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace app {

class ForeignAllocations {
public:
#if defined(__SANITIZE_ADDRESS__)
    ForeignAllocations() {
        __lsan_disable();
    }
    ~ForeignAllocations() {
        __lsan_enable();
    }
#else
    ForeignAllocations() {}
#endif
    ForeignAllocations(const ForeignAllocations&) = delete;
    ForeignAllocations& operator=(const ForeignAllocations&) = delete;
};

}  // namespace app

#include "support/allocation_count.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long count = 0;

}  // namespace

long AllocationCount() {
    return count;
}

#ifdef __SANITIZE_ADDRESS__

// The sanitizer keeps its own `new`, and reports each use of it here.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++count;
}

#else

void* operator new(std::size_t size) {
    ++count;
    void* memory = std::malloc(size);
    if (!memory) throw std::bad_alloc();
    return memory;
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif

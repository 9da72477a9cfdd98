#include <cstdint>
#include <future>
#include <mutex>
#include <thread>

#include <dlfcn.h>
#include <gtest/gtest.h>

// This compiler's leak checker takes a heap block of thread-local storage that starts 16 bytes past a page for the
// layout of an older C library, reads the two words before it as a range to scan, and dies as the process ends
// ("Tracer caught signal 11"). The graphics driver keeps such a block on the main thread, and where it lands moves
// with the load of the machine, so GL tests failed now and then after passing. The game's sanitized build tells the
// leak checker not to follow thread-local storage through the loader; this test puts a block exactly there and
// leaves its thread alive at the exit, where the leak checker looks.
TEST(LeakChecker, SurvivesAThreadLocalBlockThatStartsJustPastAPage) {
#ifndef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "Only the build with the leak checker shows it";
#endif
    void* library = dlopen(THREAD_LOCAL_BLOCK, RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto block = reinterpret_cast<char* (*)()>(dlsym(library, "ThreadLocalBlock"));
    ASSERT_NE(block, nullptr);

    // Each new thread takes its block from the heap; one of them lands where the fault needs it, and stays.
    static std::mutex park;
    park.lock();
    for (int attempt = 0; attempt < 20000; ++attempt) {
        std::promise<bool> landed;
        std::thread thread([&] {
            const bool there = reinterpret_cast<std::uintptr_t>(block()) % 4096 == 16;
            landed.set_value(there);
            if (there) park.lock();
        });
        if (landed.get_future().get()) {
            thread.detach();
            return;
        }
        thread.join();
    }
    FAIL() << "No block landed 16 bytes past a page";
}

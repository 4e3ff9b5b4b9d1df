// The sanitizer build's run-time options keep LeakSanitizer whole when a dynamic TLS block
// starts 16 bytes past a page boundary (cmake/SanitizerOptions.cpp). CTest runs this with
// max_redzone=16 added to ASAN_OPTIONS: the allocator then starts every large chunk 16 bytes
// past a page, this thread's block among them. Without intercept_tls_get_addr=0 the leak
// check's tracer dies on it ("Tracer caught signal 11") and the program ends with a failure.
#include <condition_variable>
#include <cstdint>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <mutex>
#include <sanitizer/lsan_interface.h>
#include <thread>

TEST(DynamicTls, ABlockSixteenBytesPastAPageLeavesTheLeakCheckWhole) {
    void* module = dlopen(DRILLYARD_LARGE_TLS_MODULE, RTLD_NOW);
    ASSERT_NE(module, nullptr) << dlerror();
    const auto block = reinterpret_cast<char* (*)()>(dlsym(module, "dy_large_tls_block"));
    ASSERT_NE(block, nullptr) << dlerror();

    std::mutex m;
    std::condition_variable cv;
    bool placed = false, checked = false;
    std::uintptr_t at = 0;
    // The leak check scans the blocks of the threads alive while it runs.
    std::thread holder([&] {
        char* mine = block(); // the first use: glibc allocates this thread's block now
        mine[0] = 1;
        std::unique_lock lock(m);
        at = reinterpret_cast<std::uintptr_t>(mine);
        placed = true;
        cv.notify_all();
        cv.wait(lock, [&] { return checked; });
    });
    {
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return placed; });
    }
    EXPECT_EQ(at % 4096, 16u) << "the block is not where the runtime misreads it: run with "
                                 "ASAN_OPTIONS=max_redzone=16";
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
    {
        std::lock_guard lock(m);
        checked = true;
    }
    cv.notify_all();
    holder.join();
    dlclose(module);
}

// The sanitizer build's run-time options keep LeakSanitizer whole when a dynamic TLS block
// starts 16 bytes past a page boundary (cmake/SanitizerOptions.cpp). A thread places its
// block there: AddressSanitizer gives a chunk of up to 48 bytes a 64-byte slot and starts it 16
// bytes into the slot, and every 64th slot starts a page. CTest runs this without quarantine
// (quarantine_size_mb=0, thread_local_quarantine_size_kb=0 added to ASAN_OPTIONS), so the
// chunk freed last is the next one of its size. Without intercept_tls_get_addr=0 the leak
// check's tracer dies on that block ("Tracer caught signal 11") and the program ends with a
// failure.
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <mutex>
#include <sanitizer/lsan_interface.h>
#include <string_view>
#include <thread>
#include <vector>

namespace dynamic_tls_test {

constexpr std::size_t kTlsBlockSize = 48; // tls_module.cpp's variable
constexpr std::uintptr_t kPage = 4096;

// Takes chunks of the block's size until one starts 16 bytes past a page, frees that one and
// returns the others, to be freed once the block is made.
std::vector<void*> freeAChunkSixteenBytesPastAPage() {
    std::vector<void*> taken;
    taken.reserve(4 * kPage / 64);
    for (std::size_t i = 0; i < taken.capacity(); ++i) {
        void* chunk = std::malloc(kTlsBlockSize);
        if (reinterpret_cast<std::uintptr_t>(chunk) % kPage == 16) {
            std::free(chunk);
            break;
        }
        taken.push_back(chunk);
    }
    return taken;
}

// What CTest adds to ASAN_OPTIONS for this test (tests/CMakeLists.txt).
constexpr const char* kNoQuarantine = "quarantine_size_mb=0:thread_local_quarantine_size_kb=0";

bool quarantineIsOff() {
    const char* options = std::getenv("ASAN_OPTIONS");
    return options && std::string_view(options).find(kNoQuarantine) != std::string_view::npos;
}

} // namespace dynamic_tls_test

using namespace dynamic_tls_test;

TEST(DynamicTls, ABlockSixteenBytesPastAPageLeavesTheLeakCheckWhole) {
    void* module = dlopen(DRILLYARD_TLS_MODULE, RTLD_NOW);
    ASSERT_NE(module, nullptr) << dlerror();
    const auto block = reinterpret_cast<char* (*)()>(dlsym(module, "dy_tls_block"));
    ASSERT_NE(block, nullptr) << dlerror();

    std::mutex m;
    std::condition_variable cv;
    bool placed = false, checked = false;
    std::uintptr_t at = 0; // the block's offset in its page
    // The leak check scans the blocks of the threads alive while it runs.
    std::thread holder([&] {
        const std::vector<void*> taken = freeAChunkSixteenBytesPastAPage();
        // The first use: glibc allocates this thread's block now.
        const std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(block()) % kPage;
        for (void* chunk : taken)
            std::free(chunk);
        std::unique_lock lock(m);
        at = offset;
        placed = true;
        cv.notify_all();
        cv.wait(lock, [&] { return checked; });
    });
    {
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return placed; });
    }
    // Run by hand, without the quarantine off, the freed chunk is seldom the next one taken:
    // there is nothing to check then.
    const bool placeable = quarantineIsOff();
    if (placeable) {
        EXPECT_EQ(at, 16u) << "the block is not where the runtime misreads it";
    }
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
    {
        std::lock_guard lock(m);
        checked = true;
    }
    cv.notify_all();
    holder.join();
    dlclose(module);
    if (!placeable && at != 16)
        GTEST_SKIP() << "the block is not where the runtime misreads it: run with ASAN_OPTIONS="
                     << kNoQuarantine << " (as CTest does)";
}

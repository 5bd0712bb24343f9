// No heap allocation in a frame: neither the module's callbacks nor the
// bench's own per-frame work (step log, clocks, host operations, sound
// device). Every allocation the process makes is counted around runs of
// frames of the real module, at rest and in a busy cockpit.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>

#include "host/runner.h"

#if defined(__SANITIZE_ADDRESS__)
#define ALLOCATION_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ALLOCATION_TEST_SANITIZED 1
#endif
#endif

namespace {

std::atomic<bool> counting{false};
std::atomic<uint64_t> allocations{0};

// With glibc (and no sanitizer, which owns malloc) C allocations are counted
// too: malloc, calloc and realloc from any library, the module included.
#if defined(__GLIBC__) && !defined(ALLOCATION_TEST_SANITIZED)
constexpr bool malloc_counted = true;
#else
constexpr bool malloc_counted = false;
#endif

// Out of line: GCC would otherwise see operator new's malloc meet operator
// delete's free and warn about a mismatch that is ours by design.
[[gnu::noinline]] void release(void* pointer) noexcept { std::free(pointer); }

[[gnu::noinline]] void* allocate(std::size_t size) {
    if (!malloc_counted && counting) ++allocations;
    return std::malloc(size != 0 ? size : 1);
}

[[gnu::noinline]] void* allocate_aligned(std::size_t size, std::align_val_t alignment) {
    if (counting) ++allocations;
    const auto align = static_cast<std::size_t>(alignment);
    return std::aligned_alloc(align, (size + align - 1) / align * align);
}

}  // namespace

#if defined(__GLIBC__) && !defined(ALLOCATION_TEST_SANITIZED)
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);

void* malloc(std::size_t size) {
    if (counting) ++allocations;
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    if (counting) ++allocations;
    return __libc_calloc(count, size);
}
void* realloc(void* pointer, std::size_t size) {
    if (counting) ++allocations;
    return __libc_realloc(pointer, size);
}
}
#endif

void* operator new(std::size_t size) {
    if (void* p = allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* p = allocate_aligned(size, alignment)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    if (void* p = allocate_aligned(size, alignment)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { release(p); }

namespace qerolint::bench {
namespace {

std::string busy_cockpit() {
    std::ifstream in(QEROLINT_BUSY_SCENARIO);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Cockpit {
    std::ostringstream out;
    ScenarioRun run{"cockpit", {QEROLINT_MODULE_PATH, nullptr}, out};

    explicit Cockpit(const std::string& scenario) {
        const FileResult result = run.run(scenario);
        EXPECT_TRUE(result.runnable && result.failed == 0) << out.str();
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            run.host()->begin_step();
            run.host()->run_frame();
            run.host()->end_step();
        }
    }

    uint64_t allocations_in_frames(int count) {
        frames(50);   // the step log reaches its size
        allocations = 0;
        counting = true;
        frames(count);
        counting = false;
        return allocations;
    }
};

TEST(Allocations, TheCounterSeesEveryAllocation) {
    allocations = 0;
    counting = true;
    // Kept in volatile pointers: a compiler may drop a pair it can see through.
    int* volatile object = new int(1);
    delete object;
    void* volatile block = std::malloc(16);
    std::free(block);
    counting = false;
    EXPECT_EQ(allocations, malloc_counted ? 2u : 1u);
}

TEST(Allocations, NoneInAFrameOfACockpitAtRest) {
    Cockpit cockpit("start\nframe 10\n");
    ASSERT_NE(cockpit.run.host(), nullptr);
    EXPECT_EQ(cockpit.allocations_in_frames(400), 0u);
}

TEST(Allocations, NoneInAFrameOfABusyCockpit) {
    Cockpit cockpit(busy_cockpit());
    ASSERT_NE(cockpit.run.host(), nullptr);
    EXPECT_EQ(cockpit.allocations_in_frames(400), 0u);
    // It is busy: the frame asks the host for many values.
    const StepLog& log = cockpit.run.host()->log();
    EXPECT_GT(log.host_call_counts[host_read_token_var], 10u);
}

}  // namespace
}  // namespace qerolint::bench

// A module with one large thread-local variable. Loaded with dlopen, it gets a dynamic TLS
// block in each thread, which glibc allocates with malloc at the thread's first use: at 1 MiB
// a chunk of the sanitizer allocator's own mapping (see dynamic_tls_test.cpp).
extern "C" {
// At most malloc's alignment, so that glibc hands out the chunk as it is.
alignas(16) thread_local char dy_large_tls[1 << 20];
char* dy_large_tls_block() {
    return dy_large_tls;
}
}

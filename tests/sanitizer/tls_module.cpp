// A module with one thread-local variable. Loaded with dlopen, it gets a dynamic TLS block in
// each thread, which glibc allocates with malloc (kTlsBlockSize bytes, see dynamic_tls_test.cpp)
// at the thread's first use.
extern "C" {
// At most malloc's alignment, so that glibc hands out the chunk as it is.
alignas(16) thread_local char dy_tls[48];
char* dy_tls_block() {
    return dy_tls;
}
}

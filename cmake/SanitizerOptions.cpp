// Linked into every program of the sanitizer build (-DDRILLYARD_SANITIZE=ON): the run-time
// options and leak suppressions it needs however it is started (scripts/test, CTest, by
// hand). ASAN_OPTIONS and LSAN_OPTIONS in the environment go over the options flag by flag;
// a suppressions file they name adds to the suppressions here.
//
// intercept_tls_get_addr=0: gcc 12's runtime (the same code up to gcc 13 and LLVM 16) watches
// __tls_get_addr to learn where each dynamic TLS block lies. A block that starts 16 bytes past
// a 4096-byte boundary it takes for one with a glibc 2.19 header and reads the two words before
// it as the block's start and size; there lies the allocator's own chunk header, so
// LeakSanitizer's tracer scans a wild range and dies ("Tracer caught signal 11"), failing a
// test that leaks nothing. Where a block lands depends on the memory layout, so it moves from
// test to test and machine to machine. What is lost is only the runtime's own record of those
// blocks: they are chunks that glibc's loader allocates, and LeakSanitizer takes every chunk
// the loader allocates as a root (use_ld_allocations, its older way for dynamic TLS, on by
// default), so what they hold is no leak.
// tests/sanitizer/dynamic_tls_test.cpp places such a block.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// The suppressions name third-party code only: what it allocates and keeps to the end is its
// own to free. A leak in Drillyard's own code still fails, so no entry names our code.
// - libdbus keeps its connection buffers to the end (Qt's xcb platform talks to the session
//   bus).
// - glibc's locale loading keeps a 40-byte list of locale names made by __argz_add_sep when
//   LOCPATH is set (a locale made with localedef, as CI does).
// Suppressed leaks are not listed at exit (print_suppressions=0): a clean run prints nothing.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:__argz_add_sep\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

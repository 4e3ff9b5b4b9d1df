# Run-time options of the sanitizer build's tests (-DDRILLYARD_SANITIZE=ON). scripts/test
# sources this before that build (which runs the artwork generator) and its tests; CTest, the
# test discovery and the Xvfb runner pass the environment on. Any report ends the program with
# a failing status, so the test fails. Options and leak suppressions every run of that build
# needs, by hand too, are compiled into its programs (cmake/SanitizerOptions.cpp: the
# third-party leaks suppressed, intercept_tls_get_addr=0, and why).
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

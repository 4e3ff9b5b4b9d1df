# Run-time options of the sanitizer build (-DDRILLYARD_SANITIZE=ON). scripts/test sources
# this before that build (which runs the artwork generator) and its tests; CTest, the test
# discovery and the Xvfb runner pass the environment on. Any report ends the program with a
# failing status, so the test fails. Leaks are reported but for those of the third-party
# libraries in lsan.supp. Options every run of that build needs, by hand too, are compiled
# into its programs (cmake/SanitizerOptions.cpp: intercept_tls_get_addr=0, and why).
sanitizer_support="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$sanitizer_support/lsan.supp:print_suppressions=0"
unset sanitizer_support

# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that use the sanitizer build: how it is configured and how the
# sanitizers report. Any report fails the program that made it.
# -O1 and line tables only, as the sanitizers advise: their reports keep file and line, and the
# build takes a third less time than at -O2 with full debug information.
sanitized_configuration=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
                         -DPALTSEBEG_SANITIZE=ON -DPALTSEBEG_BENCH=OFF -DPALTSEBEG_TEST_EACH_CASE=OFF)
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# LeakSanitizer stops the world through ptrace; where that is refused it cannot run at all.
# probe_leak_checks PROGRAM turns leak checks off, with a warning, if PROGRAM shows that.
probe_leak_checks() {
    if "$1" --gtest_list_tests 2>&1 >/dev/null | grep -q 'LeakSanitizer has encountered a fatal error'; then
        echo "LeakSanitizer cannot run here: leaks are not checked" >&2
        ASAN_OPTIONS=${ASAN_OPTIONS/detect_leaks=1/detect_leaks=0}
    fi
}

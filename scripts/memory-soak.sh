#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A thousand exercises on the real windows (offscreen) in one process: prints the resident memory
# after the first ten and at the end. With --sanitized it runs in the sanitizer build, where
# LeakSanitizer checks for leaks when the process ends (there the memory figures are no measure:
# AddressSanitizer holds freed memory back on purpose).
# Usage: memory-soak.sh [--sanitized] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --sanitized ]; then
    shift
    build=${1:-build-asan}
    source scripts/sanitizer-env.sh
    cmake -S . -B "$build" -G Ninja "${sanitized_configuration[@]}" >/dev/null
else
    build=${1:-build}
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j2 --target widget_tests
soak="$build/tests/widget_tests"
[ -z "${ASAN_OPTIONS:-}" ] || probe_leak_checks "$soak"
report=$(mktemp)
trap 'rm -f "$report"' EXIT
QT_QPA_PLATFORM=offscreen "$soak" --gtest_filter='MemorySoak.*' --gtest_output="xml:$report"
sed -n 's/.*<property name="rss_kib_\([a-z_]*\)" value="\([0-9]*\)".*/resident memory \1: \2 KiB/p' "$report" | tr _ ' '

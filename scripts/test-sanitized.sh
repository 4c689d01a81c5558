#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ (or the
# folder given) and runs the whole test suite there but the package test.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-asan}
source scripts/sanitizer-env.sh
scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja "${sanitized_configuration[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
probe_leak_checks "$build/tests/ui_tests"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" -LE package

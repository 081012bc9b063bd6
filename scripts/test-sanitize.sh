#!/usr/bin/env bash
# Builds Trasomat with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ (installing what is missing) and runs every test headless. Any
# sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/balicky.sh
nainstalovat_chybejici "${ZAKLADNI_BALICKY[@]}"

# -O1 keeps the instrumented build and its tests quick; line tables alone (-g1)
# are all a sanitizer's report needs for file and line, at a fraction of full
# debug information's compile and link time. A launcher such as ccache is used
# when the caller names one.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" \
    -DTRASOMAT_WERROR=ON -DTRASOMAT_SANITIZE=ON \
    ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER}
cmake --build build-asan

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_init_order=1:check_initialization_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0
# The checks of the sources and of the install rules run no program code; the
# ordinary test run has them.
ctest --test-dir build-asan --output-on-failure -j2 --timeout 600 \
    -E '^(KontrolaPater|KontrolaFormatu|instalace)$'

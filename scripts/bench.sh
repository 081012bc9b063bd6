#!/usr/bin/env bash
# Builds the benchmark suite into build-bench/ (installing what is missing) and
# runs it on a full race, then times whole runs of trasomat-cli. Extra arguments
# go to the suite (for example --benchmark_filter=Cteni).
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/balicky.sh
nainstalovat_chybejici "${ZAKLADNI_BALICKY[@]}" libbenchmark-dev

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRASOMAT_WERROR=ON \
    -DTRASOMAT_BENCH=ON -DTRASOMAT_TESTS=OFF \
    ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER}
cmake --build build-bench --target trasomat_bench trasomat-cli

build-bench/bench/trasomat_bench --benchmark_counters_tabular=true "$@"

# Whole processes: the program's own start (--help) against `vypis` of a full
# race, in CPU time (user + system) per run.
echo
echo "trasomat-cli, CPU na jedno spuštění (průměr z 20):"
plny=$(mktemp -d)
trap 'rm -rf "$plny"' EXIT
build-bench/bench/trasomat_bench --zapsat-plny-zavod="$plny/plny.dat" >/dev/null
cpu() {
    local ja=$BASHPID start konec
    start=$(awk '{print $14 + $15 + $16 + $17}' "/proc/$ja/stat")
    for _ in $(seq 20); do "$@" >/dev/null 2>&1; done
    konec=$(awk '{print $14 + $15 + $16 + $17}' "/proc/$ja/stat")
    echo "$(( (konec - start) * 1000 / $(getconf CLK_TCK) / 20 )) ms"
}
echo "  --help:          $(cpu build-bench/src/cli/trasomat-cli --help)"
echo "  vypis plny.dat:  $(cpu build-bench/src/cli/trasomat-cli vypis "$plny/plny.dat")"

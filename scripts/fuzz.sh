#!/usr/bin/env bash
# Builds one libFuzzer harness with clang into build-fuzz/ and runs it.
#   scripts/fuzz.sh NAME SECONDS [libFuzzer options...]
# NAME is a file of fuzz/harnesy/ without .cpp (soubor-zavodu). The harness
# starts from fuzz/korpus/NAME and the regression inputs of fuzz/regrese/NAME,
# with the words of fuzz/slovniky/NAME.dict where there is one;
# what it finds new goes to build-fuzz/korpus/NAME, and an input that breaks a
# rule or crashes to build-fuzz/nalezy/NAME/ (copy it to fuzz/regrese/NAME/ once
# the fault is fixed, so that the ordinary tests keep it fixed).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 2 ]; then
    echo "Použití: scripts/fuzz.sh NÁZEV SEKUNDY [volby libFuzzeru...]" >&2
    echo "Harnessy: $(cd fuzz/harnesy && ls *.cpp | sed 's/\.cpp$//' | tr '\n' ' ')" >&2
    exit 1
fi
nazev=$1
sekundy=$2
shift 2
if [ ! -f "fuzz/harnesy/$nazev.cpp" ]; then
    echo "Neznámý harness: $nazev" >&2
    exit 1
fi

source scripts/balicky.sh
nainstalovat_chybejici "${ZAKLADNI_BALICKY[@]}" clang libfuzzer-14-dev

CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTRASOMAT_FUZZ=ON -DTRASOMAT_TESTS=OFF \
    ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER}
cmake --build build-fuzz --target "fuzz-$nazev"

korpus=build-fuzz/korpus/$nazev
nalezy=build-fuzz/nalezy/$nazev
mkdir -p "$korpus" "$nalezy" "fuzz/regrese/$nazev"
# The race file is 240,561 bytes; other readers take what a real file holds.
max_len=()
case $nazev in soubor-zavodu*) max_len=(-max_len=240561) ;; esac
# Texts the reader looks up whole (category names), which comparisons alone
# do not lead the fuzzer to.
slovnik=()
[ -f "fuzz/slovniky/$nazev.dict" ] && slovnik=(-dict="fuzz/slovniky/$nazev.dict")
# An input that takes more than a second is a fault like a crash.
# A race is some 17,000 texts, each one allocation, and recording the stack of
# each was a few per cent of every input: reports name only the function that
# allocated (run a found input again with ASAN_OPTIONS=malloc_context_size=30
# for the whole stack). Options given in ASAN_OPTIONS come after these and win.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:malloc_context_size=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}
exec "build-fuzz/fuzz/fuzz-$nazev" "$korpus" "fuzz/korpus/$nazev" "fuzz/regrese/$nazev" \
    -max_total_time="$sekundy" -timeout=1 -rss_limit_mb=2048 "${max_len[@]}" "${slovnik[@]}" \
    -artifact_prefix="$nalezy/" -print_final_stats=1 "$@"

#!/usr/bin/env bash
# Checks that every C++ source of the project is formatted as .clang-format
# says; run by ctest, so that drift fails the tests instead of waiting for a
# later clean-up. Prints what clang-format would change.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "chybí clang-format (scripts/balicky.sh)" >&2; exit 1; }
find src tests fuzz bench scripts/snimky -name '*.cpp' -o -name '*.h' | sort \
    | xargs clang-format --dry-run -Werror

#!/usr/bin/env bash
# Installs what the build needs (Debian 12), configures and builds Trasomat into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/balicky.sh
nainstalovat_chybejici "${ZAKLADNI_BALICKY[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRASOMAT_WERROR=ON
cmake --build build

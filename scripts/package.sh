#!/usr/bin/env bash
# Builds the Debian package trasomat_<version>_<arch>.deb (installing what is
# missing) into build-deb/, from a release build without the tests.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/balicky.sh
nainstalovat_chybejici "${ZAKLADNI_BALICKY[@]}" "${BALICKY_BALIKU[@]}"

# The prefix is the package's, so that the program knows itself installed there.
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRASOMAT_WERROR=ON \
    -DTRASOMAT_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr \
    ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER}
cmake --build build-deb
rm -f build-deb/trasomat_*.deb
(cd build-deb && cpack -G DEB)
ls build-deb/trasomat_*.deb

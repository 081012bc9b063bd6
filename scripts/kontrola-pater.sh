#!/usr/bin/env bash
# Checks that the folders of src/ read top-down: a file includes only headers of
# its own folder or of folders on a lower floor, and no core file (outside ui/)
# includes a window header. Run by ctest; prints every include that runs back up.
set -euo pipefail
cd "$(dirname "$0")/../src"

# The floors, from the ground up. Folders on one floor do not include each other.
declare -A patro=(
    [model]=1
    [dialogs]=2
    [tables]=3
    [entry]=4
    [startlist]=5
    [results]=6 [settings]=6
    [cups]=7
    [io]=8 [print]=8
    [server]=9
    [web]=10
    [shell]=11
    [app]=12 [cli]=12
)

chyby=0
while IFS= read -r soubor; do
    slozka=${soubor%%/*}
    [[ -n ${patro[$slozka]:-} ]] || { echo "$soubor: folder '$slozka' has no floor"; chyby=1; continue; }
    while IFS= read -r radek; do
        cil=${radek#*\"}
        cil=${cil%%\"*}
        cilova=${cil%%/*}
        [[ $cil == */* ]] || continue
        if [[ -z ${patro[$cilova]:-} ]]; then
            echo "$soubor: includes $cil from a folder without a floor"; chyby=1
        elif [[ $cilova != "$slozka" && ${patro[$cilova]} -ge ${patro[$slozka]} ]]; then
            echo "$soubor: includes $cil, which does not stand below $slozka/"; chyby=1
        elif [[ $soubor != */ui/* && $soubor != */malovani/* && $cil == */ui/* && $slozka != app ]]; then
            echo "$soubor: a core file includes the window header $cil"; chyby=1
        fi
    done < <(grep -E '^#include "' "$soubor" || true)
done < <(find . -name '*.cpp' -o -name '*.h' | sed 's#^\./##' | sort)

if [[ $chyby -ne 0 ]]; then
    echo "FAILED: the folders do not read top-down"
    exit 1
fi
echo "Every include runs down."

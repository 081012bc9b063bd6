#!/usr/bin/env bash
# Builds the Debian package from a built tree with cpack (into a temporary
# folder: the tree is left as it was) and checks it as a packager would, with
# lintian --pedantic: any error (E:) or warning (W:) fails. Pedantic (P:) and
# informational (I:) tags are shown, not counted.
# Usage: kontrola-balicku.sh BUILD_DIR CPACK PROJECT_VERSION
set -euo pipefail
build=$1 cpack=$2 verze=$3
for nastroj in lintian dpkg-deb; do
    command -v "$nastroj" >/dev/null || { echo "CHYBA: chybí $nastroj (scripts/balicky.sh)" >&2; exit 1; }
done
koren=$(mktemp -d)
trap 'rm -rf "$koren"' EXIT
chyby=0
chyba() { echo "CHYBA: $*" >&2; chyby=$((chyby + 1)); }

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$koren" >"$koren/cpack.log" 2>&1 \
    || { cat "$koren/cpack.log" >&2; echo "CHYBA: cpack neuspěl" >&2; exit 1; }
balik=$(find "$koren" -maxdepth 1 -name 'trasomat_*.deb')
[ -n "$balik" ] || { echo "CHYBA: cpack nevytvořil balíček" >&2; exit 1; }

pole() { dpkg-deb -f "$balik" "$1"; }
[ "$(pole Package)" = trasomat ] || chyba "Package: $(pole Package)"
[ "$(pole Version)" = "$verze" ] || chyba "Version: $(pole Version), projekt $verze"
[ -n "$(pole Homepage)" ] || chyba "chybí Homepage"
# The changelog's newest entry is this version.
zmeny=$(dpkg-deb --fsys-tarfile "$balik" | tar -xO ./usr/share/doc/trasomat/changelog.gz | gzip -dc)
[[ "$zmeny" == "trasomat ($verze) "* ]] || chyba "changelog.gz nezačíná verzí $verze"

# lintian exits with 1 for the tags it fails on, with 2 when it cannot run.
# Run by root it warns about that on stderr; the tags go to stdout.
kod=0
vystup=$(lintian --fail-on error,warning --pedantic --display-info --no-tag-display-limit \
    "$balik" 2>"$koren/lintian.err") || kod=$?
[ -z "$vystup" ] || echo "$vystup"
case $kod in
    0) if grep -qE '^[EW]: ' <<<"$vystup"; then chyba "lintian: E: nebo W: bez chybového kódu"; fi ;;
    1) chyba "lintian hlásí chyby nebo varování" ;;
    *) cat "$koren/lintian.err" >&2; chyba "lintian neproběhl (kód $kod)" ;;
esac

[ "$chyby" -eq 0 ] || exit 1
echo "balíček v pořádku"

#!/usr/bin/env bash
# Installs a build into a temporary DESTDIR and checks what the install rules
# put there: every file in its place and nothing else, the desktop entry, the
# metadata and the manual pages through their checkers, the icon sizes, and the
# installed programs answering --version.
# Usage: kontrola-instalace.sh BUILD_DIR PROJECT_VERSION APP_ID
set -euo pipefail
build=$1 verze=$2 id=$3
koren=$(mktemp -d)
trap 'rm -rf "$koren"' EXIT
chyby=0
chyba() { echo "CHYBA: $*" >&2; chyby=$((chyby + 1)); }

DESTDIR="$koren" cmake --install "$build" --prefix /usr >/dev/null
usr="$koren/usr"

ocekavane=(
    bin/trasomat
    bin/trasomat-cli
    share/applications/$id.desktop
    share/metainfo/$id.metainfo.xml
    share/icons/hicolor/scalable/apps/$id.svg
    share/icons/hicolor/48x48/apps/$id.png
    share/icons/hicolor/128x128/apps/$id.png
    share/icons/hicolor/256x256/apps/$id.png
    share/man/man1/trasomat.1.gz
    share/man/man1/trasomat-cli.1.gz
    share/man/cs/man1/trasomat.1.gz
    share/man/cs/man1/trasomat-cli.1.gz
    share/doc/trasomat/README.md
    share/doc/trasomat/copyright
    share/doc/trasomat/changelog.gz
)
zdroj=$(dirname "$0")/../..
if [ -d "$zdroj/doc/prirucka" ]; then
    while IFS= read -r f; do ocekavane+=("share/doc/trasomat/prirucka/$f"); done \
        < <(cd "$zdroj/doc/prirucka" && find . -type f | sed 's|^\./||')
fi
diff <(printf '%s\n' "${ocekavane[@]}" | sort) <(cd "$usr" && find . -type f | sed 's|^\./||' | sort) \
    || chyba "instalované soubory se liší od očekávaných (< chybí, > navíc)"
[ "$(find "$koren" -mindepth 1 -maxdepth 1)" = "$usr" ] || chyba "instalace mimo prefix"

desktop-file-validate "$usr/share/applications/$id.desktop" || chyba "položka nabídky neprošla"
grep -qx "Exec=trasomat %f" "$usr/share/applications/$id.desktop" || chyba "Exec"
grep -qx "Icon=$id" "$usr/share/applications/$id.desktop" || chyba "Icon"
grep -qx "TryExec=trasomat" "$usr/share/applications/$id.desktop" || chyba "TryExec"
grep -qx "Categories=Qt;Office;" "$usr/share/applications/$id.desktop" || chyba "Categories"
# The class the window reports (Qt: the application name, "Trasomat").
grep -qx "StartupWMClass=Trasomat" "$usr/share/applications/$id.desktop" || chyba "StartupWMClass"
grep -q "^MimeType=" "$usr/share/applications/$id.desktop" && chyba "položka si přivlastňuje typ MIME"

appstreamcli validate --no-net --no-color "$usr/share/metainfo/$id.metainfo.xml" \
    || chyba "metadata AppStream neprošla"
# The newest release named in the metadata is the project's version.
nejnovejsi=$(grep -o '<release version="[^"]*"' "$usr/share/metainfo/$id.metainfo.xml" \
    | head -n1 | cut -d'"' -f2)
[ "$nejnovejsi" = "$verze" ] || chyba "metadata: nejnovější vydání $nejnovejsi, projekt $verze"

# Every page compressed as Debian wants it, and read without a warning.
for stranka in "$usr"/share/man/man1/*.gz "$usr"/share/man/cs/man1/*.gz; do
    file -b "$stranka" | grep -q "max compression" || chyba "$stranka: není gzip -9"
    varovani=$(gzip -dc "$stranka" | groff -k -man -Tutf8 -ww -z 2>&1)
    [ -z "$varovani" ] || chyba "manuálová stránka $stranka: $varovani"
done
# The default pages are English: plain ASCII reads in any locale.
for stranka in "$usr"/share/man/man1/*.gz; do
    zdroj=$(gzip -dc "$stranka")
    if LC_ALL=C grep -q -P '[^\x00-\x7F]' <<<"$zdroj"; then chyba "$stranka není v ASCII"; fi
done
# The window program's pages tell of its results web server by its menu command.
for stranka in "$usr"/share/man/man1/trasomat.1.gz "$usr"/share/man/cs/man1/trasomat.1.gz; do
    text=$(gzip -dc "$stranka" | groff -k -man -Tutf8 -P -cbou 2>/dev/null | tr -s ' \n' '  ')
    grep -q "Soubor > Výsledky na síti…" <<<"$text" || chyba "$stranka nezná Výsledky na síti"
done
# Every command and option of the help is in both pages of trasomat-cli.
napoveda=$("$usr/bin/trasomat-cli" --help) || chyba "trasomat-cli --help neuspěl"
for stranka in "$usr"/share/man/man1/trasomat-cli.1.gz "$usr"/share/man/cs/man1/trasomat-cli.1.gz; do
    text=$(gzip -dc "$stranka" | groff -k -man -Tutf8 -P -cbou 2>/dev/null)
    while read -r prikaz; do
        grep -q -- "^ *$prikaz\b" <<<"$text" || chyba "$stranka nezná příkaz $prikaz"
    done < <(sed -n '/^Příkazy:/,/^Volby:/p' <<<"$napoveda" | grep -oP '^  \K[a-z][a-z0-9-]*')
    while read -r volba; do
        grep -q -- "^ *$volba\b" <<<"$text" || chyba "$stranka nezná volbu $volba"
    done < <(sed -n '/^Volby:/,/^$/p' <<<"$napoveda" | grep -oP '^  \K-[^ ,]+(, --[a-z-]+)?')
done

# The changelog's newest entry is this version.
zmeny=$(gzip -dc "$usr/share/doc/trasomat/changelog.gz")
[[ "$zmeny" == "trasomat ($verze) "* ]] || chyba "changelog.gz nezačíná verzí $verze"
grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
    "$usr/share/doc/trasomat/copyright" || chyba "copyright není ve formátu Debianu"

# Both programs answer --version with the project's version, without a screen.
for program in trasomat trasomat-cli; do
    odpoved=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/$program" --version) \
        || chyba "$program --version neuspěl"
    [ "$odpoved" = "$program $verze" ] || chyba "$program --version: $odpoved"
done

# PNG width and height stand in the IHDR chunk at bytes 16..23.
for v in 48 128 256; do
    rozmer=$(od -An -tu1 -j16 -N8 "$usr/share/icons/hicolor/${v}x${v}/apps/$id.png" \
        | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')
    [ "$rozmer" = "${v}x${v}" ] || chyba "ikona ${v}x${v} má rozměr $rozmer"
done

[ "$chyby" -eq 0 ] || exit 1
echo "instalace v pořádku"

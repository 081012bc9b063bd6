# Sourced by the build scripts: the Debian packages a build of Trasomat needs,
# and the install of those that are missing (apt-get, as root or through sudo).

# Qt SQL's PostgreSQL driver, and the server that the tests of a race on a server
# start a throw-away cluster of; libxlsxwriter, which writes the results workbook.
# The checkers of the desktop entry, the metadata and the manual pages, which the
# install test runs, what the package test builds and checks the package with,
# and clang-format for the format check; headless Calc, which opens the exported
# workbook in its test, and pdfinfo, which reads the title of a printed PDF.
# The results web server's HTTP library and the QR code of its address, and
# headless Chromium, in which its test loads the pages (driven through Qt's
# WebSocket).
ZAKLADNI_BALICKY=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
                  libx11-dev libgtest-dev fonts-liberation fonts-urw-base35 fontconfig
                  libqt6sql6-psql postgresql
                  libxlsxwriter-dev pkg-config
                  desktop-file-utils appstream groff-base
                  lintian dpkg-dev file clang-format
                  libreoffice-calc-nogui poppler-utils
                  libcpp-httplib-dev libqrencode-dev chromium qt6-websockets-dev)

# What building the Debian package needs besides (scripts/package.sh).
BALICKY_BALIKU=(dpkg-dev file)

nainstalovat_chybejici() {
    local chybi=()
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || chybi+=("$p")
    done
    [ ${#chybi[@]} -gt 0 ] || return 0
    local sudo=
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${chybi[@]}"
}

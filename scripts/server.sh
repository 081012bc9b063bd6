#!/usr/bin/env bash
# Sets up a PostgreSQL server for the desks of a race office on a Debian machine:
# the distribution's PostgreSQL, a cluster that runs, the role and database
# `trasomat` with a generated password, and access from the local networks by
# password (scram-sha-256). Running it again changes nothing that is already in
# place. Run as root: sudo bash scripts/server.sh (--help lists the options).
set -euo pipefail

readonly ROLE=trasomat
readonly DATABAZE=trasomat

napoveda() {
    cat <<'TEXT'
Použití: sudo bash scripts/server.sh [VOLBY]

Připraví na tomto počítači (Debian) server PostgreSQL pro Trasomat, aby na
jednom závodě mohlo pracovat několik pracovišť v místní síti:
  - nainstaluje PostgreSQL z distribuce, pokud chybí,
  - zajistí, že klastr databáze existuje a běží,
  - založí roli „trasomat“ s vygenerovaným heslem a databázi „trasomat“,
  - povolí přihlášení k této databázi z místních sítí počítače heslem
    (scram-sha-256) a nechá server naslouchat v síti,
  - vypíše, co zadat na pracovištích do „Soubor > Připojit k serveru…“.

Opakované spuštění je bezpečné: roli, databázi ani heslo nezmění a nic
nepřidá dvakrát. Heslo skript nikam neukládá; vypíše ho jen tehdy, když ho
nastaví.

Volby:
  --nove-heslo          nastaví roli trasomat nové heslo a vypíše ho (ztracené
                        heslo se nedá zjistit, jen nahradit; pracoviště pak
                        potřebují nové heslo)
  --cluster VERZE/JMÉNO klastr PostgreSQL, který se použije (výchozí je hlavní
                        klastr verze z distribuce, v Debianu 12 „15/main“);
                        chybí-li, založí se
  --port PORT           port nově zakládaného klastru (výchozí: první volný
                        od 5432); u existujícího klastru musí souhlasit s jeho
                        portem
  -h, --help            zobrazí tuto nápovědu
TEXT
}

chyba() {
    printf 'Chyba: %s\n' "$*" >&2
    exit 1
}

klastr=
port=
nove_heslo=false
while [ $# -gt 0 ]; do
    case $1 in
    -h | --help)
        napoveda
        exit 0
        ;;
    --nove-heslo)
        nove_heslo=true
        ;;
    --cluster | --port)
        [ $# -ge 2 ] || { printf 'Volba %s potřebuje hodnotu.\n' "$1" >&2; exit 2; }
        if [ "$1" = --cluster ]; then klastr=$2; else port=$2; fi
        shift
        ;;
    --cluster=*) klastr=${1#--cluster=} ;;
    --port=*) port=${1#--port=} ;;
    *)
        printf 'Neznámá volba: %s\nNápovědu vypíše: bash scripts/server.sh --help\n' "$1" >&2
        exit 2
        ;;
    esac
    shift
done

if [ "$(id -u)" -ne 0 ]; then
    cat >&2 <<'TEXT'
Tento skript nastavuje server PostgreSQL (instaluje balíčky, mění nastavení
serveru a zakládá roli), proto ho musí spustit správce počítače:

    sudo bash scripts/server.sh

Nápovědu vypíše: bash scripts/server.sh --help
TEXT
    exit 1
fi

# Names and numbers reach commands and files; only their plain forms do.
if [ -n "$klastr" ] && ! [[ $klastr =~ ^[0-9]+(\.[0-9]+)?/[A-Za-z0-9_][A-Za-z0-9_.-]*$ ]]; then
    printf 'Klastr se zadává jako VERZE/JMÉNO, například 15/main (ne „%s“).\n' "$klastr" >&2
    exit 2
fi
if [ -n "$port" ] && ! { [[ $port =~ ^[1-9][0-9]{0,4}$ ]] && [ "$port" -le 65535 ]; }; then
    printf 'Port je číslo od 1 do 65535 (ne „%s“).\n' "$port" >&2
    exit 2
fi

# The cluster's owner cannot read root's folders; psql runs as that owner.
cd /
umask 022
export DEBIAN_FRONTEND=noninteractive

# --- PostgreSQL from the distribution ---------------------------------------

balicek_je() {
    [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null || true)" = "install ok installed" ]
}

nainstalovat() {
    printf 'Instaluji %s z distribuce…\n' "$*"
    apt-get update -qq || chyba "apt-get update selhal."
    apt-get install -y -qq "$@" >/dev/null || chyba "Instalace $* selhala."
}

balicek_je postgresql || nainstalovat postgresql

if [ -z "$klastr" ]; then
    # The server version the distribution chose (the package postgresql
    # depends on postgresql-15 in Debian 12).
    verze=$(dpkg-query -W -f='${Depends}' postgresql | grep -o 'postgresql-[0-9][0-9.]*' | head -n 1)
    verze=${verze#postgresql-}
    [ -n "$verze" ] || chyba "Nepodařilo se zjistit verzi PostgreSQL z balíčku postgresql."
    klastr=$verze/main
fi
verze=${klastr%%/*}
jmeno=${klastr#*/}
if [ ! -x "/usr/lib/postgresql/$verze/bin/postgres" ]; then
    nainstalovat "postgresql-$verze"
fi
for nastroj in pg_lsclusters pg_createcluster pg_ctlcluster pg_conftool; do
    command -v "$nastroj" >/dev/null || chyba "Chybí $nastroj (balíček postgresql-common)."
done

# --- The cluster ---------------------------------------------------------------

# pg_lsclusters -h: version, name, port, status, owner, data folder, log.
radek_klastru() {
    pg_lsclusters -h 2>/dev/null | awk -v v="$verze" -v j="$jmeno" '$1 == v && $2 == j'
}

if [ -z "$(radek_klastru)" ]; then
    printf 'Zakládám klastr PostgreSQL %s…\n' "$klastr"
    pg_createcluster ${port:+--port "$port"} "$verze" "$jmeno" >/dev/null ||
        chyba "Klastr $klastr se nepodařilo založit."
fi
read -r _ _ port_klastru stav vlastnik _ < <(radek_klastru)
if [ -n "$port" ] && [ "$port" != "$port_klastru" ]; then
    chyba "Klastr $klastr už je na portu $port_klastru; volba --port platí jen pro nový klastr."
fi
port=$port_klastru
konfigurace=/etc/postgresql/$verze/$jmeno/postgresql.conf
[ -f "$konfigurace" ] || chyba "Chybí nastavení klastru $konfigurace."

nastaveni() {
    pg_conftool -s "$verze" "$jmeno" postgresql.conf show "$1" 2>/dev/null || true
}

# Desks reach the server on every address of this machine; who may log in is
# decided by pg_hba.conf below. An address list an admin chose is kept.
restartovat=false
naslouchani=$(nastaveni listen_addresses)
case $naslouchani in
'*' | '0.0.0.0' | '0.0.0.0,::' | '::,0.0.0.0') ;;
'' | localhost | 127.0.0.1 | '127.0.0.1,::1' | 'localhost,127.0.0.1')
    pg_conftool "$verze" "$jmeno" postgresql.conf set listen_addresses '*'
    restartovat=true
    ;;
*)
    printf 'Pozor: server naslouchá jen na adresách „%s“ (listen_addresses v %s);\n' \
        "$naslouchani" "$konfigurace"
    printf 'pracoviště ho najdou jen na nich. Skript tuto volbu nemění.\n'
    ;;
esac

hba=$(nastaveni hba_file)
hba=${hba:-/etc/postgresql/$verze/$jmeno/pg_hba.conf}
[ -f "$hba" ] || chyba "Chybí soubor $hba."

# One line: database trasomat, role trasomat, from the subnets of this
# machine's interfaces, by password. Debian's own lines stay above it.
radek_hba_je() {
    awk -v d="$DATABAZE" -v r="$ROLE" '
        $1 == "host" && $2 == d && $3 == r && $4 == "samenet" && $5 == "scram-sha-256" { n++ }
        END { exit n ? 0 : 1 }' "$hba"
}
zmena_hba=false
if ! radek_hba_je; then
    {
        printf '\n# Trasomat: pracoviště z místních sítí tohoto počítače, jen databáze %s\n' \
            "$DATABAZE"
        printf '# a role %s, heslem (scram-sha-256). Přidal scripts/server.sh.\n' "$ROLE"
        printf 'host    %-15s %-15s %-23s scram-sha-256\n' "$DATABAZE" "$ROLE" samenet
    } >>"$hba"
    zmena_hba=true
fi
# Lines letting anyone in over the network without a password are the admin's
# to remove; the script only points at them.
bez_hesla=$(awk '{ radek = $0; sub(/#.*/, "") }
    $1 ~ /^host/ { for (i = 4; i <= NF; i++) if ($i == "trust") { print NR ": " radek; next } }' "$hba")
if [ -n "$bez_hesla" ]; then
    printf 'Pozor: %s pouští ze sítě bez hesla (trust) na řádcích:\n%s\n' "$hba" "$bez_hesla"
    printf 'Doporučujeme je smazat nebo změnit na scram-sha-256.\n'
fi

psql_klastru() {
    runuser -u "$vlastnik" -- psql --cluster "$klastr" -X -q -v ON_ERROR_STOP=1 -d postgres "$@"
}

if [[ $stav != online* ]]; then
    printf 'Spouštím klastr %s…\n' "$klastr"
    pg_ctlcluster "$verze" "$jmeno" start || chyba "Klastr $klastr nenastartoval."
elif $restartovat; then
    printf 'Restartuji klastr %s, aby naslouchal v síti…\n' "$klastr"
    pg_ctlcluster "$verze" "$jmeno" restart || chyba "Klastr $klastr se nepodařilo restartovat."
fi
for _ in $(seq 30); do
    psql_klastru -c 'SELECT 1' >/dev/null 2>&1 && break
    sleep 1
done
psql_klastru -c 'SELECT 1' >/dev/null || chyba "Klastr $klastr neodpovídá."
if $zmena_hba && [[ $stav == online* ]] && ! $restartovat; then
    chyby_hba=$(psql_klastru -At -c \
        "SELECT line_number || ': ' || error FROM pg_hba_file_rules WHERE error IS NOT NULL")
    [ -z "$chyby_hba" ] || chyba "Soubor $hba má chyby (server ho zatím nenačetl):
$chyby_hba"
    pg_ctlcluster "$verze" "$jmeno" reload
fi

# --- Role, password and database ---------------------------------------------------

# The role's password as it is now: a SCRAM verifier, another form, none, or no role.
stav_hesla=$(psql_klastru -At -v role="$ROLE" <<'SQL'
SELECT COALESCE((SELECT CASE WHEN rolpassword LIKE 'SCRAM-SHA-256$%' THEN 'scram'
                             WHEN rolpassword IS NULL THEN 'zadne'
                             ELSE 'jine' END
                 FROM pg_authid WHERE rolname = :'role'), 'chybi');
SQL
)
heslo=
duvod_hesla=
case $stav_hesla in
chybi) duvod_hesla="Role $ROLE je nová." ;;
zadne) duvod_hesla="Role $ROLE neměla heslo." ;;
jine) duvod_hesla="Heslo role $ROLE nebylo uložené jako scram-sha-256." ;;
esac
if $nove_heslo && [ -z "$duvod_hesla" ]; then
    duvod_hesla="Nové heslo na přání (--nove-heslo); staré přestalo platit."
fi
if [ -n "$duvod_hesla" ]; then
    # 24 characters of 56 (no 0/O, 1/l/I), about 139 bits, in groups of four to
    # be typed on the desks.
    znaky=
    while [ ${#znaky} -lt 24 ]; do
        znaky+=$(head -c 256 /dev/urandom |
            LC_ALL=C tr -dc 'abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789')
    done
    heslo=${znaky:0:4}-${znaky:4:4}-${znaky:8:4}-${znaky:12:4}-${znaky:16:4}-${znaky:20:4}
fi

# Values reach SQL only as psql variables; the password through the environment
# (\getenv), not the command line, which every user of the machine can read.
# The session logs no statement, so the password never reaches the server log.
TRASOMAT_HESLO=$heslo psql_klastru -v role="$ROLE" -v databaze="$DATABAZE" \
    -v nastavit_heslo="$([ -n "$heslo" ] && echo true || echo false)" <<'SQL'
SET log_statement = 'none';
SET log_min_error_statement = 'panic';
SET log_min_duration_statement = -1;
SET password_encryption = 'scram-sha-256';
SELECT NOT EXISTS (SELECT FROM pg_roles WHERE rolname = :'role') AS zalozit_roli \gset
\if :zalozit_roli
CREATE ROLE :"role" LOGIN;
\endif
ALTER ROLE :"role" LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOREPLICATION NOBYPASSRLS
    VALID UNTIL 'infinity';
\if :nastavit_heslo
\getenv heslo TRASOMAT_HESLO
ALTER ROLE :"role" PASSWORD :'heslo';
\unset heslo
\endif
SELECT NOT EXISTS (SELECT FROM pg_database WHERE datname = :'databaze') AS zalozit_databazi,
       (SELECT pg_encoding_to_char(encoding) <> 'UTF8' FROM pg_database
        WHERE datname = 'template0') AS jine_kodovani \gset
\if :zalozit_databazi
\if :jine_kodovani
CREATE DATABASE :"databaze" OWNER :"role" TEMPLATE template0 ENCODING 'UTF8' LOCALE 'C.UTF-8';
\else
CREATE DATABASE :"databaze" OWNER :"role" TEMPLATE template0;
\endif
\else
ALTER DATABASE :"databaze" OWNER TO :"role";
\endif
SQL

# --- What to type on the desks ----------------------------------------------------

adresy=$(hostname -I 2>/dev/null || true)
if [ -z "${adresy// /}" ]; then
    adresy=$(ip -o addr show scope global 2>/dev/null | awk '{ sub(/\/.*/, "", $4); print $4 }' |
        tr '\n' ' ' || true)
fi
read -r -a adresy <<<"$adresy"
nazev=$(hostname)
server=$nazev
for a in "${adresy[@]}"; do
    if [[ $a != *:* ]]; then server=$a; break; fi
done

echo
echo "Server Trasomatu je připraven (PostgreSQL $klastr, port $port)."
echo
echo 'Na každém pracovišti zadejte do „Soubor > Připojit k serveru…“:'
printf '  Server:    %s\n' "$server"
if [ ${#adresy[@]} -gt 0 ]; then
    printf '             (adresy tohoto počítače: %s; nebo jeho název: %s)\n' "${adresy[*]}" "$nazev"
fi
printf '  Port:      %s\n' "$port"
printf '  Databáze:  %s\n' "$DATABAZE"
printf '  Uživatel:  %s\n' "$ROLE"
if [ -n "$heslo" ]; then
    printf '  Heslo:     %s\n' "$heslo"
    echo
    echo "$duvod_hesla Heslo se ukazuje jen teď: skript ho nikam neukládá"
    echo "a znovu ho nevypíše. Opište si ho pro obsluhu pracovišť."
else
    echo "  Heslo:     beze změny (skript ho nikam neukládá, proto ho nevypíše)"
fi
echo "Ztracené heslo nezjistí nikdo, jen ho nahradí nové:"
echo "  sudo bash scripts/server.sh --nove-heslo"
echo "(nové heslo pak zadejte na všech pracovištích)."
echo
echo "Příkazová řádka trasomat-cli bere závod na serveru adresou:"
printf '  trasomat-cli zavody postgresql://%s@%s:%s/%s\n' "$ROLE" "$server" "$port" "$DATABAZE"
printf "  trasomat-cli nahrat jaro.dat 'postgresql://%s@%s:%s/%s?zavod=Jaro'\n" \
    "$ROLE" "$server" "$port" "$DATABAZE"
echo "Heslo bere z proměnné PGPASSWORD nebo ze souboru ~/.pgpass; do ~/.pgpass"
echo "uživatele pracoviště napište v editoru řádek"
printf '  %s:%s:%s:%s:%s\n' "$server" "$port" "$DATABAZE" "$ROLE" "${heslo:-HESLO}"
echo "a soubor zpřístupněte jen jemu: chmod 600 ~/.pgpass"
if command -v ufw >/dev/null && ufw status 2>/dev/null | grep -q '^Status: active'; then
    echo
    echo "Brána firewall (ufw) je zapnutá: otevřete port pracovištím z místní sítě,"
    echo "například pro síť 192.168.1.0/24:"
    printf '  sudo ufw allow proto tcp from 192.168.1.0/24 to any port %s\n' "$port"
fi

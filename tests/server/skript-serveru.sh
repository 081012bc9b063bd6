#!/usr/bin/env bash
# scripts/server.sh on a Debian cluster of its own (created by the script on a
# free port, dropped at the end): the printed password logs in over TCP, also
# with trasomat-cli; a wrong one is refused; no `trust` on a network line; the
# role is no superuser; a second run changes nothing; --nove-heslo replaces the
# password without it reaching the server's files or log.
#   skript-serveru.sh SERVER.SH TRASOMAT-CLI UKAZKOVY-ZAVOD.dat
# Needs root and Debian's postgresql-common; without them it reports a skip (77).
set -euo pipefail

skript=${1:?scripts/server.sh}
cli=${2:?trasomat-cli}
ukazka=${3:?ukázkový závod}

if [ "$(id -u)" -ne 0 ]; then
    echo "Přeskočeno: skript serveru se zkouší jen pod rootem."
    exit 77
fi
if ! command -v pg_createcluster >/dev/null || ! command -v pg_dropcluster >/dev/null; then
    echo "Přeskočeno: chybí postgresql-common (pg_createcluster)."
    exit 77
fi
verze=
for v in /usr/lib/postgresql/*/bin/postgres; do
    [ -x "$v" ] && verze=$(basename "$(dirname "$(dirname "$v")")")
done
if [ -z "$verze" ]; then
    echo "Přeskočeno: není nainstalován server PostgreSQL."
    exit 77
fi

# The server's messages in English, whatever the machine's language.
export LC_ALL=C.UTF-8
unset PGPASSWORD PGPASSFILE PGHOST PGPORT PGUSER PGDATABASE PGSERVICE PGCLUSTER

jmeno=trasomat_test_$RANDOM$RANDOM
klastr=$verze/$jmeno
docasna=$(mktemp -d /tmp/trasomat-skript-serveru.XXXXXX)
uklidit() {
    # Stopped without a checkpoint: the cluster is thrown away.
    pg_ctlcluster -m immediate "$verze" "$jmeno" stop >/dev/null 2>&1 || true
    pg_dropcluster --stop "$verze" "$jmeno" >/dev/null 2>&1 || true
    rm -f "/var/log/postgresql/postgresql-$verze-$jmeno.log"
    rm -rf "$docasna"
}
trap uklidit EXIT

# Each step with the seconds since the start, to see where the time goes.
krok() {
    printf '[%3d s] %s\n' "$SECONDS" "$1"
}

selhalo() {
    echo "SELHALO: $*" >&2
    exit 1
}

volny_port() {
    local p
    for _ in $(seq 50); do
        p=$((20000 + RANDOM % 40000))
        if ! pg_lsclusters -h | awk -v p="$p" '$3 == p { n++ } END { exit n ? 0 : 1 }' &&
            [ -z "$(ss -Hltn "sport = :$p" 2>/dev/null)" ]; then
            echo "$p"
            return
        fi
    done
    selhalo "žádný volný port"
}
port=$(volny_port)

spustit_skript() {
    local vystup=$1
    shift
    if ! bash "$skript" --cluster "$klastr" "$@" >"$docasna/$vystup" 2>"$docasna/$vystup.chyby"; then
        cat "$docasna/$vystup" "$docasna/$vystup.chyby" >&2
        selhalo "scripts/server.sh $* skončil chybou"
    fi
}

heslo_z() {
    sed -n 's/^  Heslo: *//p' "$docasna/$1"
}

# psql over TCP as the role trasomat; prints the result, fails as psql does.
jako_trasomat() {
    local heslo=$1 hostitel=$2
    shift 2
    PGPASSWORD=$heslo psql -X -At -h "$hostitel" -p "$port" -U trasomat -d trasomat "$@"
}

jako_spravce() {
    runuser -u postgres -- psql --cluster "$klastr" -X -At -v ON_ERROR_STOP=1 -d postgres "$@"
}

krok "Bez roota skript odmítne pracovat."
if setpriv --reuid=nobody --regid=nogroup --clear-groups bash "$skript" --cluster "$klastr" \
    >"$docasna/nobody" 2>&1; then
    selhalo "skript běžel i bez roota"
fi
grep -q 'sudo bash scripts/server.sh' "$docasna/nobody" || selhalo "odmítnutí neříká, jak skript spustit"
! pg_lsclusters -h | awk -v j="$jmeno" '$2 == j' | grep -q . || selhalo "bez roota vznikl klastr"

krok "První běh založí klastr $klastr na portu $port."
spustit_skript prvni --port "$port"
heslo=$(heslo_z prvni)
[[ $heslo =~ ^[A-Za-z0-9]{4}(-[A-Za-z0-9]{4}){5}$ ]] || selhalo "nevypsal heslo: '$heslo'"
grep -qx "  Port: *$port" "$docasna/prvni" || selhalo "nevypsal port $port"
grep -q "postgresql://trasomat@[^:]*:$port/trasomat" "$docasna/prvni" ||
    selhalo "nevypsal adresu pro trasomat-cli"

krok "Vypsané heslo přihlásí roli trasomat přes TCP."
[ "$(jako_trasomat "$heslo" 127.0.0.1 -c 'SELECT current_user')" = trasomat ] ||
    selhalo "přihlášení vypsaným heslem nefunguje"
# From another address of this machine the line for the local networks is the
# one that lets the desk in, and the server has to listen there.
adresa=$(hostname -I 2>/dev/null | tr ' ' '\n' | grep -v ':' | grep -v '^127\.' | head -n 1 || true)
z_mistni_site() {
    local heslo=$1
    [ -n "$adresa" ] || return 0
    [ "$(jako_trasomat "$heslo" "$adresa" -c 'SELECT 1')" = 1 ] ||
        selhalo "z adresy $adresa se přihlásit nejde"
    if PGPASSWORD=$heslo psql -X -At -h "$adresa" -p "$port" -U trasomat -d postgres \
        -c 'SELECT 1' >/dev/null 2>&1; then
        selhalo "z místní sítě se role dostane i do jiné databáze než trasomat"
    fi
}
[ -n "$adresa" ] || echo "(Počítač nemá jinou adresu IPv4 než 127.*: přístup z místní sítě se nezkouší.)"
z_mistni_site "$heslo"

krok "trasomat-cli nahraje závod a vypíše ho se stejným heslem."
cp "$ukazka" "$docasna/jaro.dat"
server="postgresql://trasomat@127.0.0.1:$port/trasomat"
PGPASSWORD=$heslo "$cli" nahrat "$docasna/jaro.dat" "$server?zavod=Jaro" ||
    selhalo "trasomat-cli nahrat na server nefunguje"
PGPASSWORD=$heslo "$cli" zavody "$server" >"$docasna/zavody" ||
    selhalo "trasomat-cli zavody nefunguje"
[ "$(cut -f1 "$docasna/zavody")" = Jaro ] || selhalo "zavody nevypsal závod Jaro: $(cat "$docasna/zavody")"

krok "Špatné heslo server odmítne."
if jako_trasomat "spatne-$heslo" 127.0.0.1 -c 'SELECT 1' 2>"$docasna/spatne"; then
    selhalo "špatné heslo prošlo"
fi
grep -q 'password authentication failed' "$docasna/spatne" ||
    selhalo "špatné heslo neodmítla kontrola hesla: $(cat "$docasna/spatne")"

krok "pg_hba.conf: žádné trust na síťovém řádku, řádek Trasomatu jednou."
[ "$(jako_spravce -c "SELECT count(*) FROM pg_hba_file_rules WHERE error IS NOT NULL")" = 0 ] ||
    selhalo "pg_hba.conf má chyby"
[ "$(jako_spravce -c "SELECT count(*) FROM pg_hba_file_rules
                      WHERE type LIKE 'host%' AND auth_method = 'trust'")" = 0 ] ||
    selhalo "pg_hba.conf pouští ze sítě bez hesla"
[ "$(jako_spravce -c "SELECT count(*) FROM pg_hba_file_rules
                      WHERE type = 'host' AND database = '{trasomat}' AND user_name = '{trasomat}'
                        AND address = 'samenet' AND auth_method = 'scram-sha-256'")" = 1 ] ||
    selhalo "pg_hba.conf nemá právě jeden řádek pro místní sítě"
# Debian's lines for the machine itself stay.
[ "$(jako_spravce -c "SELECT count(*) FROM pg_hba_file_rules WHERE type = 'local'")" -ge 1 ] ||
    selhalo "zmizely místní řádky Debianu"

krok "Role trasomat není superuživatel a vlastní databázi trasomat."
[ "$(jako_spravce -c "SELECT rolsuper, rolcreatedb, rolcreaterole, rolreplication, rolcanlogin
                      FROM pg_roles WHERE rolname = 'trasomat'")" = 'f|f|f|f|t' ] ||
    selhalo "role trasomat má víc práv, než potřebuje"
[ "$(jako_spravce -c "SELECT pg_get_userbyid(datdba) FROM pg_database
                      WHERE datname = 'trasomat'")" = trasomat ] ||
    selhalo "databáze trasomat nepatří roli trasomat"

krok "Druhý běh nic nezmění a heslo nechá."
konfigurace=/etc/postgresql/$verze/$jmeno
sha256sum "$konfigurace/pg_hba.conf" "$konfigurace/postgresql.conf" >"$docasna/otisky"
spustit_skript druhy
sha256sum --quiet -c "$docasna/otisky" || selhalo "druhý běh změnil nastavení klastru"
heslo_druhe=$(heslo_z druhy)
[[ $heslo_druhe == "beze změny"* ]] || selhalo "druhý běh vypsal heslo: '$heslo_druhe'"
[ "$(jako_trasomat "$heslo" 127.0.0.1 -c 'SELECT 1')" = 1 ] ||
    selhalo "po druhém běhu staré heslo nefunguje"
grep -q -- '--nove-heslo' "$docasna/druhy" || selhalo "druhý běh neříká, jak získat nové heslo"

krok "--nove-heslo heslo vymění; do souborů ani do záznamu serveru se nedostane."
# Every statement logged, so that one with the password would show.
pg_conftool "$verze" "$jmeno" postgresql.conf set log_statement all
# A throw-away cluster needs no flush to disk; its restarts go faster without.
pg_conftool "$verze" "$jmeno" postgresql.conf set fsync off
# A running cluster that listens on localhost alone, as Debian installs it: the
# script has to restart it for the desks to reach it.
pg_conftool "$verze" "$jmeno" postgresql.conf remove listen_addresses
pg_ctlcluster "$verze" "$jmeno" restart
if [ -n "$adresa" ] && jako_trasomat "$heslo" "$adresa" -c 'SELECT 1' >/dev/null 2>&1; then
    selhalo "klastr naslouchá v síti i s listen_addresses = localhost"
fi
spustit_skript treti --nove-heslo
z_mistni_site "$(heslo_z treti)"
nove=$(heslo_z treti)
[[ $nove =~ ^[A-Za-z0-9]{4}(-[A-Za-z0-9]{4}){5}$ ]] || selhalo "--nove-heslo nevypsal heslo"
[ "$nove" != "$heslo" ] || selhalo "--nove-heslo nechal staré heslo"
[ "$(jako_trasomat "$nove" 127.0.0.1 -c 'SELECT 1')" = 1 ] || selhalo "nové heslo nefunguje"
if jako_trasomat "$heslo" 127.0.0.1 -c 'SELECT 1' >/dev/null 2>&1; then
    selhalo "staré heslo po --nove-heslo stále platí"
fi
data=$(pg_lsclusters -h | awk -v v="$verze" -v j="$jmeno" '$1 == v && $2 == j { print $6 }')
for misto in "$konfigurace" "$data" "/var/log/postgresql/postgresql-$verze-$jmeno.log"; do
    if grep -rqaF -e "$nove" -e "$heslo" "$misto"; then
        selhalo "heslo je čitelné v $misto"
    fi
done
grep -q 'LOG:  statement: ' "/var/log/postgresql/postgresql-$verze-$jmeno.log" ||
    selhalo "záznam serveru příkazy nezapisuje, kontrola hesla v něm nic neříká"

krok "Vše v pořádku."

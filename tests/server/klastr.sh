#!/usr/bin/env bash
# A throw-away PostgreSQL 15 cluster for the tests of a race on a server.
#   klastr.sh spustit STAV    initdb into a new temporary folder, start postgres
#                             on a free port, create a role with a password and a
#                             database; write what the tests need into STAV/
#   klastr.sh zastavit STAV   stop the server (the tests of a lost connection)
#   klastr.sh znovu STAV      start it again on the same port
#   klastr.sh uklidit STAV    stop it and remove the cluster and STAV/
# STAV/uri holds the server address without a race, STAV/pgpass the password
# in the form of ~/.pgpass (the tests point PGPASSFILE at it).
# PostgreSQL refuses to run as root: as root the cluster runs as `nobody`.
set -euo pipefail

prikaz=${1:?spustit, zastavit, znovu nebo uklidit}
stav=${2:?složka stavu}
bin=/usr/lib/postgresql/15/bin

jako_vlastnik() {
    if [ "$(id -u)" -eq 0 ]; then
        setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env -- "$@"
    else
        "$@"
    fi
}

pg_ctl_klastru() {
    local data
    data=$(cat "$stav/slozka")/data
    jako_vlastnik "$bin/pg_ctl" -D "$data" -l "$(cat "$stav/slozka")/log" "$@"
}

case $prikaz in
spustit)
    rm -rf "$stav"
    mkdir -p "$stav"
    chmod 700 "$stav"
    slozka=$(mktemp -d /tmp/trasomat-klastr.XXXXXX)
    echo "$slozka" >"$stav/slozka"
    [ "$(id -u)" -ne 0 ] || chown nobody:nogroup "$slozka"
    heslo=$(head -c 18 /dev/urandom | base64 | tr -d '/+=')
    # The superuser reaches the server through the folder's socket alone, with
    # `trust`; everything over TCP needs a password by scram-sha-256.
    jako_vlastnik "$bin/initdb" -D "$slozka/data" -U postgres -A trust --auth-host=scram-sha-256 \
        --no-sync -E UTF8 --locale=C.UTF-8 >"$slozka/initdb.log"
    for _ in $(seq 20); do
        port=$((20000 + RANDOM % 40000))
        if pg_ctl_klastru -w -t 30 \
            -o "-p $port -k $slozka -c listen_addresses=127.0.0.1 -c fsync=off" start \
            >/dev/null 2>&1; then
            echo "$port" >"$stav/port"
            break
        fi
    done
    [ -f "$stav/port" ] || { cat "$slozka/log" >&2; echo "postgres nenastartoval" >&2; exit 1; }
    # The password (letters and digits) goes through the standard input, not
    # the command line.
    jako_vlastnik "$bin/psql" -h "$slozka" -p "$port" -U postgres -d postgres -q \
        -v ON_ERROR_STOP=1 <<SQL
SET password_encryption = 'scram-sha-256';
CREATE ROLE kancelar LOGIN PASSWORD '$heslo';
CREATE DATABASE zavody OWNER kancelar;
SQL
    echo "postgresql://kancelar@127.0.0.1:$port/zavody" >"$stav/uri"
    echo "127.0.0.1:$port:*:kancelar:$heslo" >"$stav/pgpass"
    chmod 600 "$stav/pgpass"
    ;;
zastavit)
    pg_ctl_klastru -w -m fast stop >/dev/null
    ;;
znovu)
    slozka=$(cat "$stav/slozka")
    pg_ctl_klastru -w -t 30 \
        -o "-p $(cat "$stav/port") -k $slozka -c listen_addresses=127.0.0.1 -c fsync=off" start \
        >/dev/null
    ;;
uklidit)
    if [ -f "$stav/slozka" ]; then
        pg_ctl_klastru -w -m immediate stop >/dev/null 2>&1 || true
        rm -rf "$(cat "$stav/slozka")"
    fi
    rm -rf "$stav"
    ;;
*)
    echo "neznámý příkaz: $prikaz" >&2
    exit 2
    ;;
esac

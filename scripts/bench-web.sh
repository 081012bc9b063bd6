#!/usr/bin/env bash
# Measures the results web server (trasomat-cli web) on a full race of 500
# patrols: requests per second, the 99th percentile and failed requests for
# /vysledky with 100 connections at once for 30 s, side by side with nginx
# serving the same page as a static file; then the time from a saved change to
# the new version on /api/verze, idle and under that load. Not part of the
# tests. Installs wrk and nginx when they are missing; builds into build-bench/
# (BUILD=DIR uses another build configured with -DTRASOMAT_BENCH=ON).
#   bash scripts/bench-web.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."

trvani=${1:-30}
spojeni=100
build=${BUILD:-build-bench}

source scripts/balicky.sh
nainstalovat_chybejici "${ZAKLADNI_BALICKY[@]}" libbenchmark-dev wrk nginx-light curl

if [[ $build == build-bench ]]; then
    cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRASOMAT_WERROR=ON \
        -DTRASOMAT_BENCH=ON -DTRASOMAT_TESTS=OFF \
        ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER}
fi
cmake --build "$build" --target trasomat_bench trasomat-cli
cli=$build/src/cli/trasomat-cli

prac=$(mktemp -d)
pid_web=
pid_nginx=
uklid() {
    [[ -n $pid_web ]] && kill "$pid_web" 2>/dev/null || true
    [[ -n $pid_nginx ]] && kill "$pid_nginx" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$prac"
}
trap uklid EXIT

volny_port() {
    python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])' 2>/dev/null ||
        echo $((20000 + RANDOM % 20000))
}

# Two states of one full race: unranked and ranked, so that each swap is a change.
"$build/bench/trasomat_bench" --zapsat-plny-zavod="$prac/a.dat" >/dev/null
cp "$prac/a.dat" "$prac/b.dat"
"$cli" setridit "$prac/b.dat"
cp "$prac/b.dat" "$prac/zavod.dat"

port_web=$(volny_port)
"$cli" web "$prac/zavod.dat" --port "$port_web" >"$prac/web.log" 2>&1 &
pid_web=$!
for _ in $(seq 100); do
    curl -sf -o /dev/null "http://127.0.0.1:$port_web/api/verze" && break
    sleep 0.1
done

# nginx serves the page the server renders, as a file, with the same headers.
mkdir -p "$prac/www" "$prac/nginx"
# nginx's workers run as another user: they must reach the page.
chmod a+rx "$prac" "$prac/www"
curl -sf "http://127.0.0.1:$port_web/vysledky" >"$prac/www/vysledky.html"
port_nginx=$(volny_port)
cat >"$prac/nginx/nginx.conf" <<EOF
worker_processes $(nproc);
pid $prac/nginx/nginx.pid;
error_log $prac/nginx/error.log;
daemon off;
events { worker_connections 1024; }
http {
    access_log off;
    sendfile on;
    tcp_nopush on;
    client_body_temp_path $prac/nginx;
    proxy_temp_path $prac/nginx;
    fastcgi_temp_path $prac/nginx;
    uwsgi_temp_path $prac/nginx;
    scgi_temp_path $prac/nginx;
    server {
        listen 127.0.0.1:$port_nginx;
        root $prac/www;
        location = /vysledky {
            default_type "text/html; charset=utf-8";
            try_files /vysledky.html =404;
        }
    }
}
EOF
nginx -c "$prac/nginx/nginx.conf" -p "$prac/nginx" &
pid_nginx=$!
for _ in $(seq 100); do
    curl -sf -o /dev/null "http://127.0.0.1:$port_nginx/vysledky" && break
    sleep 0.1
done
velikost=$(stat -c %s "$prac/www/vysledky.html")

# wrk's summary: requests/s, the 99th percentile, failed requests.
mereni() {
    local vystup
    vystup=$(wrk -t2 -c"$spojeni" -d"${trvani}s" --latency "$1")
    local rps p99 chyby non2xx
    rps=$(awk '/^Requests\/sec/ {print $2}' <<<"$vystup")
    p99=$(awk '$1 == "99%" {print $2}' <<<"$vystup")
    chyby=$(awk '/Socket errors/ {gsub(",", ""); print $4 + $6 + $8 + $10}' <<<"$vystup")
    non2xx=$(awk '/Non-2xx/ {print $5}' <<<"$vystup")
    printf '%-22s %12s %10s %8s\n' "$2" "$rps" "$p99" "$((${chyby:-0} + ${non2xx:-0}))"
}

echo "Stránka /vysledky plného závodu (500 hlídek): $velikost bajtů; $spojeni spojení, ${trvani} s"
printf '%-22s %12s %10s %8s\n' "server" "požadavků/s" "99 %" "chyb"
mereni "http://127.0.0.1:$port_web/vysledky" "trasomat-cli web"
mereni "http://127.0.0.1:$port_nginx/vysledky" "nginx (statický soubor)"

# From a saved change (a save replaces the file, as the program's does) to the
# new version on /api/verze, 20 times; then the same under the load.
zmeny() {
    local casy=() i stara nova zacatek
    for i in $(seq 20); do
        stara=$(curl -sf "http://127.0.0.1:$port_web/api/verze")
        if ((i % 2)); then cp "$prac/a.dat" "$prac/nova.dat"; else cp "$prac/b.dat" "$prac/nova.dat"; fi
        zacatek=$(date +%s%N)
        mv "$prac/nova.dat" "$prac/zavod.dat"
        while :; do
            nova=$(curl -sf "http://127.0.0.1:$port_web/api/verze" || true)
            [[ -n $nova && $nova != "$stara" ]] && break
            sleep 0.002
        done
        casy+=($((($(date +%s%N) - zacatek) / 1000000)))
    done
    printf '%s\n' "${casy[@]}" | sort -n | awk -v co="$1" '{a[NR]=$1} END {
        printf "%-34s medián %d ms, nejvýš %d ms\n", co, a[int((NR+1)/2)], a[NR]}'
}
echo
zmeny "Uložená změna → nová verze, v klidu:"
wrk -t1 -c"$spojeni" -d20s "http://127.0.0.1:$port_web/vysledky" >/dev/null &
pid_zatez=$!
sleep 1
zmeny "… pod zátěží $spojeni spojení:"
wait "$pid_zatez"

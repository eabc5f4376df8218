#!/usr/bin/env bash
# Loads a fresh dustward-server on loopback with 200 clients for a while: 40 log in, 120 upload a 50 KB record and
# 40 read cards, all at once, each client waiting DUSTWARD_THINK_MS (100) between its requests. Prints each path's
# figures. DUSTWARD_SERVER_CPUS and DUSTWARD_WRK_CPUS (taskset lists, such as 0-3) pin the server and the clients
# to their own cores.
#   tools/server_load/run.sh build/release/dustward-server [seconds]
set -euo pipefail
program=$1
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
data=$(mktemp -d)
log=$(mktemp)
# shellcheck source=pinned.sh
source "$(dirname "$0")/pinned.sh"
# pinned is called in the background only: it becomes the command.
pinned "${DUSTWARD_SERVER_CPUS:-}" "$program" --port 0 --data-dir "$data" >"$log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -rf "$data" "$log"' EXIT
for _ in $(seq 50); do
    address=$(grep -o 'http://[0-9.]*:[0-9]*' "$log" || true)
    [ -n "$address" ] && break
    sleep 0.1
done
echo "Loading $address for $seconds s"
pinned "${DUSTWARD_WRK_CPUS:-}" wrk -t2 -c40 -d"${seconds}s" --latency -s "$here/login.lua" "$address" >"$data/login.txt" &
pinned "${DUSTWARD_WRK_CPUS:-}" wrk -t4 -c120 -d"${seconds}s" --latency -s "$here/save.lua" "$address" >"$data/save.txt" &
pinned "${DUSTWARD_WRK_CPUS:-}" wrk -t2 -c40 -d"${seconds}s" --latency -s "$here/cards.lua" "$address" >"$data/cards.txt" &
wait %2 %3 %4
for part in login save cards; do
    grep -E '^(auth|save|player)/' "$data/$part.txt"
    grep -E 'Non-2xx|Socket errors' "$data/$part.txt" || true
done

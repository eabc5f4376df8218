#!/usr/bin/env bash
# Loads a fresh dustward-server on loopback with players that each keep a hub connection open, pinging it and
# sending it a message every few seconds, while they log in, upload 50 KB records, read cards, play in clans and
# open menus; prints each path's figures and the server's memory, threads and open files. Exits 1 on any failure.
#   tools/server_load/hub_run.sh build/release/dustward-server build/release/dustward-server-load [seconds] [players]
# Further arguments go to dustward-server-load (--help lists them). DUSTWARD_SERVER_CPUS and DUSTWARD_LOAD_CPUS
# (taskset lists, such as 0-5) pin the server and the players to their own cores; DUSTWARD_SERVER_OPEN_FILES starts
# the server with that soft limit of open files; DUSTWARD_THREAD_SHARES=1 also prints how much of the measured time each
# of the server's threads ran and waited for a core (thread_shares.sh, after the default 10 s of arrivals).
set -euo pipefail
program=$1
load=$2
seconds=${3:-60}
players=${4:-1000}
shift $(($# < 4 ? $# : 4))
data=$(mktemp -d)
log=$(mktemp)
# shellcheck source=pinned.sh
source "$(dirname "$0")/pinned.sh"
(
    if [ -n "${DUSTWARD_SERVER_OPEN_FILES:-}" ]; then
        ulimit -S -n "$DUSTWARD_SERVER_OPEN_FILES"
    fi
    pinned "${DUSTWARD_SERVER_CPUS:-}" "$program" --port 0 --data-dir "$data"
) >"$log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -rf "$data" "$log"' EXIT
address=
for _ in $(seq 50); do
    address=$(grep -o 'http://[0-9.]*:[0-9]*' "$log" || true)
    [ -n "$address" ] && break
    sleep 0.1
done
if [ -z "$address" ]; then
    echo "the server did not start:" >&2
    cat "$log" >&2
    exit 1
fi
port=${address##*:}
# The subshell above became the server, so its process is the one to sample.
shares=
if [ -n "${DUSTWARD_THREAD_SHARES:-}" ]; then
    shares=$(mktemp)
    "$(dirname "$0")/thread_shares.sh" "$server" 10 "$seconds" >"$shares" 2>/dev/null &
    sampler=$!
fi
status=0
(pinned "${DUSTWARD_LOAD_CPUS:-}" "$load" --port "$port" --clients "$players" --seconds "$seconds" \
    --server-pid "$server" "$@") || status=$?
# What the server said besides its address, such as that it could not take a connection.
grep -v "^dustward-server listening" "$log" >&2 || true
if [ -n "$shares" ]; then
    wait "$sampler" || true
    echo "server threads over the measured time:"
    cat "$shares"
    rm -f "$shares"
fi
exit $status

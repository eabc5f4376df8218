#!/usr/bin/env bash
# Prints how much of a window each of a process's threads ran and waited for a core, from the scheduler's own
# counts (/proc/PID/task/*/schedstat), threads of one name added up: "database 47.1% ran, 30.2% waited".
#   tools/server_load/thread_shares.sh PID [delay] [seconds]
# waits delay seconds (10, the load's arrivals), then measures for seconds (60).
set -euo pipefail
pid=$1
delay=${2:-10}
seconds=${3:-60}
sample() {
    for task in /proc/"$pid"/task/*; do
        read -r ran waited _ <"$task/schedstat" || continue
        echo "$(cat "$task/comm") $ran $waited"
    done
}
sleep "$delay"
before=$(sample)
sleep "$seconds"
after=$(sample)
# Each thread is matched to itself by its order, which a process keeps; threads that ended meanwhile are left out.
paste -d' ' <(echo "$before") <(echo "$after") | awk -v window="$seconds" '
    $1 == $4 { ran[$1] += $5 - $2; waited[$1] += $6 - $3; count[$1]++ }
    END {
        for (name in ran) {
            printf "%s (%d): %.1f%% ran, %.1f%% waited\n", name, count[name], ran[name] / count[name] / window / 1e7,
                waited[name] / count[name] / window / 1e7
        }
    }' | sort

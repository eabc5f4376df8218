#!/usr/bin/env bash
# Prints how much of a window the threads of a process ran and waited for a core, from the scheduler's own counts
# (/proc/PID/task/*/schedstat), each name's threads averaged: "network (3): 32.0% ran, 26.8% waited" is what one
# network thread ran and waited on average, as a share of the window.
#   tools/server_load/thread_shares.sh PID [delay] [seconds]
# waits delay seconds (10, the load's arrivals), then measures for seconds (60).
set -euo pipefail
pid=$1
delay=${2:-10}
seconds=${3:-60}
sample() {
    for task in /proc/"$pid"/task/*; do
        read -r ran waited _ <"$task/schedstat" || continue
        echo "${task##*/} $(cat "$task/comm") $ran $waited"
    done
}
sleep "$delay"
before=$(sample)
sleep "$seconds"
after=$(sample)
# Each thread is matched to itself by its id; threads that began or ended meanwhile are left out.
awk -v window="$seconds" '
    NR == FNR { name[$1] = $2; ran0[$1] = $3; waited0[$1] = $4; next }
    ($1 in name) && name[$1] == $2 {
        ran[$2] += $3 - ran0[$1]; waited[$2] += $4 - waited0[$1]; count[$2]++
    }
    END {
        for (thread in ran) {
            printf "%s (%d): %.1f%% ran, %.1f%% waited\n", thread, count[thread],
                ran[thread] / count[thread] / window / 1e7, waited[thread] / count[thread] / window / 1e7
        }
    }' <(echo "$before") <(echo "$after") | sort

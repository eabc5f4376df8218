# Sourced by the load scripts. pinned CPUS COMMAND...: becomes the command, run on the given cores (a taskset list
# such as 0-3) or anywhere when none are given.
pinned() {
    local cpus=$1
    shift
    if [ -n "$cpus" ]; then
        exec taskset -c "$cpus" "$@"
    else
        exec "$@"
    fi
}

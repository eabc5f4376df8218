# What ./run needs to start the game's own server beside the game. Sourced with $root set to the checkout.

# needs_game_server ARG...: whether the game's options leave it to ./run to start a server.
needs_game_server() {
    local argument
    for argument in "$@"; do
        case "$argument" in
        --offline | --server | --server=* | --help | -h | --version) return 1 ;;
        esac
    done
}

# data_dir_option ARG...: prints the game's --data-dir value, if it was given one.
data_dir_option() {
    while [ $# -gt 0 ]; do
        case "$1" in
        --data-dir=*) echo "${1#--data-dir=}" && return ;;
        --data-dir) echo "${2:-}" && return ;;
        esac
        shift
    done
}

# start_game_server ARG...: starts dustward-server in the background on the first free port from 5171 and sets
# game_server_url and game_server_pid. Returns 1, with the server's own line, when it cannot start.
start_game_server() {
    local data_dir log port
    data_dir=$(data_dir_option "$@")
    log=$(mktemp)
    for port in $(seq 5171 5199); do
        local options=(--port "$port")
        if [ -n "$data_dir" ]; then
            options+=(--data-dir "$data_dir")
        fi
        "$root/build/release/dustward-server" "${options[@]}" >"$log" 2>&1 &
        game_server_pid=$!
        while kill -0 "$game_server_pid" 2>/dev/null && ! grep -q "listening on" "$log"; do
            sleep 0.05
        done
        if grep -q "listening on" "$log"; then
            game_server_url="http://127.0.0.1:$port"
            rm -f "$log"
            return 0
        fi
        if ! grep -q "in use" "$log"; then
            cat "$log" >&2
            rm -f "$log"
            return 1
        fi
    done
    echo "There is no free port for the game server between 5171 and 5199" >&2
    rm -f "$log"
    return 1
}

stop_game_server() {
    if [ -n "${game_server_pid:-}" ]; then
        kill "$game_server_pid" 2>/dev/null || true
        wait "$game_server_pid" 2>/dev/null || true
    fi
}

# What ./run and ./check share. Sourced with $root set to the checkout.

# Installs those packages of tools/packages.txt that are missing.
install_packages() {
    local missing=() package
    for package in $(sed 's/#.*//' "$root/tools/packages.txt"); do
        if [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" != installed ]; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return
    fi

    echo "Installing: ${missing[*]}"
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: builds into build/PRESET; everything when no target is named.
build() {
    local preset=$1
    shift
    if [ ! -f "$root/build/$preset/build.ninja" ]; then
        cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    fi
    ninja -C "$root/build/$preset" "$@"
}

# install_node_modules FOLDER: installs the locked JavaScript packages of a folder below the checkout when its
# node_modules is missing. Debian's node needs its npm package beside it; other builds of node bring their own.
install_node_modules() {
    local folder="$root/$1"
    if [ -d "$folder/node_modules" ]; then
        return
    fi
    if ! command -v npm >/dev/null; then
        local as_root=()
        if [ "$(id -u)" -ne 0 ]; then
            as_root=(sudo)
        fi
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends npm
    fi
    (cd "$folder" && npm ci --no-audit --no-fund --loglevel=error)
}

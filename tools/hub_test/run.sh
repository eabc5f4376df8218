#!/usr/bin/env bash
# Runs the hub test with the official client library, installing it first on a machine that lacks it.
#   tools/hub_test/run.sh build/release/dustward-server
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tools/common.sh"
install_node_modules tools/hub_test
exec node "$root/tools/hub_test/hub_test.mjs" "$1"

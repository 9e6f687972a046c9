#!/usr/bin/env bash
# Installs what is needed, builds Pantrio and starts it on its default database.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
program=build/program/Pantrio
if [ ! -x "$program" ]; then
    echo "Pantrio is built into build/program; the main program is not part of the tree yet."
    exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a "$program" "$@"
fi
exec "$program" "$@"

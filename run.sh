#!/usr/bin/env bash
# Builds the program and starts it on the sample data set.
set -euo pipefail
cd "$(dirname "$0")"
source tools/preparar.sh

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No hay pantalla. Para arrancar el programa sin pantalla:" >&2
  echo "  xvfb-run -s \"-screen 0 1024x768x24\" ./run.sh" >&2
  exit 1
fi
cd build/Rumbora10_11
exec ./rumbora10_11 "$@"

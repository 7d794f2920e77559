#!/usr/bin/env bash
# Builds the agent in Release and starts it with its launch word.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release
scripts/build.sh "$build" -DCMAKE_BUILD_TYPE=Release -DTM_BUILD_TESTS=OFF -DTM_BUILD_BENCH=OFF
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=offscreen
  echo "No display: the agent runs headless." >&2
fi
exec "$build/RIRidezirodAr" RIRIDEZIRODAR "$@"

#!/usr/bin/env bash
# Installs the packages that are missing, then configures and builds the project.
# Usage: scripts/build.sh BUILD_FOLDER [CMAKE_OPTION...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=$1
shift
cmake -S . -B "$build" -G Ninja "$@"
cmake --build "$build" -j"$(nproc)"

#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source tools/preparar.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"

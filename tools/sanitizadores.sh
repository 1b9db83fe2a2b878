#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/, runs every test there, then walks the program through every
# door under Xvfb (not with --sin-recorrido, as CI runs it). Any sanitizer
# report stops the run and fails it.
set -euo pipefail
cd "$(dirname "$0")/.."
recorrido=1
[ "${1:-}" = "--sin-recorrido" ] && recorrido=0
source tools/preparar.sh

# Unoptimised, so that no inlining hides a fault; the program and the
# installer link through the link-time form, which stops the build on two
# different definitions of one name.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRUMBORA_SANITIZERS=ON -DRUMBORA_ODR=ON \
  -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g" >/dev/null
ninja -C build-asan

# Leaks are not memory errors: Qt and the font libraries keep theirs until exit.
export ASAN_OPTIONS=detect_leaks=0:halt_on_error=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
if ((recorrido)); then
  tools/recorrido.sh build-asan/Rumbora10_11 build-asan/recorrido 3
fi
echo "Sin hallazgos de los sanitizadores."

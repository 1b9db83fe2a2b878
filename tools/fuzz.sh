#!/usr/bin/env bash
# Fuzzes the data loaders and their readers for a total time in seconds
# (default 600): builds the fuzz targets with Clang into build-fuzz, makes
# the seeds from the generated program folder and runs the targets at once,
# the machine's cores shared between them. The corpus, logs and findings stay
# in build-fuzz/fuzz/<target>/; a finding replays with
#   build-fuzz/tests/fuzz/fuzz_<target> <file>   (or repeticion_<target>).
# --solo-compilar (CI) only builds the targets, unoptimised, into
# build-fuzz-ci, so that they cannot stop building unseen.
set -euo pipefail
cd "$(dirname "$0")/.."
raiz=$PWD
objetivos=(cargadores conjunto listas)

command -v clang++ >/dev/null || { echo "Falta clang++" >&2; exit 1; }
if [ "${1:-}" = "--solo-compilar" ]; then
  cmake -S . -B build-fuzz-ci -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DRUMBORA_FUZZ=ON >/dev/null
  ASAN_OPTIONS=detect_leaks=0 ninja -C build-fuzz-ci "${objetivos[@]/#/fuzz_}"
  exit 0
fi
total=${1:-600}
if [ ! -f build-fuzz/build.ninja ]; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUMBORA_FUZZ=ON
fi
# The data generator runs instrumented too; its exit is no place for leak reports.
ASAN_OPTIONS=detect_leaks=0 ninja -C build-fuzz \
  "${objetivos[@]/#/fuzz_}" "${objetivos[@]/#/repeticion_}"

carpeta=$raiz/build-fuzz/Rumbora10_11
base=$raiz/build-fuzz/fuzz
# Room for the largest data file and its selector byte.
max_len=$(( $(find "$carpeta" -maxdepth 1 -type f -printf '%s\n' | sort -n | tail -1) + 1 ))
nucleos=$(nproc)
trabajadores=$(( nucleos / ${#objetivos[@]} ))
(( trabajadores >= 1 )) || trabajadores=1

export QT_QPA_PLATFORM=offscreen RUMBORA_CARPETA=$carpeta
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

pids=()
for o in "${objetivos[@]}"; do
  d=$base/$o
  mkdir -p "$d/corpus" "$d/semillas" "$d/hallazgos" "$d/logs"
  rm -f "$d"/logs/*.log
  build-fuzz/tests/fuzz/repeticion_$o --semillas "$d/semillas"
  (
    cd "$d/logs"
    "$raiz/build-fuzz/tests/fuzz/fuzz_$o" "$d/corpus" "$d/semillas" \
      -jobs="$trabajadores" -workers="$trabajadores" -max_total_time="$total" \
      -max_len="$max_len" -timeout=60 -rss_limit_mb=4096 \
      -artifact_prefix="$d/hallazgos/" -print_final_stats=1 >/dev/null 2>&1 || true
  ) &
  pids+=($!)
done
echo "Fuzzing ${objetivos[*]}: ${total} s, $trabajadores procesos cada uno, max_len $max_len"
for p in "${pids[@]}"; do wait "$p"; done

echo
printf '%-12s %12s %14s %9s %10s\n' objetivo ejecuciones "exec/s (proc)" corpus hallazgos
for o in "${objetivos[@]}"; do
  d=$base/$o
  ejecuciones=0
  segundos=0
  for l in "$d"/logs/fuzz-*.log; do
    [ -f "$l" ] || continue
    r=$(grep -ao 'stat::number_of_executed_units: *[0-9]*' "$l" | tail -1 | grep -o '[0-9]*$' || true)
    [ -n "$r" ] || r=$(grep -ao '^#[0-9]*' "$l" | tail -1 | tr -d '#' || true)
    s=$(grep -ao 'Done [0-9]* runs in [0-9]* second' "$l" | tail -1 | awk '{print $5}' || true)
    ejecuciones=$(( ejecuciones + ${r:-0} ))
    segundos=$(( segundos + ${s:-$total} ))
  done
  velocidad=$(awk -v e="$ejecuciones" -v s="$segundos" 'BEGIN { printf "%.1f", (s > 0 ? e / s : 0) }')
  corpus=$(find "$d/corpus" -type f | wc -l)
  hallazgos=$(find "$d/hallazgos" -type f | wc -l)
  printf '%-12s %12d %14s %9d %10d\n' "$o" "$ejecuciones" "$velocidad" "$corpus" "$hallazgos"
  find "$d/hallazgos" -type f -printf '  %p\n'
done

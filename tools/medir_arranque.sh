#!/bin/sh
# Start-up time of the program: from the process start to the first paint of
# the door screen, with the full data set of the program folder, beside the
# same figure for a bare Qt window (the floor). Median of several runs.
#
#   tools/medir_arranque.sh [build dir] [runs]
#
# Runs under its own virtual X screen at 1024x768 when no DISPLAY is set.
set -eu

construccion=${1:-build}
veces=${2:-11}
carpeta="$construccion/Rumbora10_11"
medidor="$(cd "$construccion" && pwd)/app/medir_arranque"

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
[ -x "$medidor" ] || { echo "falta $medidor: ninja -C $construccion medir_arranque" >&2; exit 1; }
[ -f "$carpeta/textos" ] || { echo "falta el fichero textos en $carpeta" >&2; exit 1; }

# One run: milliseconds from the launch to the first paint.
una() {
    inicio=$(date +%s%N)
    fin=$(cd "$carpeta" && "$medidor" "$@" | tail -n 1)
    echo $(( (fin - inicio) / 1000000 ))
}

mediana() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One run of each to warm the disk cache, not counted.
una > /dev/null
una --vacio > /dev/null

programa=$(i=0; while [ $i -lt "$veces" ]; do una; i=$((i + 1)); done | mediana)
suelo=$(i=0; while [ $i -lt "$veces" ]; do una --vacio; i=$((i + 1)); done | mediana)

echo "door screen, first paint: ${programa} ms (median of $veces)"
echo "bare Qt window, first paint: ${suelo} ms (median of $veces)"
awk -v p="$programa" -v s="$suelo" 'BEGIN { printf "ratio: %.2f\n", (s > 0) ? p / s : 0 }'

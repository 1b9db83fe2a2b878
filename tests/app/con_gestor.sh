#!/usr/bin/env bash
# Runs a test on a display of its own, 1024x768 (or $PANTALLA, as
# 1280x1024x24), with or without a window manager:
#
#   con_gestor.sh openbox <test> [arguments]   # under openbox
#   con_gestor.sh ninguno <test> [arguments]   # no window manager
#
# Exits 77 (skipped) when Xvfb, or the window manager asked for, is missing.
set -u

gestor=$1
shift

command -v Xvfb >/dev/null || { echo "Sin Xvfb: prueba saltada."; exit 77; }
if [ "$gestor" != ninguno ]; then
  command -v "$gestor" >/dev/null || { echo "Sin $gestor: prueba saltada."; exit 77; }
fi

tmp=$(mktemp -d)
pids=()
fin() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null; done
  rm -rf "$tmp"
}
trap fin EXIT

# The server writes its display number once it takes connections.
exec 3>"$tmp/pantalla"
Xvfb -displayfd 3 -screen 0 "${PANTALLA:-1024x768x24}" -nolisten tcp -noreset >"$tmp/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 1 100); do
  [ -s "$tmp/pantalla" ] && break
  sleep 0.05
done
[ -s "$tmp/pantalla" ] || { cat "$tmp/xvfb.log"; echo "Xvfb no arrancó."; exit 1; }
export DISPLAY=":$(head -n1 "$tmp/pantalla")"
export XDG_RUNTIME_DIR="$tmp"
export HOME="$tmp"

if [ "$gestor" != ninguno ]; then
  "$gestor" >"$tmp/gestor.log" 2>&1 &
  pids+=($!)
  # Ready once it names itself on the root window.
  for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    { cat "$tmp/gestor.log"; echo "$gestor no arrancó."; exit 1; }
fi

export QT_QPA_PLATFORM=xcb
"$@"

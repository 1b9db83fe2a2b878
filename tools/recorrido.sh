#!/usr/bin/env bash
# Walks the running program through every door of the start screen and back,
# as a student would with the mouse, then leaves through the exit question.
# Takes a screenshot after each step.
#
#   tools/recorrido.sh <program folder> [screenshot folder] [seconds per step]
#
# Runs under its own Xvfb display. The exit status is the program's: a
# sanitizer report or a crash anywhere on the way fails it.
set -euo pipefail

carpeta=$(cd "$1" && pwd)
capturas=${2:-$(mktemp -d)}
pausa=${3:-3}
mkdir -p "$capturas"
capturas=$(cd "$capturas" && pwd)

if [ -z "${RECORRIDO_DENTRO:-}" ]; then
  export RECORRIDO_DENTRO=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$carpeta" "$capturas" "$pausa"
fi

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
cd "$carpeta"
./rumbora10_11 &
programa=$!

paso=0
foto() {
  paso=$((paso + 1))
  import -window root "$capturas/$(printf '%02d' "$paso")-$1.png" || true
}
clic() {
  xdotool mousemove "$1" "$2" click 1
  sleep "$pausa"
}
tecla() {
  xdotool key "$1"
  sleep "$pausa"
}
vivo() {
  if ! kill -0 "$programa" 2>/dev/null; then
    echo "El programa terminó antes de tiempo (paso $paso)." >&2
    wait "$programa"
    exit 1
  fi
}

sleep $((pausa * 2))
foto inicio

# The professions questionnaire is left from its results: Si to the
# introduction and to the first long sentence, No to the others, the
# forward arrow through the empty pages and the final list, then Salir and
# Yes.
salirDeProfesiones() {
  local c
  for c in 460 460 $(printf '628 %.0s' $(seq 1 14)); do
    xdotool mousemove "$c" 410 click 1
    sleep 1
  done
  for _ in $(seq 1 6); do
    xdotool mousemove 455 618 click 1
    sleep 1
  done
  foto profesiones_resultados
  clic 487 534
  tecla Return
}

# Door centre, name, and how to get back: a button's position, "esc", or
# "cuestionario" for the professions questionnaire; then the seconds to wait
# first where the button comes later (the helicopter brings "Salir" of FP G.M.).
puertas=(
  "86 140 carreras 511 490"
  "260 140 catalogo 942 682"
  "434 140 fp_superior 245 369"
  "608 140 itinerarios 170 239"
  "782 140 fp_medio 350 398 8"
  "955 140 pcpi 391 432"
  "260 540 profesiones cuestionario"
  "434 540 cuestionario_bachillerato 210 330"
  "608 540 cuestionario_eso 170 239"
  "955 540 asistente 342 665"
  "960 316 dejar_de_estudiar 164 416"
)
for p in "${puertas[@]}"; do
  read -r x y nombre vx vy espera <<<"$p"
  vivo
  clic "$x" "$y"
  foto "$nombre"
  sleep "${espera:-0}"
  if [ "$vx" = esc ]; then
    tecla Escape
  elif [ "$vx" = cuestionario ]; then
    salirDeProfesiones
  else
    clic "$vx" "$vy"
  fi
  foto "${nombre}_vuelta"
done

# "Acabar", and "Sí" in the exit question.
vivo
clic 655 311
foto salir
clic 494 362
for _ in $(seq 1 20); do
  kill -0 "$programa" 2>/dev/null || break
  sleep 1
done
if kill -0 "$programa" 2>/dev/null; then
  echo "El programa no terminó con la pregunta de salida." >&2
  kill "$programa"
  exit 1
fi
wait "$programa"

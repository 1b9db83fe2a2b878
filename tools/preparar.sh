# Installs what is missing, then configures and builds into build/.
# Sourced by run.sh and test.sh from the repository root.

paquetes=(
  cmake g++ qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-translations-l10n
  libxkbcommon-dev libxrandr-dev libzip-dev zlib1g-dev pkgconf ninja-build ccache
  fonts-liberation2 fonts-comic-neue poppler-utils xvfb xauth x11-utils imagemagick xdotool
  zip unzip libbenchmark-dev desktop-file-utils libglib2.0-bin openbox
)

faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || faltan+=("$p")
done
if ((${#faltan[@]})); then
  echo "Instalando: ${faltan[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${faltan[@]}"
fi

if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
ninja -C build

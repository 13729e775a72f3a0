#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Ombrix need, when missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev
  qt6-base-dev qt6-base-private-dev libgl-dev qt6-translations-l10n qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  desktop-file-utils appstream shared-mime-info librsvg2-bin man-db dpkg-dev
  libcli11-dev nlohmann-json3-dev libqpdf-dev
  libopencv-core-dev libopencv-imgproc-dev libopencv-imgcodecs-dev
  fonts-liberation2 fontconfig poppler-utils
  fonts-dejavu-core fonts-dejavu-extra fonts-urw-base35 fonts-freefont-ttf fonts-noto-mono
  fonts-droid-fallback
  fonts-open-sans fonts-lato fonts-crosextra-carlito fonts-crosextra-caladea fonts-linuxlibertine
  fonts-inconsolata fonts-hack fonts-roboto-unhinted
  xvfb xauth dbus-daemon at-spi2-core python3-pyatspi libxcb1-dev
  orca speech-dispatcher speech-dispatcher-espeak-ng xdotool locales
  clang libclang-rt-14-dev clang-format
  emscripten chromium
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "A instalar: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The screen reader's test speaks European Portuguese; the command line is also tried in a
# single-byte locale.
localizacoes=("pt_PT.UTF-8 UTF-8" "pt_PT ISO-8859-1")
if ! locale -a | grep -qix 'pt_PT.utf8' || ! locale -a | grep -qix 'pt_PT.iso88591'; then
  echo "A gerar as localizações pt_PT.UTF-8 e pt_PT.ISO-8859-1"
  for l in "${localizacoes[@]}"; do
    "${sudo_cmd[@]}" sed -i "s/^# *$l\$/$l/" /etc/locale.gen
    grep -qx "$l" /etc/locale.gen || echo "$l" | "${sudo_cmd[@]}" tee -a /etc/locale.gen > /dev/null
  done
  "${sudo_cmd[@]}" locale-gen > /dev/null
fi

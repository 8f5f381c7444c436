#!/usr/bin/env bash
# Installs what the build needs on Debian 12. Quick when everything is there.
set -euo pipefail
pkgs=(g++ cmake ninja-build ccache python3 libgtest-dev libgmock-dev libbenchmark-dev hunspell hunspell-es hunspell-pl wspanish
      dict-freedict-pol-spa
      dict-freedict-pol-deu dict-freedict-deu-pol dict-freedict-deu-spa dict-freedict-pol-fra dict-freedict-fra-pol
      dict-freedict-fra-spa dict-freedict-pol-ita dict-freedict-ita-pol dict-freedict-ita-spa dict-freedict-pol-por
      dict-freedict-por-spa dict-freedict-pol-nld dict-freedict-nld-pol dict-freedict-nld-spa dict-freedict-pol-swe
      dict-freedict-swe-pol dict-freedict-swe-spa dict-freedict-pol-ell dict-freedict-ell-pol dict-freedict-ell-spa
      manpages-es manpages-pl fortunes-es fortunes-pl zlib1g-dev
      qt6-base-dev qt6-translations-l10n dbus xdg-utils fonts-dejavu-core libreoffice-writer-nogui
      libreoffice-calc-nogui libreoffice-impress-nogui libreoffice-dev
      xvfb xdotool x11-apps netpbm openbox wmctrl
      desktop-file-utils appstream librsvg2-bin dpkg-dev)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi

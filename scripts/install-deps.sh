#!/usr/bin/env bash
# Installs the build and test dependencies that are missing (Debian 12, as root or with sudo).
set -euo pipefail
# icewm, openbox, xdotool and x11-utils: the X session tests drive windows under two window managers.
# curl and time: the download benchmark compares with the curl tool and measures both with time.
# libxcb-xtest0-dev: the responsiveness benchmark sends its input through the X server.
# clang-format: the test "format" checks every C++ file against .clang-format.
# Glyph fonts: Chinese (fonts-wqy-microhei), and the Japanese (fonts-vlgothic)
# and Korean (fonts-nanum) ones the UI prefers for those languages.
packages=(build-essential cmake ninja-build pkg-config qt6-base-dev libcurl4-openssl-dev libssl-dev libxcb-xtest0-dev
          libhidapi-dev libudev-dev libusb-1.0-0-dev libxcb1-dev libmd-dev libgtest-dev libgmock-dev libcpp-httplib-dev
          libbenchmark-dev fonts-liberation fonts-wqy-microhei fonts-vlgothic fonts-nanum qt6-translations-l10n
          xdg-utils xvfb xauth icewm openbox xdotool x11-utils stm32flash desktop-file-utils locales curl time python3
          clang-format)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The tests that read numbers back under a German locale need de_DE.UTF-8.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE\.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
fi

#!/usr/bin/env bash
# Installs the build into a temporary prefix whose path holds a blank and
# checks what was installed: the program and the serial flash loader (which
# answers), the udev rules as the sources hold them, the icons as PNG files of
# their sizes with transparent corners, and the desktop entry, which desktop-file-validate must pass
# without a remark and whose Exec names the installed program. A second prefix
# with characters that Exec must escape checks the escaping.
# Arguments: the build folder, the source folder, desktop-file-validate.
set -euo pipefail
build=$1
source=$2
validate=$3
root=$(mktemp -d "${TMPDIR:-/tmp}/dm-install-XXXXXX")
trap 'rm -rf "$root"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

install_into() {
  cmake --install "$build" --prefix "$1" >"$root/install.log" 2>&1 || {
    cat "$root/install.log"
    fail "cmake --install --prefix $1"
  }
}

# The inflated image data of a PNG file: the data of its IDAT chunks joined,
# a zlib stream, which gzip inflates behind a gzip header in place of the zlib
# one (it then finds no gzip trailer and says so, after writing the data).
png_image_data() {
  local file=$1 at=8 size length type first=2
  size=$(stat -c %s "$file")
  {
    printf '\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03'
    while [ "$at" -lt "$size" ]; do
      length=$((16#$(od -An -tx1 -j "$at" -N4 "$file" | tr -d ' \n')))
      type=$(tail -c +$((at + 5)) "$file" | head -c 4)
      if [ "$type" = IDAT ]; then
        tail -c +$((at + 9 + first)) "$file" | head -c $((length - first))
        first=0
      fi
      at=$((at + 12 + length))
    done
  } | gzip -dc 2>/dev/null || true
}

# desktop-file-validate says nothing about an entry without fault.
validate_entry() {
  local remarks
  remarks=$("$validate" "$1" 2>&1) || fail "desktop-file-validate: $remarks"
  [ -z "$remarks" ] || fail "desktop-file-validate: $remarks"
}

prefix="$root/a prefix"
install_into "$prefix"

[ -x "$prefix/bin/devicemanager" ] || fail "no program in bin"
loader="$prefix/libexec/TarvoVelmixDeviceManager/STMFlashLoader.exe"
[ -x "$loader" ] || fail "no flash loader in libexec"
set +e
answer=$("$loader" --pn /dev/null 2>&1)
status=$?
set -e
[ "$status" -eq 2 ] && [[ "$answer" == *"Wrong command line"* ]] || fail "the loader answered $status: $answer"

cmp "$source/platform/usb/70-devicemanager.rules" "$prefix/lib/udev/rules.d/70-devicemanager.rules" ||
  fail "udev rules"

for size in 16 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/TarvoVelmixDeviceManager.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  # The PNG signature, then the width and height of the IHDR chunk (4-byte big-endian numbers).
  header=$(od -An -tx1 -N26 "$icon" | tr -d ' \n')
  [ "${header:0:16}" = "89504e470d0a1a0a" ] || fail "the ${size}x${size} icon is no PNG file"
  [ $((16#${header:32:8})) -eq "$size" ] && [ $((16#${header:40:8})) -eq "$size" ] ||
    fail "the ${size}x${size} icon has another size"
  # 8-bit colour with alpha (colour type 6), and the top-left corner, outside
  # the rounded square, transparent: the first pixel of the first row reads
  # the same under every row filter, its alpha is the fifth byte.
  [ "${header:48:4}" = "0806" ] || fail "the ${size}x${size} icon has no alpha channel (${header:48:4})"
  corner=$(png_image_data "$icon" | od -An -tx1 -N5 | tr -d ' \n')
  [ "${corner:8:2}" = "00" ] || fail "the ${size}x${size} icon's corner is not transparent ($corner)"
done

entry="$prefix/share/applications/TarvoVelmixDeviceManager.desktop"
[ -f "$entry" ] || fail "no desktop entry"
validate_entry "$entry"
grep -qxF "Exec=\"$prefix/bin/devicemanager\"" "$entry" || fail "$(grep '^Exec=' "$entry")"
grep -qxF "Icon=TarvoVelmixDeviceManager" "$entry" || fail "$(grep '^Icon=' "$entry")"
grep -qx "Categories=.*Settings;.*" "$entry" || fail "$(grep '^Categories=' "$entry")"
# Docks match the window to the entry by its class, the program's name.
grep -qxF "StartupWMClass=devicemanager" "$entry" || fail "$(grep '^StartupWMClass=' "$entry")"
grep -qxF "$entry" "$build/install_manifest.txt" || fail "the desktop entry is missing from the install manifest"

odd="$root/it's \"\$HOME\" \`x\`"
install_into "$odd"
validate_entry "$odd/share/applications/TarvoVelmixDeviceManager.desktop"
grep -qxF 'Exec="'"$root"'/it'"'"'s \\"\\$HOME\\" \\`x\\`/bin/devicemanager"' \
  "$odd/share/applications/TarvoVelmixDeviceManager.desktop" ||
  fail "$(grep '^Exec=' "$odd/share/applications/TarvoVelmixDeviceManager.desktop")"

echo "installed and checked under $prefix"

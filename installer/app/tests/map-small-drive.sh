#!/usr/bin/env bash
# A small volume for the destination folder tests: a 1 MiB tmpfs mounted on
# FOLDER where the machine allows it (else FOLDER stays on its disk, and the
# tests that need the small volume skip), reached as drive LETTER and as
# the share \\norvane-small\share of the Wine prefix.
#   map-small-drive.sh setup|cleanup PREFIX LETTER FOLDER
set -uo pipefail
action=$1 prefix=$2 letter=$3 folder=$4
link="$prefix/dosdevices/${letter,,}:"
share="$prefix/dosdevices/unc/norvane-small"
case $action in
  setup)
    umount "$folder" 2>/dev/null
    rm -rf "$folder"
    mkdir -p "$folder"
    mount -t tmpfs -o size=1m norvane-small "$folder" 2>/dev/null || echo "no tmpfs: the small volume is a plain folder"
    mkdir -p "$folder/Tools"
    rm -f "$link"
    ln -s "$folder" "$link"
    mkdir -p "$share"
    rm -f "$share/share"
    ln -s "$folder" "$share/share"
    ;;
  cleanup)
    rm -f "$link" "$share/share"
    umount "$folder" 2>/dev/null
    rm -rf "$folder"
    ;;
esac
exit 0

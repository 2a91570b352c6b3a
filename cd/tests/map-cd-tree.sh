#!/usr/bin/env bash
# Maps a Wine drive letter to the CD's tree, as if the burnt disc were in
# that drive, or removes the mapping: map-cd-tree.sh setup|cleanup PREFIX LETTER TREE
set -euo pipefail
action=$1 prefix=$2 letter=$3 tree=$4
link="$prefix/dosdevices/${letter,,}:"
case $action in
  setup)
    [ -d "$tree" ] || { echo "map-cd-tree: no CD tree at $tree" >&2; exit 1; }
    rm -f "$link"
    ln -s "$tree" "$link"
    ;;
  cleanup)
    rm -f "$link"
    ;;
esac

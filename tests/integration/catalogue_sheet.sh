#!/usr/bin/env bash
# The catalogue contact sheet in one language is a readable picture with something on it.
#   catalogue_sheet.sh CATALOGUE_SHEET PNG_CHECK LANG
set -euo pipefail
sheet=$1 png_check=$2 lang=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$sheet" --out "$tmp/sheet.png" --lang "$lang"
"$png_check" "$tmp/sheet.png"
if "$sheet" --out "$tmp/none.png" --lang xx 2>/dev/null; then
  echo "FAIL: an unknown language was accepted"
  exit 1
fi

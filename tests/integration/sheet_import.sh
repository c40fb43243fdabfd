#!/usr/bin/env bash
# The import end to end: the exported cooking sheets into a copy of Data/, then catalogue_check
# over what it wrote.   sheet_import.sh SHEET_IMPORT CATALOGUE_CHECK SOURCE_DIR
set -euo pipefail
import=$1 check=$2 src=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cp -r "$src/Data" "$tmp/Data"
ln -s "$src/Assets" "$tmp/Assets"
"$import" import "$tmp/Data" "$src/tests/Scripts/Tessarets/GoogleSheetData/sheets" | tee "$tmp/import.txt"
grep -q "^wrote Assets/Food/Dishes.json$" "$tmp/import.txt" || fail "the changed price was not written"
grep -A 12 '"name": "Pancake"' "$tmp/Data/Assets/Food/Dishes.json" | grep -q '"basePrice": 24' || fail "Pancake's price is not the sheet's"
"$check" "$tmp/Data" || fail "catalogue_check refuses what the import wrote"

# A second import of the same sheets changes nothing.
"$import" import "$tmp/Data" "$src/tests/Scripts/Tessarets/GoogleSheetData/sheets" >"$tmp/again.txt"
! grep -q "^wrote " "$tmp/again.txt" || { cat "$tmp/again.txt"; fail "a repeated import rewrote files"; }

# Bad command lines and unreadable exports are refused without writing.
set +e
"$import" import "$tmp/Data" >/dev/null 2>&1; [ $? -eq 2 ] || fail "a short command line is not refused"
mkdir "$tmp/empty"
"$import" import "$tmp/Data" "$tmp/empty" >/dev/null 2>&1; [ $? -eq 1 ] || fail "missing exports are not refused"
set -e
echo "ok"
